#include "data/TimeAway.h"

#include "data/CoolTimeManager.h"
#include "data/Records.h"

namespace grim {

void CreditTimeAway() {
  CoolTimeManager& timers = CoolTimeManager::getInstance();
  timers.AdjustCoolTime();
  Monsters().SetOffLineCoin(timers.GetTimeGap());
}

}  // namespace grim
