#pragma once

#include "data/DataInterface.h"

namespace grim {

// The three currencies and the daily package.
class MoneyData : public DataInterface {
 public:
  // `nDaily` while the package is owned.
  static constexpr int kDailyPackageOwned = 1102;

  using DataInterface::DataInterface;
  void VisitFields(FieldVisitor& field) override;

  // A negative amount takes away. A balance stops at the limits of its type.
  void AddCoins(double amount);
  void AddGems(int amount);
  void AddDevils(int amount);

  bool HasDailyPackage() const { return nDaily == kDailyPackageOwned; }

  double nCoin{};
  int nCash{};  // Gems.
  int nDevil{};
  int nDaily{};
};

}  // namespace grim
