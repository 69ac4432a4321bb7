/*
 * Names the record's fields once, for reading, writing and change checks alike.
 */
#include "data/AdData.h"

#include "data/FieldVisitor.h"

namespace grim {

void AdData::VisitFields(FieldVisitor& field) {
  field("nAdcnt", nAdcnt, 0);
  field("Ad_Show_Ok", Ad_Show_Ok, false);
  field("CntForReward", CntForReward, 0);
}

}  // namespace grim
