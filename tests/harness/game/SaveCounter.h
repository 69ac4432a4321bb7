#pragma once

#include "common/HostActivity.h"
#include "common/HostMethods.h"
#include "data/Records.h"

namespace harness {

// Counts the saves that the game tries while it lives, by the host's encoder, which a save asks
// once for each record. It stands in for `host` meanwhile and passes every call on.
class SaveCounter final : public grim::HostActivity {
 public:
  explicit SaveCounter(grim::HostActivity& host) : host_(host) { Install(this); }
  SaveCounter(const SaveCounter&) = delete;
  SaveCounter& operator=(const SaveCounter&) = delete;
  ~SaveCounter() override { Install(&host_); }

  std::optional<std::string> Call(const grim::HostMethod& method,
                                  std::span<const grim::HostArgument> arguments) override {
    if (&method == &grim::host::Encode_data) ++encoded_;
    return host_.Call(method, arguments);
  }
  int Saves() const { return encoded_ / static_cast<int>(grim::kRecordCount); }

 private:
  grim::HostActivity& host_;
  int encoded_ = 0;
};

}  // namespace harness
