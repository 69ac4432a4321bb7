#include "data/MoneyData.h"

#include "common/Saturate.h"
#include "data/FieldVisitor.h"

namespace grim {

void MoneyData::VisitFields(FieldVisitor& field) {
  field("nCoin", nCoin, 1000.0);
  field("nCash", nCash, 0);
  field("nDevil", nDevil, 0);
  field("nDaily", nDaily, 0);
}

void MoneyData::AddCoins(double amount) { nCoin = Finite(nCoin + Finite(amount)); }

void MoneyData::AddGems(int amount) { Increment(nCash, amount); }

void MoneyData::AddDevils(int amount) { Increment(nDevil, amount); }

}  // namespace grim
