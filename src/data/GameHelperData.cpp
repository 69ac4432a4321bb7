/*
 * Lists the saved members of the helper record, pairing each key with its member and a starting
 * value, so that one visitor can walk them all.
 */
#include "data/GameHelperData.h"

#include "data/FieldVisitor.h"

namespace grim {

void GameHelperData::VisitFields(FieldVisitor& field) {
  field("nGameCount", nGameCount, 0);
  field("nDay", nDay, 0);
  field("nDayCount", nDayCount, 0);
  field("bReviewOK", bReviewOK, false);
  // Sound starts on, unlike the other switches, although the header's initializer is false.
  field("bSound", bSound, true);
  field("bPush", bPush, false);
  field("strUserId", strUserId, "1");
  field("strTempUserId", strTempUserId, "1");
  field("bIdFix", bIdFix, false);
  // From 8, with one off at each roll-over, it reaches 0 at the eighth.
  field("nRemainDay", nRemainDay, 8);
  field("bGDPR_P", bGDPR_P, false);
  field("bData_Ok", bData_Ok, false);
  field("STEvent", STEvent, false);
  field("bKR_P", bKR_P, false);
  field("tuto_num", tuto_num, 0);
  field("bFirstPickLogin", bFirstPickLogin, false);
  field("bGuestLogin", bGuestLogin, false);
  field("bEvolFist", bEvolFist, false);
  field("bBonusFirst", bBonusFirst, false);
  field("bItemFirst", bItemFirst, false);
  field("bSpeedFirst", bSpeedFirst, false);
  field("nLockSlotCnt", nLockSlotCnt, 0);
  field("bEndingClick", bEndingClick, false);
  field("bEventS", bEventS, false);
  field("bCross_normal", bCross_normal, false);
  field("bCross_cash", bCross_cash, false);
}

}  // namespace grim
