#pragma once

#include <string>

#include "data/DataInterface.h"

namespace grim {

// The player's settings, identity, consents, tutorial step, one-time tips and daily counters.
class GameHelperData : public DataInterface {
 public:
  using DataInterface::DataInterface;
  void VisitFields(FieldVisitor& field) override;

  // Settings.
  bool bSound{};
  bool bPush{};  // True when notifications are switched OFF.

  // Days and visits.
  int nGameCount{};  // Times the main scene was set up.
  int nDay{};        // The last roll-over's date, as month x 100 + day.
  int nDayCount{};   // Roll-overs so far.
  int nRemainDay{};  // Counts down to 0, one a roll-over.

  // Who is playing.
  std::string strUserId;      // From Play Games.
  std::string strTempUserId;  // Made up for a guest.
  bool bIdFix{};              // `strUserId` is the one in use.
  bool bFirstPickLogin{};     // Has chosen between signing in and playing as a guest.
  bool bGuestLogin{};

  // Consents.
  bool bGDPR_P{};   // The European question was answered,
  bool bData_Ok{};  // and with yes.
  bool bKR_P{};     // The Korean terms were accepted.

  // The tutorial (read it through Tutorial.h) and the tips that were shown.
  int tuto_num{};
  bool bEvolFist{};
  bool bBonusFirst{};
  bool bItemFirst{};
  bool bSpeedFirst{};
  int nLockSlotCnt{};  // Times the player was told that the board is full.

  // One-time offers that were shown or taken.
  bool bReviewOK{};
  bool bEndingClick{};
  bool bEventS{};  // The reward for sharing.
  bool bCross_normal{};
  bool bCross_cash{};
  bool STEvent{};  // Reserved.
};

}  // namespace grim
