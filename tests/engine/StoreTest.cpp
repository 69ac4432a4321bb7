#include "engine/Store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <fcntl.h>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "harness/FullDisk.h"
#include "harness/Process.h"
#include "harness/SqliteDisk.h"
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

  // What the store in `folder` holds after a power cut, of the main file alone: what was synced.
  std::optional<std::string> AfterAPowerCut(const harness::SqliteDisk& disk,
                                            const std::string& key) const {
    const std::optional<std::string> synced = disk.Synced(file);
    if (!synced) return std::nullopt;
    const harness::TempFolder after;
    std::ofstream(after.Path() / "save.db", std::ios::binary) << *synced;
    return Store(after.Path()).Get(key);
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
  const harness::SqliteDisk disk;
  Store store(folder);
  const int opening = disk.SyncsOnThisThread();
  for (int flush = 0; flush < 300; ++flush) {
    store.Set("board", std::string(20'000, static_cast<char>('a' + flush % 26)));
    store.Flush();
  }
  EXPECT_FALSE(store.LastFlushFailed());
  EXPECT_LE(disk.SyncsOnThisThread(), opening + 2);
  EXPECT_TRUE(harness::Eventually([&] { return disk.SyncsOnOthers() > 0; }));

  EXPECT_TRUE(store.Sync());
  EXPECT_GT(disk.SyncsOnThisThread(), opening);
}

// The log's header tells each start of the log from the last by its salt.
std::string LogSalt(const fs::path& log) { return Contents(log).substr(16, 4); }

// An idle game saves every half a minute, each time after a copy: none of those saves waits for the
// disk to start the log again.
TEST_F(StoreTest, AFlushAfterACopyFindsTheLogStartedAgain) {
  const harness::SqliteDisk disk;
  Store store(folder, 20ms);
  int opening = 0;  // The first flush writes the log's first header.
  for (int flush = 0; flush <= 10; ++flush) {
    if (flush == 1) opening = disk.SyncsOnThisThread();
    store.Set("coins", std::to_string(flush));
    store.Flush();
    const std::string salt = LogSalt(folder / "save.db-wal");
    ASSERT_TRUE(harness::Eventually([&] { return LogSalt(folder / "save.db-wal") != salt; }))
        << "the copy of flush " << flush << " did not start the log again";
  }
  EXPECT_EQ(disk.SyncsOnThisThread(), opening);
  EXPECT_FALSE(store.LastFlushFailed());
}

// Without a power cut, the system would write the log out in its own time, minutes later. The
// flushes go on meanwhile, as in play, and come during the copies.
TEST_F(StoreTest, WhatIsFlushedReachesTheMainFileSoonOnAnotherThread) {
  harness::SqliteDisk disk;
  disk.SetSyncTime(30ms);
  Store store(folder, 50ms);
  store.Set("coins", "flushed");
  store.Flush();
  const int flushing = disk.SyncsOnThisThread();
  const auto flushed = std::chrono::steady_clock::now();
  int flushes = 0;
  EXPECT_TRUE(harness::Eventually([&] {
    store.Set("board", std::to_string(++flushes));
    store.Flush();
    return AfterAPowerCut(disk, "coins") == "flushed";
  }));
  // The copy is due after 50 ms and takes two syncs: the rest is room for a busy machine. The log
  // would reach its bound, which empties it, in some twenty seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - flushed, 5s);
  EXPECT_EQ(disk.SyncsOnThisThread(), flushing);
}

TEST_F(StoreTest, SyncPutsWhatWasFlushedInTheMainFile) {
  const harness::SqliteDisk disk;
  Store store(folder);  // Its own copy is ten seconds away.
  store.Set("coins", "flushed");
  store.Flush();
  EXPECT_TRUE(store.Sync());
  EXPECT_EQ(AfterAPowerCut(disk, "coins"), "flushed");
  EXPECT_FALSE(store.LastFlushFailed());
}

TEST_F(StoreTest, ASyncThatFailsIsAFailedSaveUntilTheStoreHasCopiedItAfterAFlush) {
  harness::SqliteDisk disk;
  Store store(folder);
  store.Set("coins", "flushed");
  store.Flush();
  disk.FailSyncs(true);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.Sync());
  EXPECT_FALSE(store.Sync());
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::StartsWith("Could not write"))
      << "once";
  EXPECT_TRUE(store.LastFlushFailed());

  disk.FailSyncs(false);
  EXPECT_TRUE(store.LastFlushFailed()) << "until a copy works";
  store.Flush();  // With nothing new: only the copy is tried again, on the store's thread.
  EXPECT_TRUE(harness::Eventually([&] { return !store.LastFlushFailed(); }));
  EXPECT_EQ(AfterAPowerCut(disk, "coins"), "flushed");
}

