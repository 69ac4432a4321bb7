#include "engine/Store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "harness/FullDisk.h"
#include "harness/Process.h"
#include "harness/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Contents(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

void Overwrite(const fs::path& file, std::uintmax_t offset, const std::string& bytes) {
  std::fstream(file, std::ios::in | std::ios::out | std::ios::binary)
          .seekp(static_cast<std::streamoff>(offset))
      << bytes;
}

// While one lives, SQLite's files note each sync of the disk, and on which thread.
class SyncWatch {
 public:
  SyncWatch() {
    base_ = sqlite3_vfs_find(nullptr);
    vfs_ = *base_;
    vfs_.zName = "watching syncs";
    vfs_.pAppData = this;
    vfs_.xOpen = Open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  SyncWatch(const SyncWatch&) = delete;
  SyncWatch& operator=(const SyncWatch&) = delete;
  ~SyncWatch() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(base_, 1);
  }

  int OnThisThread() const { return Count(true); }
  int OnOthers() const { return Count(false); }

 private:
  // A file's methods are the system's own, but for the sync.
  struct Methods {
    sqlite3_io_methods methods;  // First, so that a file's methods lead back here.
    const sqlite3_io_methods* original;
    SyncWatch* watch;
  };

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out) {
    auto* watch = static_cast<SyncWatch*>(vfs->pAppData);
    const int result = watch->base_->xOpen(watch->base_, name, file, flags, out);
    if (result != SQLITE_OK || !file->pMethods) return result;
    const std::lock_guard lock(watch->mutex_);
    auto& methods = watch->methods_[file->pMethods];
    if (!methods) {
      methods = std::make_unique<Methods>(Methods{*file->pMethods, file->pMethods, watch});
      methods->methods.xSync = Sync;
    }
    file->pMethods = &methods->methods;
    return result;
  }

  static int Sync(sqlite3_file* file, int flags) {
    const auto* methods = reinterpret_cast<const Methods*>(file->pMethods);
    {
      const std::lock_guard lock(methods->watch->mutex_);
      methods->watch->syncs_.push_back(std::this_thread::get_id());
    }
    return methods->original->xSync(file, flags);
  }

  int Count(bool here) const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(std::ranges::count_if(syncs_, [&](std::thread::id thread) {
      return (thread == std::this_thread::get_id()) == here;
    }));
  }

  sqlite3_vfs* base_;
  sqlite3_vfs vfs_{};
  mutable std::mutex mutex_;
  std::map<const sqlite3_io_methods*, std::unique_ptr<Methods>> methods_;
  std::vector<std::thread::id> syncs_;
};

class StoreTest : public testing::Test {
 protected:
  void Save(const std::string& key, const std::string& value) const {
    Store store(folder);
    store.Set(key, value);
    store.Flush();
  }

  // Runs `play` in another process, which is killed when it calls `Die`.
  void InADoomedProcess(const std::function<void(Store&)>& play) const {
    EXPECT_EXIT(
        {
          Store store(folder);
          play(store);
        },
        testing::KilledBySignal(SIGKILL), "");
  }
  static void Die() { std::raise(SIGKILL); }

  // Fails to flush a new "coins" together with a `huge` "board".
  void FailToFlush(Store& store) const {
    store.Set("coins", "spent");
    store.Set("board", huge);
    const harness::FullDisk fullDisk(1 << 18);
    testing::internal::CaptureStderr();
    store.Flush();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Could not save"));
    EXPECT_TRUE(store.LastFlushFailed());
  }

  harness::TempFolder temp;
  const fs::path folder = temp.Path() / "not" / "there yet";
  const fs::path file = folder / "save.db";
  const std::string huge = std::string(1 << 20, 'x');
};

TEST_F(StoreTest, KeepsAnyBytesUnderAnyKey) {
  const std::string key = "'); DROP TABLE store; --";
  const std::string value("괴물\0\xff 007", 12);
  Save(key, value);
  Save("empty", "");
  const Store store(folder);
  EXPECT_EQ(store.Get(key), value);
  EXPECT_EQ(store.Get("empty"), "");
  EXPECT_EQ(store.Get("absent"), std::nullopt);
  EXPECT_TRUE(store.DamagedFile().empty());
}

TEST_F(StoreTest, WhatWasFlushedSurvivesAKillAndNothingElseDoes) {
  InADoomedProcess([](Store& store) {
    store.Set("coins", "flushed");
    store.Flush();
    store.Set("coins", "not flushed");
    if (store.Get("coins") == "not flushed") Die();
  });
  EXPECT_EQ(Store(folder).Get("coins"), "flushed");
}

