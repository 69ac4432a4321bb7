/*
 * Reads and writes single fields, with each Exchange overload pairing its type with the matching
 * dictionary getter and setter, and Visit choosing between them by job.
 */
#include "data/FieldVisitor.h"

namespace grim {

template <typename Field>
void FieldVisitor::Visit(const char* name, Field& field, const Field& initial, auto get, auto set) {
  if (job_ == Job::kListRunning) return;
  if (job_ == Job::kRead) {
    // An absent member takes the getter's fallback, not `initial`: a missing int reads as -1 even
    // where a new game has 0.
    field = get(name, *source_);
  } else {
    set(name, job_ == Job::kWrite ? field : initial, *target_);
  }
}

void FieldVisitor::Exchange(const char* name, int& field, int initial) {
  Visit(name, field, initial, NuvrelCommon::GetIntFromDictionary,
        NuvrelCommon::SetIntForDictionary);
}

void FieldVisitor::Exchange(const char* name, double& field, double initial) {
  Visit(name, field, initial, NuvrelCommon::GetDoubleFromDictionary,
        NuvrelCommon::SetDoubleForDictionary);
}

void FieldVisitor::Exchange(const char* name, bool& field, bool initial) {
  Visit(name, field, initial, NuvrelCommon::GetBoolFromDictionary,
        NuvrelCommon::SetBoolForDictionary);
}

void FieldVisitor::Exchange(const char* name, std::string& field, const char* initial) {
  Visit(name, field, std::string(initial), NuvrelCommon::GetStringFromDictionary,
        NuvrelCommon::SetStringForDictionary);
}

}  // namespace grim
