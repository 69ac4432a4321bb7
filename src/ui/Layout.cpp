#include "ui/Layout.h"

#include "common/Constants.h"
#include "common/NuvrelCommon.h"

namespace grim {

void CentredRow(Node& parent, float gap, const std::vector<RowItem>& items) {
  if (items.empty()) return;
  // No gap comes before the first item.
  const float firstGap = items.front().gap.value_or(gap);
  float width = -firstGap;
  for (const RowItem& item : items)
    width += item.gap.value_or(gap) + item.node->Bounds().size.width;

  float x = (parent.Width() - width) / 2 - firstGap;
  for (const RowItem& item : items) {
    const Size size = item.node->Bounds().size;
    x += item.gap.value_or(gap);
    PlaceAt(parent, item.node, {x, item.y.value_or((parent.Height() - size.height) / 2)}, item.z);
    x += size.width;
  }
}

void PriceLine(Node& parent, std::shared_ptr<Node> icon, float iconY, std::shared_ptr<Node> amount,
               float amountY) {
  CentredRow(parent, 5, {{std::move(icon), iconY}, {std::move(amount), amountY}});
}

Size DesignSize() { return NuvrelCommon::IsX() ? DESIGN_SIZE_X : DESIGN_SIZE; }

float OnTallScreen(float extra) { return NuvrelCommon::IsX() ? extra : 0; }

}  // namespace grim
