#pragma once

#include <optional>
#include <vector>

#include "common/Namespace.h"
#include "engine/Node.h"

// The ways in which views place things. Each adds the child to its parent and answers it.
namespace grim {

// In the parent's middle, or `offset` from it.
template <typename T>
T& CentreIn(Node& parent, std::shared_ptr<T> child, Vec2 offset = {}, int z = 0) {
  return parent.Add(std::move(child), {.at = parent.Middle() + offset, .anchor = kCentre, .z = z});
}

// Centred from left to right, with its lower edge at `y`.
template <typename T>
T& CentreAcross(Node& parent, std::shared_ptr<T> child, float y, int z = 0) {
  return parent.Add(std::move(child),
                    {.at = {parent.Width() / 2, y}, .anchor = kBottomCentre, .z = z});
}

// With its lower-left corner at `corner`.
template <typename T>
T& PlaceAt(Node& parent, std::shared_ptr<T> child, Vec2 corner, int z = 0) {
  return parent.Add(std::move(child), {.at = corner, .anchor = kLowerLeft, .z = z});
}

struct RowItem {
  std::shared_ptr<Node> node;
  std::optional<float> y;    // Of its lower edge; by default it is centred on the parent's height.
  std::optional<float> gap;  // To the item before it; by default the row's.
  int z = 0;
};

// Lays the items side by side at their scaled widths, centred on the parent as a group.
void CentredRow(Node& parent, float gap, const std::vector<RowItem>& items);

// A currency's icon and an amount as a centred pair, their lower edges at `iconY` and `amountY`.
void PriceLine(Node& parent, std::shared_ptr<Node> icon, float iconY, std::shared_ptr<Node> amount,
               float amountY);

// The design area of the layout in use.
Size DesignSize();
// What the tall-screen layout adds to a height: `extra` there, 0 on an ordinary screen.
float OnTallScreen(float extra);

}  // namespace grim
