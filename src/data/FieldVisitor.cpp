#include "data/FieldVisitor.h"

#include <bit>

namespace grim {

void FieldVisitor::Mix(std::uint64_t value) {
  // Each value stirs every bit of what came before, so that a change anywhere shows.
  print_ = (print_ ^ value) * 0x100000001b3ull;
  print_ ^= print_ >> 29;
}

template <typename Field>
void FieldVisitor::Visit(const char* name, Field& field, const Field& initial, auto get, auto set) {
  if (job_ == Job::kRead) {
    field = get(name, *source_);
  } else {
    set(name, job_ == Job::kWrite ? field : initial, *target_);
  }
}

void FieldVisitor::operator()(const char* name, int& field, int initial) {
  if (job_ == Job::kFingerprint) return Mix(static_cast<std::uint32_t>(field));
  Visit(name, field, initial, NuvrelCommon::GetIntFromDictionary,
        NuvrelCommon::SetIntForDictionary);
}

void FieldVisitor::operator()(const char* name, double& field, double initial) {
  if (job_ == Job::kFingerprint) return Mix(std::bit_cast<std::uint64_t>(field));
  Visit(name, field, initial, NuvrelCommon::GetDoubleFromDictionary,
        NuvrelCommon::SetDoubleForDictionary);
}

void FieldVisitor::operator()(const char* name, bool& field, bool initial) {
  if (job_ == Job::kFingerprint) return Mix(field ? 1 : 0);
  Visit(name, field, initial, NuvrelCommon::GetBoolFromDictionary,
        NuvrelCommon::SetBoolForDictionary);
}

void FieldVisitor::operator()(const char* name, std::string& field, const char* initial) {
  if (job_ == Job::kFingerprint) {
    Mix(field.size());
    for (const char letter : field) Mix(static_cast<unsigned char>(letter));
    return;
  }
  Visit(name, field, std::string(initial), NuvrelCommon::GetStringFromDictionary,
        NuvrelCommon::SetStringForDictionary);
}

}  // namespace grim