TEST_F(StoreTest, ABatchCommitsAsOneWhenTheOutermostEnds) {
  const auto write = [](Store& store, const char* key) {
    const Store::Batch inner(store);
    store.Set(key, "new");
    store.Flush();
  };
  InADoomedProcess([&](Store& store) {
    {
      const Store::Batch whole(store);
      write(store, "first");
      write(store, "second");
    }
    const Store::Batch cutShort(store);
    write(store, "third");
    Die();
  });
  const Store store(folder);
  EXPECT_EQ(store.Get("first"), "new");
  EXPECT_EQ(store.Get("second"), "new");
  EXPECT_EQ(store.Get("third"), std::nullopt);
}

// A flush is part of a frame. The log that it adds to is copied into the file on another thread,
// which waits for the disk there, or on the way to the background. The flush that starts the log
// again syncs its header.
TEST_F(StoreTest, AFlushWaitsForTheDiskOnlyWhenTheLogStartsAgain) {
  const SyncWatch syncs;
  Store store(folder);
  const int opening = syncs.OnThisThread();
  for (int flush = 0; flush < 300; ++flush) {
    store.Set("board", std::string(20'000, static_cast<char>('a' + flush % 26)));
    store.Flush();
  }
  EXPECT_FALSE(store.LastFlushFailed());
  EXPECT_LE(syncs.OnThisThread(), opening + 2);
  EXPECT_TRUE(harness::Eventually([&] { return syncs.OnOthers() > 0; }));

  store.Sync();
  EXPECT_GT(syncs.OnThisThread(), opening);
}

TEST_F(StoreTest, AFailedFlushLeavesThePreviousSaveWhole) {
  Save("coins", "saved up");
  {
    Store store(folder);
    FailToFlush(store);
  }
  const Store store(folder);
  EXPECT_EQ(store.Get("coins"), "saved up");
  EXPECT_EQ(store.Get("board"), std::nullopt);
}

TEST_F(StoreTest, TheFlushAfterAFailedOneMakesUpForIt) {
  {
    Store store(folder);
    FailToFlush(store);
    store.Set("quests", "done");
    store.Flush();
    EXPECT_FALSE(store.LastFlushFailed());
  }
  const Store store(folder);
  EXPECT_EQ(store.Get("coins"), "spent");
  EXPECT_TRUE(store.Get("board") == huge);
  EXPECT_EQ(store.Get("quests"), "done");
}

TEST_F(StoreTest, ADamagedFileIsMovedAsideUntouched) {
  const std::function<void()> damages[] = {
      [&] { std::ofstream(file) << std::string(5000, '?'); },
      [&] { Overwrite(file, 18, "\x09"); },  // The header's format version.
      [&] { Overwrite(file, fs::file_size(file) / 2 / 4096 * 4096, std::string(4096, '\xff')); },
      [&] { Overwrite(file, 2 * 4096, std::string(4096, '\0')); },  // The index alone.
      [&] { fs::resize_file(file, fs::file_size(file) / 2); },
      [&] {
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        sqlite3_exec(other, "ALTER TABLE store RENAME value TO price", nullptr, nullptr, nullptr);
        sqlite3_close(other);
      },
  };
  std::map<fs::path, std::string> movedAside;
  for (const auto& damage : damages) {
    SCOPED_TRACE(&damage - damages);
    Save("board", huge);
    damage();
    const std::string found = Contents(file);
    const Store store(folder);
    EXPECT_EQ(store.Get("board"), std::nullopt);
    EXPECT_TRUE(movedAside.emplace(store.DamagedFile(), found).second);
  }
  for (const auto& [path, found] : movedAside) EXPECT_TRUE(Contents(path) == found) << path;
}

TEST_F(StoreTest, TheLogOfADamagedFileGoesWithIt) {
  Save("board", huge);
  InADoomedProcess([](Store& store) {
    store.Set("coins", "only in the log");
    store.Flush();
    Die();
  });
  Overwrite(file, 100 * 4096, std::string(4096, '\xff'));
  const Store store(folder);
  EXPECT_EQ(store.Get("coins"), std::nullopt);
  EXPECT_THAT(Contents(store.DamagedFile().string() + "-wal"), HasSubstr("only in the log"));
}

TEST_F(StoreTest, OneCopyAtATimeHoldsTheFolder) {
  {
    const Store first(folder);
    EXPECT_THAT([&] { Store second(folder); },
                ThrowsMessage<StoreError>(HasSubstr("Another running copy")));
  }
  EXPECT_NO_THROW(Store{folder});
}

TEST_F(StoreTest, AFolderThatCannotBeWrittenIsRefusedAndNotTakenForDamage) {
  Save("coins", "saved up");
  const auto refused = ThrowsMessage<StoreError>(HasSubstr("Cannot save to"));
  EXPECT_THAT([&] { Store store(file / "below a file"); }, refused);

  if (geteuid() == 0) return;  // Permissions do not bind the administrator.
  for (const fs::path& path : {folder, file}) {
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_THAT([&] { Store store(folder); }, refused) << path;
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  }
  EXPECT_EQ(Store(folder).Get("coins"), "saved up");
}

}  // namespace
}  // namespace engine
