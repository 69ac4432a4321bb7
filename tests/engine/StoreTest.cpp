#include "engine/Store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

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

// While one lives, no file can grow beyond a quarter of a megabyte.
class FullDisk {
 public:
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &limit_);
    const rlimit small{1 << 18, limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  sighandler_t handler_;
  rlimit limit_{};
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
    const FullDisk fullDisk;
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
