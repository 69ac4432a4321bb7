#pragma once

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace harness {

// While one lives, SQLite's files reach the disk through it, in the file system that the store
// opens them with: a small layer that can make each sync slow, or fail, notes on which thread each
// sync waits, and keeps what each file held at its last sync, which is all that a power cut leaves.
class SqliteDisk {
 public:
  SqliteDisk();
  SqliteDisk(const SqliteDisk&) = delete;
  SqliteDisk& operator=(const SqliteDisk&) = delete;
  ~SqliteDisk();

  // For the syncs from now on.
  void SetSyncTime(std::chrono::milliseconds time);
  void FailSyncs(bool fail);

  int SyncsOnThisThread() const { return Count(true); }
  int SyncsOnOthers() const { return Count(false); }
  // What the file held when it was last synced; nothing if it never was.
  std::optional<std::string> Synced(const std::filesystem::path& file) const;

 private:
  // A file's methods are the system's own, but for the sync and the close.
  struct Methods {
    sqlite3_io_methods methods;  // First, so that a file's methods lead back here.
    const sqlite3_io_methods* original;
    SqliteDisk* disk;
  };

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out);
  static int Sync(sqlite3_file* file, int flags);
  static int Close(sqlite3_file* file);
  int Count(bool here) const;

  sqlite3_vfs* base_;
  sqlite3_vfs* formerDefault_;
  sqlite3_vfs vfs_{};
  mutable std::mutex mutex_;
  std::map<const sqlite3_io_methods*, std::unique_ptr<Methods>> methods_;
  std::map<const sqlite3_file*, std::string> names_;
  std::map<std::string, std::string> synced_;
  std::vector<std::thread::id> syncs_;
  std::chrono::milliseconds syncTime_{0};
  bool failing_ = false;
};

}  // namespace harness
