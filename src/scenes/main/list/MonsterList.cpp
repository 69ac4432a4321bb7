// The scrolling list: one row for each kind, from the bottom up, and the ending block on top.

#include <algorithm>
#include <cmath>

#include "common/NuvrelCommon.h"
#include "data/Records.h"
#include "scenes/main/Main.h"
#include "ui/GameHelper.h"
#include "ui/Layout.h"
#include "ui/ScrollLayer.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

constexpr float kViewHeight = 460;

bool dungeon_callback(const MonsterItem& a, const MonsterItem& b) { return a.nMonId < b.nMonId; }

// How far below its top the list starts, so that the best monsters are in view.
float StartingDepth(float rowHeight) {
  const int highest = Progress().nMaxOpenMonster;
  // With rows 100 high this is 8830. A highest monster of 3 or less starts there, 10 starts at
  // 8100, 88 at 300, and anything above 88 at the very top.
  const float bottom = 87 * rowHeight + 130;
  if (highest > 88) return 0;
  return highest > 3 ? bottom - (static_cast<float>(highest - 3) * rowHeight + 30) : bottom;
}

}  // namespace

void Main::MakeDungeon() {
  const auto rows = Make<Layer>();
  rows->SetTag(TAG_DUNGEON_LAYER);
  // A plain pointer for lookups by Row; it does not keep the layer alive.
  pDungeonLayer = rows.get();
  std::ranges::stable_sort(Monsters().GetMonsterList(), dungeon_callback);

  float y = 0;
  for (MonsterItem* item : Monsters().Kinds()) {
    Sprite& row = CentreAcross(*rows, Picture("block.png"), y);
    row.SetTag(TAG_DUNGEON_BLOCK + item->nMonId);
    MakeDungeonBlock(row, *item, false, false);
    // Rounds down so that rows start on whole units: with rows 99.5 high the second starts at 100
    // and the third at 200.
    y = std::trunc(y + row.Height() + 1);
  }
  Sprite& ending = CentreAcross(*rows, Picture("block.png"), y);
  ending.SetTag(TAG_ENDING_BLOCK);
  MakeEndingBlock(ending);
  // Needs the final y, and has to be set before the scroll is created, whose starting offset uses
  // this height. Rows 9000 high in a view of 460 show their top at -8540, and a depth of 300 makes
  // that -8240.
  rows->SetSize({std::trunc(ending.Width()), std::trunc(y + ending.Height() + 2)});

  auto& list = Add(Make<ScrollLayer>(), {.z = Z_LIST, .tag = TAG_SCROLL_LAYER});
  list.CreateScroll({2, 300 + nBottomGap + OnTallScreen(33)}, {512, kViewHeight + OnTallScreen(67)},
                    rows, ScrollDirection::kVertical,
                    {0, kViewHeight - rows->Height() + StartingDepth(ending.Height())});
  Helper().rtScrollArea = list.GetScrollArea();
  bDungeonReady = true;
}

// Null before the list is built and for numbers that name no kind, so callers may pass results
// such as a number minus 4 unchecked.
Node* Main::Row(int monsterId) const {
  const bool listed = pDungeonLayer && IsMonsterNumber(monsterId);
  return listed ? pDungeonLayer->Child(TAG_DUNGEON_BLOCK + monsterId) : nullptr;
}

void Main::RedrawBlock(int monsterId, bool bUpdate, bool bShowMaxUp) {
  if (Node* row = Row(monsterId)) {
    MakeDungeonBlock(*row, *Monsters().GetMonsterItem(monsterId), bUpdate, bShowMaxUp);
  }
}

// Keeps the row's background and scene where it can, whereas RebuildBlock draws them anew.
void Main::RefreshBlock(int monsterId) { RedrawBlock(monsterId, true, false); }

void Main::RebuildBlock(int monsterId) { RedrawBlock(monsterId, false, false); }

void Main::RebuildEvolvedBlocks() {
  for (const MonsterItem* item : Monsters().Kinds()) {
    if (item->bEvolution) RebuildBlock(item->nMonId);
  }
}

// The argument's type picks the overload: a bool refreshes the open rows, an int a single row.
void Main::RefreshBlock(bool withMakeButton) {
  if (withMakeButton) MakeSocksBtn();
  for (const MonsterItem* item : Monsters().Kinds()) {
    if (item->bOpen) RefreshBlock(item->nMonId);
  }
}

void Main::ShowNeedMonsterOpen() {
  Sound("lock_btn.wav");
  Helper().NotifyPopup(this, Text("need_open", "tuto9"), true);
  for (const MonsterItem* item : Monsters().Kinds()) {
    // These are the reached but unopened kinds, whose rows carry an open button; drawing it again
    // also renews its hints.
    if (!item->bOpen && item->nMonId <= Progress().nMaxOpenMonster) RefreshBlock(item->nMonId);
  }
}

}  // namespace grim