// The log's length, on a disk as slow as a worn card, or slower: a copy that ends after a commit
// came during it lets the log grow on. A few large flushes stand for many small ones.
struct Pace {
  std::chrono::milliseconds sync;
  std::chrono::milliseconds betweenFlushes;
};

void PrintTo(const Pace& pace, std::ostream* out) {
  *out << pace.sync.count() << " ms a sync, " << pace.betweenFlushes.count()
       << " ms between flushes";
}

class TheLog : public StoreTest, public testing::WithParamInterface<Pace> {};

TEST_P(TheLog, StaysShortWhateverTheDiskAndThePaceAndThenShrinks) {
  constexpr std::uintmax_t kMegabyte = 1 << 20;
  harness::SqliteDisk disk;
  disk.SetSyncTime(GetParam().sync);
  Store store(folder, 1s);  // Rather than ten, for the wait at the end.
  const fs::path log = file.string() + "-wal";
  std::uintmax_t longest = 0;
  std::string board;
  for (char flush = 'a'; flush < 'k'; ++flush) {  // 20 MB in all.
    board.assign(2 * kMegabyte, flush);
    store.Set("board", board);
    store.Flush();
    longest = std::max(longest, fs::file_size(log));
    std::this_thread::sleep_for(GetParam().betweenFlushes);
  }
  EXPECT_FALSE(store.LastFlushFailed());
  EXPECT_LT(longest, 16 * kMegabyte);
  RecordProperty("longest log (MB)", std::to_string(longest / kMegabyte));

  // Once it is all copied in, the log starts again at the next flush, and is cut back.
  disk.SetSyncTime(0ms);
  EXPECT_TRUE(harness::Eventually([&] { return AfterAPowerCut(disk, "board") == board; }));
  store.Set("coins", "after");
  store.Flush();
  EXPECT_LE(fs::file_size(log), 4 * kMegabyte + 4096);
}

INSTANTIATE_TEST_SUITE_P(OnADisk, TheLog,
                         testing::Values(Pace{30ms, 250ms}, Pace{30ms, 0ms}, Pace{300ms, 250ms},
                                         Pace{300ms, 0ms}),
                         [](const auto& pace) {
                           return "Syncing" + std::to_string(pace.param.sync.count()) +
                                  "msFlushingEvery" +
                                  std::to_string(pace.param.betweenFlushes.count()) + "ms";
                         });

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

// While one lives, the files are immutable, if the system lets this process make them so.
class Immutable {
 public:
  explicit Immutable(std::vector<fs::path> files) : files_(std::move(files)) {
    made_ = std::ranges::all_of(files_, [](const fs::path& path) { return Flag(path, true); });
  }
  Immutable(const Immutable&) = delete;
  Immutable& operator=(const Immutable&) = delete;
  ~Immutable() {
    for (const fs::path& path : files_) Flag(path, false);
  }
  bool Made() const { return made_; }

 private:
  static bool Flag(const fs::path& path, bool on) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool done = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    if (descriptor >= 0) close(descriptor);
    return done;
  }

  std::vector<fs::path> files_;
  bool made_ = false;
};

// A shared mapping of a file that stops taking writes ends the program at the next write to it.
TEST_F(StoreTest, AFileThatStopsTakingWritesFailsTheFlushesLikeAFullDisk) {
  {
    Store store(folder);
    store.Set("coins", "saved up");
    store.Flush();
    std::ifstream maps("/proc/self/maps");
    for (std::string mapping; std::getline(maps, mapping);) {
      EXPECT_THAT(mapping, testing::Not(HasSubstr(folder.string())));
    }

    {
      std::vector<fs::path> files;  // As `chattr +i save.db*` makes them.
      for (const auto& found : fs::directory_iterator(folder)) files.push_back(found.path());
      const Immutable stopped(files);
      if (!stopped.Made()) GTEST_SKIP() << "This process may not make a file immutable here.";
      testing::internal::CaptureStderr();
      store.Set("coins", "spent");
      store.Set("board", "bought");
      store.Flush();
      EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Could not save"));
      EXPECT_TRUE(store.LastFlushFailed());
      EXPECT_FALSE(store.Sync());
    }
    store.Flush();  // And has the failed sync tried again.
    EXPECT_TRUE(harness::Eventually([&] { return !store.LastFlushFailed(); }));
    EXPECT_TRUE(store.Sync());
    store.Set("quests", "done");
    store.Flush();
    EXPECT_FALSE(store.LastFlushFailed());
  }
  const Store store(folder);
  EXPECT_EQ(store.Get("coins"), "spent");
  EXPECT_EQ(store.Get("board"), "bought");
  EXPECT_EQ(store.Get("quests"), "done");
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
