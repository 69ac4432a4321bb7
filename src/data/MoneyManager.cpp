/*
 * Spends coins and gems by testing the balance before touching it; `pMoneyData` must be set first.
 */
#include "data/MoneyManager.h"

#include "common/Saturate.h"
#include "common/Singleton.h"

namespace grim {

MoneyManager& MoneyManager::getInstance() { return CreateOnFirstUse(pMoneyManagerInstance_); }

bool MoneyManager::UseCoin(double amount) {
  // Spending the whole balance passes: 100 out of 100 leaves 0.
  if (amount > pMoneyData->nCoin) return false;
  pMoneyData->AddCoins(-amount);
  return true;
}

bool MoneyManager::UseCash(int gems) {
  if (gems > pMoneyData->nCash) return false;
  pMoneyData->nCash = SaturatingSubtract(pMoneyData->nCash, gems);
  return true;
}

}  // namespace grim
