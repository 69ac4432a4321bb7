#pragma once

#include "common/Namespace.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/NodeRef.h"

namespace grim {

// The heads-up layer of the main scene: the three balances, the settings and share buttons, and the
// one-second clock that polls the host's slow work. It lies above every popup.
class TopLayer : public Layer {
 public:
  void Init() override;

  void Show_TopMenu(bool show);
  void Hide_TopMenu();

  // Whoever changes a balance calls its update.
  void UpdateCoin();
  void UpdateCash();
  void UpdateDevil();
  void Update_Money();

  // Button handlers. Only settings and share have a button on the screen.
  void TouchSetting();
  void TouchShare();
  void TouchPause();
  void TouchRank();
  void TouchAchieve();
  void TouchRecord();
  void TouchCloud();

  NodeRef<Menu> pTopMenu1;
  NodeRef<Menu> pTopMenu2;
  NodeRef<Label> pCoinLabel;
  NodeRef<Label> pCashLabel;
  NodeRef<Label> pDevilLabel;

 private:
  void Make_TopMenu_Box();
  void Make_Money_Box();
  void controll_time();
};

}  // namespace grim
