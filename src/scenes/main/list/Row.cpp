// A row's frame: its background, name and stats, or its locked form.

#include <fmt/core.h>

#include "common/NuvrelCommon.h"
#include "data/Prices.h"
#include "data/Records.h"
#include "data/Tutorial.h"
#include "scenes/main/Main.h"
#include "scenes/main/list/RowParts.h"
#include "ui/Layout.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

constexpr int Z_CAPTIONS = 4000;

std::string NameOf(const MonsterItem& item) {
  return fmt::format("{} {}", Text("monster", "Monster"), item.nMonId);
}

std::shared_ptr<Label> NameLabel(const MonsterItem& item) {
  return TextLabel(NameOf(item), {.size = Scaled(15), .outline = kRowOutline});
}

// Families alternate between two tints, and rows within a family between two scenes.
Node& ReplaceContent(Node& row, const MonsterItem& item) {
  // Captions, working scene and button are children of the content, so they go with it, and
  // pointers to them must not be used afterwards.
  row.RemoveChild(TAG_BLOCK_CONTENT);
  // Kind 7 in group 3 gets bg2_1.png.
  const std::string file =
      fmt::format("bg{}_{}.png", item.nGroup % 2 == 0 ? 1 : 2, item.nMonId % 2 == 0 ? 2 : 1);
  return row.Add(Picture(file), {.at = row.Middle(), .tag = TAG_BLOCK_CONTENT});
}

// Leaves out the number plate, and its absence is how MakeDungeonBlock recognises a locked row.
void DrawLocked(Node& content, const MonsterItem& item) {
  content.SetOpacity(80);
  const auto lock = Picture("lock_icon.png", 0.5f);
  CentredRow(content, 10,
             {{lock, content.Height() / 2 - lock->Height() / 4 + 5},
              {TextLabel(NameOf(item), {.size = 20, .outline = {{100, 0, 0}, 1}})}});
}

void AddStat(Node& content, const char* icon, float x, double figure, int tag) {
  const Rect mark = content
                        .Add(Picture(icon, 0.5f),
                             {.at = {x, content.Height()}, .anchor = kTopLeft, .z = Z_CAPTIONS})
                        .Bounds();
  // The fixed box keeps the figure's place independent of its length.
  const TextStyle style{
      .size = Scaled(14), .box = {73, 26}, .vAlign = VAlign::kCentre, .outline = kRowOutline};
  PlaceAt(content, NumberLabel(NuvrelCommon::TransNumberPostfix(figure), style),
          {mark.Right() + 3, mark.Bottom() - 5}, Z_CAPTIONS)
      .SetTag(tag);
}

void AddCaptions(Node& content, const MonsterItem& item) {
  auto& plate = content.Add(
      Picture("MonNumBg.png"),
      {.at = {0, content.Height()}, .anchor = kTopLeft, .z = Z_CAPTIONS, .tag = TAG_NUMBER_PLATE});
  CentreIn(plate, NameLabel(item));
  AddStat(content, "icon_stat_life.png", plate.Width() + 5, LifeOf(item), TAG_STAT_LIFE);
  AddStat(content, "icon_stat_attack.png", 173, AttackOf(item), TAG_STAT_ATTACK);
}

// Lets a copy of a text, centred at `x`, swell and fade over the original.
void Pop(Node& parent, const std::shared_ptr<Label>& copy, float x, float scale) {
  // Anchored at its foot, the copy swells upwards and sideways, then removes itself after half a
  // second.
  parent
      .Add(copy,
           {.at = {x, (parent.Height() - copy->Height()) / 2}, .anchor = kBottomCentre, .z = 1})
      .Run(Sequence(Together(ScaleTo(scale, 0.5s), FadeOut(0.5s)), CallOn(Main::RemoveFromParent)));
}

// The label must exist already, as it is dereferenced unchecked; AddCaptions makes it.
void RefreshStat(Node& content, double figure, int tag) {
  Label& label = *content.Child<Label>(tag);
  label.SetText(NuvrelCommon::TransNumberPostfix(figure));
  const auto copy = NumberLabel(label.GetText(), {.size = Scaled(15), .outline = kRowOutline});
  // Half the copy's own width puts its left edge on the label's left edge.
  Pop(label, copy, copy->Width() / 2, 1.3f);
}

void RefreshCaptions(Node& content, const MonsterItem& item) {
  Node& plate = *content.Child(TAG_NUMBER_PLATE);
  Pop(plate, NameLabel(item), plate.Width() / 2, 1.8f);
  RefreshStat(content, LifeOf(item), TAG_STAT_LIFE);
  RefreshStat(content, AttackOf(item), TAG_STAT_ATTACK);
}

}  // namespace

void Main::MakeDungeonBlock(Node& row, MonsterItem& item, bool bUpdate, bool bShowMaxUp) {
  // With a highest monster of 10, an unopened 12 is locked and gets no button, while an unopened 9
  // goes on to get captions and an open button.
  if (!item.bOpen && item.nMonId > Progress().nMaxOpenMonster) {
    return DrawLocked(ReplaceContent(row, item), item);
  }
  Node* content = row.Child(TAG_BLOCK_CONTENT);
  // A row that was last drawn locked has nothing to refresh.
  if (bUpdate && content && content->Child(TAG_NUMBER_PLATE)) {
    // At other tutorial steps the hints stay, so a refresh does not wipe out what the player is
    // being shown.
    if (TutorialStep() == TUTO_BATTLE || IsTutorialOver()) RemoveHints(*content);
    if (item.bOpen) RefreshCaptions(*content, item);
  } else {
    // The old content is removed here, so the pointer has to be replaced too.
    content = &ReplaceContent(row, item);
    AddCaptions(*content, item);
    if (item.bOpen) AddWorkingScene(*this, *content, item);
  }
  DrawButtonArea(*this, *content, item, bShowMaxUp);
  // Marks a kind that is reached but not opened. A refresh neither undoes this nor adds the
  // working scene, so a kind that has just been opened needs a rebuild.
  if (!item.bOpen) content->SetOpacity(100);
}

}  // namespace grim
