#include "data/MoneyData.h"

#include <bit>

#include "common/Saturate.h"
#include "data/FieldVisitor.h"

namespace grim {

void MoneyData::VisitFields(FieldVisitor& field) {
  field.Running("nCoin", nCoin, 1000.0);
  field("nCash", nCash, 0);
  field("nDevil", nDevil, 0);
  field("nDaily", nDaily, 0);
}

void MoneyData::AddCoins(double amount) { nCoin = Finite(nCoin + Finite(amount)); }

void MoneyData::EarnCoins(double amount) {
  // The same sum on both, so that they stay equal to the last bit while nothing else pays.
  AddCoins(amount);
  nCoinByIncome = Finite(nCoinByIncome + Finite(amount));
}

void MoneyData::AfterLoading() { nCoinByIncome = nCoin; }

void MoneyData::BeforeWriting() { nCoinByIncome = nCoin; }

std::uint64_t MoneyData::Fingerprint() {
  const std::uint64_t others = DataInterface::Fingerprint();
  if (nCoin == nCoinByIncome) return others;
  // Odd whatever the coins are, +0 and -0 included, so that the mark can never leave the others'
  // print as it was.
  return others ^ (std::bit_cast<std::uint64_t>(nCoin) << 1 | 1);
}

void MoneyData::AddGems(int amount) { Increment(nCash, amount); }

void MoneyData::AddDevils(int amount) { Increment(nDevil, amount); }

}  // namespace grim
