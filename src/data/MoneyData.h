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
  // What the board digs up. It runs on its own, so it is saved with the next save of the game
  // rather than calling for one.
  void EarnCoins(double amount);
  void AddGems(int amount);
  void AddDevils(int amount);

  bool HasDailyPackage() const { return nDaily == kDailyPackageOwned; }

  double nCoin{};
  int nCash{};  // Gems.
  int nDevil{};
  int nDaily{};

 private:
  void AfterLoading() override;
  void BeforeWriting() override;
  std::uint64_t Fingerprint() override;

  // Not saved: what `nCoin` would be if only the board had added to it since the last save.
  double nCoinByIncome{};
};

}  // namespace grim
