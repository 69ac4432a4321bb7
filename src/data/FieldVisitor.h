#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "common/NuvrelCommon.h"

namespace grim {

// Walks the saved fields of a record or of a list item, as its `VisitFields` names them, and does
// one job with each.
class FieldVisitor {
 public:
  // Leaves the fields as they are.
  template <typename Record>
  static void WriteDefaults(Record& record, Dictionary& target) {
    FieldVisitor visitor(Job::kWriteDefaults, nullptr, &target);
    record.VisitFields(visitor);
  }
  template <typename Record>
  static void Read(Record& record, const Dictionary& source) {
    FieldVisitor visitor(Job::kRead, &source, nullptr);
    record.VisitFields(visitor);
  }
  template <typename Record>
  static void Write(Record& record, Dictionary& target) {
    FieldVisitor visitor(Job::kWrite, nullptr, &target);
    record.VisitFields(visitor);
  }

  // Changes whenever a field does, but for those that run on their own (see `Running`). Reads the
  // fields alone, and allocates nothing.
  template <typename Record>
  static std::uint64_t Fingerprint(Record& record) {
    FieldVisitor visitor(Job::kFingerprint, nullptr, nullptr);
    record.VisitFields(visitor);
    return visitor.print_;
  }

  // The names of the fields that run on their own, those of the items of its lists included.
  template <typename Record>
  static std::vector<std::string> RunningNames(Record& record) {
    std::vector<std::string> names;
    FieldVisitor visitor(Job::kListRunning, nullptr, nullptr);
    visitor.names_ = &names;
    record.VisitFields(visitor);
    return names;
  }

  // One dictionary an item.
  template <typename Item>
  static JsonArray ToArray(std::vector<Item>& list) {
    JsonArray array(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      Write(list[i], array[i].content.emplace<Dictionary>());
    }
    return array;
  }

  // For `VisitFields`. `initial` is the field's value in a new game.
  // The fingerprint is taken at the end of every step, so its part is inline.
  void operator()(const char* name, int& field, int initial = 0) {
    if (job_ == Job::kFingerprint) return Mix(static_cast<std::uint32_t>(field));
    Exchange(name, field, initial);
  }
  void operator()(const char* name, double& field, double initial = 0) {
    if (job_ == Job::kFingerprint) return Mix(std::bit_cast<std::uint64_t>(field));
    Exchange(name, field, initial);
  }
  void operator()(const char* name, bool& field, bool initial = false) {
    if (job_ == Job::kFingerprint) return Mix(field ? 1 : 0);
    Exchange(name, field, initial);
  }
  void operator()(const char* name, std::string& field, const char* initial = "") {
    if (job_ != Job::kFingerprint) return Exchange(name, field, initial);
    Mix(field.size());
    for (const char letter : field) Mix(static_cast<unsigned char>(letter));
  }

  // A field that moves on its own while the game runs, such as a timer's count. It is saved with
  // the others, but a change in it alone is no reason to save.
  template <typename Field, typename Initial>
  void Running(const char* name, Field& field, Initial initial) {
    if (job_ == Job::kListRunning) return names_->push_back(name);
    if (job_ != Job::kFingerprint) (*this)(name, field, initial);
  }

  // A list is empty in a new game, and when it is absent. Entries that are not objects are skipped.
  template <typename Item>
  void operator()(const char* name, std::vector<Item>& list) {
    if (job_ == Job::kFingerprint) {
      Mix(list.size());
      for (Item& item : list) item.VisitFields(*this);
      return;
    }
    if (job_ == Job::kListRunning) {
      Item{}.VisitFields(*this);
      return;
    }
    if (job_ != Job::kRead) {
      NuvrelCommon::SetArrayForDictionary(name, job_ == Job::kWrite ? ToArray(list) : JsonArray(),
                                          *target_);
      return;
    }
    list.clear();
    const JsonArray* array = NuvrelCommon::GetArrayFromDictionary(name, *source_);
    if (!array) return;
    for (const JsonValue& entry : *array) {
      if (const auto* members = entry.As<Dictionary>()) Read(list.emplace_back(), *members);
    }
  }

 private:
  enum class Job { kWriteDefaults, kRead, kWrite, kFingerprint, kListRunning };

  FieldVisitor(Job job, const Dictionary* source, Dictionary* target)
      : job_(job), source_(source), target_(target) {}

  template <typename Field>
  void Visit(const char* name, Field& field, const Field& initial, auto get, auto set);

  // Reads or writes one field of the dictionary.
  void Exchange(const char* name, int& field, int initial);
  void Exchange(const char* name, double& field, double initial);
  void Exchange(const char* name, bool& field, bool initial);
  void Exchange(const char* name, std::string& field, const char* initial);

  // Each value stirs every bit of what came before, so that a change anywhere shows.
  void Mix(std::uint64_t value) {
    print_ = (print_ ^ value) * 0x100000001b3ull;
    print_ ^= print_ >> 29;
  }

  Job job_;
  const Dictionary* source_;
  Dictionary* target_;
  std::vector<std::string>* names_ = nullptr;
  std::uint64_t print_ = 0xcbf29ce484222325;
};

}  // namespace grim
