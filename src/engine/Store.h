#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/Time.h"

namespace engine {

// The data folder cannot be used. The message is one line that tells the player what to do.
class StoreError : public std::runtime_error {
 public:
  enum class Cause {
    kUnusable,  // The path cannot be made, read or written, for the reason given.
    kHeld,      // Another copy of the program holds the folder, which is the path.
  };
  StoreError(Cause cause, std::filesystem::path path, std::string reason = "",
             std::error_code code = {});

  Cause GetCause() const { return cause_; }
  const std::filesystem::path& Path() const { return path_; }
  // In the system's words, in English.
  const std::string& Reason() const { return reason_; }
  // The system's error behind the reason, when there is one, such as a full disk.
  std::error_code Code() const { return code_; }

 private:
  Cause cause_;
  std::filesystem::path path_;
  std::string reason_;
  std::error_code code_;
};

// Texts by key, kept in `save.db` in the data folder. Everything written since the previous flush
// commits as one, to the file's write-ahead log, and a flush waits for no disk: what it commits
// survives a kill at once. A thread of the store's copies the log into the main file and waits for
// the disk there, at the latest `copyWithin` after a commit. So a power cut takes the store back to
// an earlier flush, whole, and loses none older than `copyWithin` and that copy's wait for the
// disk; after a `Sync`, none at all.
//
// The log is copied in whenever it is long. On a disk too slow for a copy to keep up with the
// flushes, the flush that finds the log at its bound (12 MB) waits for the copy under way and then
// empties the log itself: the one wait on the disk that a flush may have. A copy that took the
// whole log starts it again, which syncs its header, on the same thread; only a flush that comes at
// that moment waits, for the lock rather than the disk. A log that was long is cut back when it
// starts again, so it keeps no more than 4 MB on the disk.
//
// The process holds the file alone (SQLite's "unix-excl"), which keeps SQLite's index of the log in
// memory: a mapped index would end the program at the first write after its file stopped taking
// writes. So such a file only fails the flushes, as a full disk does.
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
  explicit Store(const std::filesystem::path& folder, Seconds copyWithin = 10s);
  // Keeps nothing on the disk: for a program that has no folder to save in.
  Store();
  ~Store();

  // Sees writes that are not flushed yet.
  std::optional<std::string> Get(std::string_view key) const;
  void Set(std::string_view key, std::string_view value);
  // A failure leaves the previous save whole. The first of a run of failures is reported on stderr.
  void Flush();
  // Waits until every flush so far would survive a power cut, and answers whether it could. It
  // takes a few milliseconds: not for the middle of play. A failure counts as a failed flush,
  // reported as one, and the next flushes have the store's thread try again until it works.
  bool Sync();

  // Whether the last flush failed, or a `Sync` whose copy has not worked since.
  bool LastFlushFailed() const;
  // Where a damaged file was moved to when the store was opened; empty if it was sound.
  const std::filesystem::path& DamagedFile() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
