#include "data/CoolTimeData.h"

#include "common/Constants.h"
#include "data/FieldVisitor.h"
#include "data/ItemList.h"
#include "data/WallClock.h"

namespace grim {
namespace {

struct BuiltInTimer {
  const char* id;
  int period;
  bool done;
};

constexpr std::array<BuiltInTimer, 4> kBuiltInTimers{{{COOLTIME_FREE_GEM, 600, true},
                                                      {COOLTIME_FREE_COIN, 600, true},
                                                      {COOLTIME_SING, 10800, true},
                                                      {COOLTIME_BATTLE, 10800, false}}};

}  // namespace

void CoolTimeItem::VisitFields(FieldVisitor& field) {
  field("CoolTime_id", CoolTime_id);
  field("bEnableCoolTime", bEnableCoolTime);
  field("nCoolTime", nCoolTime);
  field.Running("nNowCoolTimeSec", nNowCoolTimeSec, 0);
  field.Running("nLastPrevCoolTime", nLastPrevCoolTime, 0.0);
  field.Running("nLastPrevCoolTimeSec", nLastPrevCoolTimeSec, 0);
  field("bAdjustCoolTime", bAdjustCoolTime);
  field("nAdjustDelayCoolTime", nAdjustDelayCoolTime);
  field("bCoolTimeDone", bCoolTimeDone);
}

void CoolTimeItem::Stamp() {
  nLastPrevCoolTime = StampNow();
  nLastPrevCoolTimeSec = nNowCoolTimeSec;
}

void CoolTimeData::VisitFields(FieldVisitor& field) {
  field("arCoolTimeList", arCoolTimeList);
  field.Running("nLastPrevTime", nLastPrevTime, StampNow());
  field("nGapFirst", nGapFirst, false);
  field("nGap", nGap, 0.0);
  // Added later: see `AfterLoading` for a game saved before them.
  field("bLastPrevOnServer", bLastPrevOnServer, false);
  field("bLastPrevGapKnown", bLastPrevGapKnown, false);
  field("nLastPrevGap", nLastPrevGap, 0.0);
}

void CoolTimeData::AfterLoading() {
  // Before the stamp said its clock, a game that had heard its server kept it on the server's clock
  // with the gap `nGap`, which a warned jump left untrusted but measured.
  if (!pDataDic->Find<bool>("bLastPrevOnServer")) {
    const bool heard = nGapFirst || nGap != 0;
    bLastPrevOnServer = bLastPrevGapKnown = heard;
    nLastPrevGap = heard ? nGap : 0.0;
  }
  for (const auto& [id, period, done] : kBuiltInTimers) {
    const CoolTimeItem builtIn{
        .CoolTime_id = id, .nLastPrevCoolTime = StampNow(), .bCoolTimeDone = done};
    FindOrAppend(arCoolTimeList, &CoolTimeItem::CoolTime_id, builtIn).nCoolTime = period;
  }
}

void CoolTimeData::BeforeWriting() {
  for (CoolTimeItem& timer : arCoolTimeList) timer.Stamp();
}

}  // namespace grim
