#pragma once

#include <memory>

#include "data/MoneyData.h"

namespace grim {

// Holds the money record, and spends from it without going into debt. It saves nothing.
class MoneyManager {
 public:
  static inline std::unique_ptr<MoneyManager> pMoneyManagerInstance_;
  static MoneyManager& getInstance();

  // False, with nothing taken, when the balance is too low.
  bool UseCoin(double amount);
  bool UseCash(int gems);

  std::unique_ptr<MoneyData> pMoneyData;
};

}  // namespace grim
