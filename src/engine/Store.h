#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// The data folder cannot be used. The message is one line that tells the player what to do.
class StoreError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Texts by key, kept in `save.db` in the data folder. What was flushed survives a kill or a power
// cut; everything written since the previous flush commits as one.
class Store {
 public:
  // While one lives, flushes wait; the outermost commits them all as one when it ends.
  class Batch {
   public:
    explicit Batch(Store& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Store& store_;
  };

  // Creates the folder if need be and holds it against other copies of the program.
  // Throws `StoreError`.
  explicit Store(const std::filesystem::path& folder);
  ~Store();

  // Sees writes that are not flushed yet.
  std::optional<std::string> Get(std::string_view key) const;
  void Set(std::string_view key, std::string_view value);
  // A failure is reported on stderr and leaves the previous save whole.
  void Flush();

  bool LastFlushFailed() const;
  // Where a damaged file was moved to when the store was opened; empty if it was sound.
  const std::filesystem::path& DamagedFile() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
