#pragma once

#include "data/DataInterface.h"

namespace grim {

// The advertisement counters.
class AdData : public DataInterface {
 public:
  using DataInterface::DataInterface;
  void VisitFields(FieldVisitor& field) override;

  int nAdcnt{};        // Full-screen advertisements shown.
  bool Ad_Show_Ok{};   // The reduced layout, in which only eight places are usable.
  int CntForReward{};  // Videos watched towards the reward for ten.
};

}  // namespace grim
