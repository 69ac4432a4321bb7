/*
 * Wraps one of SQLite's file systems to observe and disturb its syncs. `Open` lets the wrapped
 * system open the file, then swaps in a method table whose sync and close lead back here. The
 * tests' settings and the records of syncs share one mutex, as SQLite may call from several
 * threads. Only files opened while the object lives are covered, and they must be closed before it
 * goes, since their method tables belong to it.
 */
#include "harness/SqliteDisk.h"

#include <algorithm>
#include <stdexcept>

namespace harness {

// The store's: see engine/Store.h.
constexpr auto kStoreFileSystem = "unix-excl";

SqliteDisk::SqliteDisk()
    : base_(sqlite3_vfs_find(kStoreFileSystem)), formerDefault_(sqlite3_vfs_find(nullptr)) {
  if (!base_) throw std::logic_error("SQLite has no such file system.");
  // Under the same name, and first, so that it is found in place of the one it wraps.
  vfs_ = *base_;
  vfs_.pAppData = this;
  vfs_.xOpen = Open;
  sqlite3_vfs_register(&vfs_, 1);
}

SqliteDisk::~SqliteDisk() {
  sqlite3_vfs_unregister(&vfs_);
  // The wrapped system stayed registered throughout; only the default has to be put back.
  sqlite3_vfs_register(formerDefault_, 1);
}

void SqliteDisk::SetSyncTime(std::chrono::milliseconds time) {
  const std::lock_guard lock(mutex_);
  syncTime_ = time;
}

void SqliteDisk::FailSyncs(bool fail) {
  const std::lock_guard lock(mutex_);
  failing_ = fail;
}

std::optional<std::string> SqliteDisk::Synced(const std::filesystem::path& file) const {
  const std::lock_guard lock(mutex_);
  // Keys are normalised absolute paths, so "/a/./b" finds "/a/b".
  const auto found = synced_.find(std::filesystem::absolute(file).lexically_normal());
  if (found == synced_.end()) return std::nullopt;
  return found->second;
}

int SqliteDisk::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out) {
  auto* disk = static_cast<SqliteDisk*>(vfs->pAppData);
  // The wrapped system gets its own `base_`, not the copy, whose pAppData points to this object.
  const int result = disk->base_->xOpen(disk->base_, name, file, flags, out);
  if (result != SQLITE_OK || !file->pMethods) return result;
  const std::lock_guard lock(disk->mutex_);
  // Files with the same original table share one entry. The map holds pointers, so an entry's
  // address stays valid as others are added.
  auto& methods = disk->methods_[file->pMethods];
  if (!methods) {
    methods = std::make_unique<Methods>(Methods{*file->pMethods, file->pMethods, disk});
    methods->methods.xSync = Sync;
    methods->methods.xClose = Close;
  }
  file->pMethods = &methods->methods;
  // SQLite passes no name for some temporary files; these are synced but not recorded.
  if (name) disk->names_[file] = std::filesystem::path(name).lexically_normal();
  return result;
}

int SqliteDisk::Sync(sqlite3_file* file, int flags) {
  const auto* methods = reinterpret_cast<const Methods*>(file->pMethods);
  SqliteDisk& disk = *methods->disk;
  std::chrono::milliseconds time;
  bool failing = false;
  {
    // The settings are copied and the lock is released before the sleep, so a slow sync does not
    // block other threads here.
    const std::lock_guard lock(disk.mutex_);
    disk.syncs_.push_back(std::this_thread::get_id());
    time = disk.syncTime_;
    failing = disk.failing_;
  }
  std::this_thread::sleep_for(time);  // The disk at work.
  // The real sync is skipped, and `synced_` keeps the content of the last one that succeeded.
  if (failing) return SQLITE_IOERR_FSYNC;
  const int result = methods->original->xSync(file, flags);
  if (result != SQLITE_OK) return result;

  sqlite3_int64 size = 0;
  methods->original->xFileSize(file, &size);
  std::string content(static_cast<std::size_t>(size), '\0');
  methods->original->xRead(file, content.data(), static_cast<int>(size), 0);
  const std::lock_guard lock(disk.mutex_);
  if (const auto name = disk.names_.find(file); name != disk.names_.end()) {
    disk.synced_[name->second] = std::move(content);
  }
  return result;
}

int SqliteDisk::Close(sqlite3_file* file) {
  const auto* methods = reinterpret_cast<const Methods*>(file->pMethods);
  {
    const std::lock_guard lock(methods->disk->mutex_);
    // SQLite may reuse this memory for another file, which must not inherit the name.
    methods->disk->names_.erase(file);
  }
  return methods->original->xClose(file);
}

// Relative to the calling thread: of three syncs, one of them made here, `true` counts 1 and
// `false` 2.
int SqliteDisk::Count(bool here) const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(std::ranges::count_if(syncs_, [&](std::thread::id thread) {
    return (thread == std::this_thread::get_id()) == here;
  }));
}

}  // namespace harness
