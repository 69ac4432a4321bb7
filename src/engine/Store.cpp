#include "engine/Store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::string, std::string, std::less<>>;

constexpr auto kFileName = "save.db";
// SQLite keeps a database in up to four files, which only make sense together. The main one comes
// last, so that a move that is cut short is taken up again at the next start.
constexpr std::array kFileEndings{"-wal", "-shm", "-journal", ""};
// Holds the file for this process alone and keeps the index of the log in its memory: see the
// header. Both connections use it, and share the index.
constexpr auto kFileSystem = "unix-excl";
// A log this long is copied into the main file on the store's thread.
constexpr int kLongLog = 1000;  // Pages of 4 kB.
// A copy that ends after a commit came during it leaves the log to grow on. At this length the
// committing thread, the only one, empties it itself, and waits for the disk to do so.
constexpr int kLogBound = 3000;
// A log that starts again is cut back to 4 MB. Either connection may start it again, and each
// keeps a limit of its own.
constexpr auto kCutTheLogBack = "PRAGMA journal_size_limit = 4194304";

std::string Explain(StoreError::Cause cause, const fs::path& path, std::string_view reason) {
  if (cause == StoreError::Cause::kHeld) {
    return fmt::format("Another running copy holds {}. Close it, or choose another data folder.",
                       path.string());
  }
  return fmt::format("Cannot save to {} ({}). Make it writable, or choose another data folder.",
                     path.string(), reason);
}

[[noreturn]] void ThrowUnusable(const fs::path& path, std::string_view reason,
                                std::error_code code = {}) {
  throw StoreError(StoreError::Cause::kUnusable, path, std::string(reason), code);
}

// Holds a folder against other programs. The system lets go of it however the process ends.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) ThrowUnusable(folder, error.message(), error);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
      ThrowUnusable(folder, std::strerror(errno), {errno, std::generic_category()});
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      close(descriptor_);
      throw StoreError(StoreError::Cause::kHeld, folder);
    }
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() { close(descriptor_); }

 private:
  int descriptor_ = -1;
};

class SqlError : public std::runtime_error {
 public:
  SqlError(int code, const char* message) : std::runtime_error(message), code_(code) {}

  // Whether the file's content is to blame, rather than the disk. Our statements are sound, so a
  // plain error means a table that is not ours; the permissions have been checked before, so
  // read-only means a broken header.
  bool MeansDamage() const {
    return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR ||
           code_ == SQLITE_READONLY;
  }
  // The system's error, as far as SQLite tells it.
  std::error_code SystemError() const {
    return code_ == SQLITE_FULL ? std::make_error_code(std::errc::no_space_on_device)
                                : std::error_code();
  }

 private:
  int code_;
};

sqlite3* OpenConnection(const fs::path& file) {
  sqlite3* opened = nullptr;
  sqlite3_open_v2(fs::absolute(file).c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                  kFileSystem);
  return opened;
}

// Copies the write-ahead log into the main file on a thread of its own, which waits for the disk
// there. So a commit only adds to the log, which the system writes out in its own time: a kill
// keeps it, and a power cut can only take the file back to an earlier commit, whole, and never
// before the last copy.
class Checkpointer {
 public:
  // Answers null if the file cannot be opened a second time, or the thread cannot start.
  static std::unique_ptr<Checkpointer> Open(const fs::path& file, Seconds copyWithin) {
    sqlite3* opened = OpenConnection(file);
    // A connection finds the log when it first reads.
    if (sqlite3_exec(opened, "PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(opened, kCutTheLogBack, nullptr, nullptr, nullptr) == SQLITE_OK) {
      try {
        return std::unique_ptr<Checkpointer>(new Checkpointer(opened, copyWithin));
      } catch (const std::system_error&) {  // No thread: too many, or no memory for its stack.
      }
    }
    sqlite3_close(opened);
    return nullptr;
  }
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;
  ~Checkpointer() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sqlite3_close(connection_);
  }

  // These return at once. A copy now:
  void Ask() {
    {
      const std::lock_guard lock(mutex_);
      asked_ = true;
    }
    wake_.notify_one();
  }
  // A copy within `copyWithin`, unless one is due before.
  void Committed() {
    {
      const std::lock_guard lock(mutex_);
      if (due_) return;
      due_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(copyWithin_);
    }
    wake_.notify_one();
  }

  // On the caller's thread, once the copy under way has ended: what was committed is on the disk
  // when it answers true. A failed copy that `owing` is owed until one works.
  bool CopyNow(int mode, bool owing = false) {
    const std::lock_guard copying(copying_);
    int logged = 0;
    int taken = 0;
    int result = sqlite3_wal_checkpoint_v2(connection_, nullptr, mode, &logged, &taken);
    // A commit during a passive copy keeps SQLite from syncing the main file: the log still has
    // what was copied. The main file is to have it too.
    if (result == SQLITE_OK && mode == SQLITE_CHECKPOINT_PASSIVE) result = SyncMainFile();
    const bool copied = result == SQLITE_OK;
    if (copied || owing) owed_ = !copied;
    if (copied && taken == logged) StartTheLogAgain();
    return copied;
  }
  bool Owed() const { return owed_; }

 private:
  using Clock = std::chrono::steady_clock;

  Checkpointer(sqlite3* connection, Seconds copyWithin)
      : connection_(connection), copyWithin_(copyWithin), thread_([this] { Serve(); }) {}

  // The first commit to a log that was copied whole starts it again, which syncs its header: here,
  // with a commit of nothing but the file's header, rather than in the next flush. One that finds
  // the file busy, or failing, leaves it to that flush.
  void StartTheLogAgain() {
    sqlite3_exec(connection_, "PRAGMA user_version = 0", nullptr, nullptr, nullptr);
  }

  int SyncMainFile() {
    sqlite3_file* file = nullptr;
    sqlite3_file_control(connection_, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    if (!file || !file->pMethods) return SQLITE_MISUSE;
    return file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);
  }

  void Serve() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      if (!asked_ && !(due_ && Clock::now() >= *due_)) {
        if (due_) {
          wake_.wait_until(lock, *due_);
        } else {
          wake_.wait(lock);
        }
        continue;
      }
      asked_ = false;
      due_.reset();  // A commit from now on is copied by the next copy.
      lock.unlock();
      const bool copied = CopyNow(SQLITE_CHECKPOINT_PASSIVE);
      lock.lock();
      // A copy that fails, for a full disk say, is tried again as late as a commit's.
      if (!copied && !due_)
        due_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(copyWithin_);
    }
  }

  sqlite3* connection_;
  Seconds copyWithin_;
  std::mutex copying_;
  std::atomic<bool> owed_ = false;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool asked_ = false;
  std::optional<Clock::time_point> due_;
  bool stopping_ = false;
  std::thread thread_;  // Last, as it uses the rest.
};

// The file behind the store. Every operation throws `SqlError`.
class Database {
 public:
  Database(const fs::path& file, Seconds copyWithin) : file_(file), copyWithin_(copyWithin) {
    connection_.reset(OpenConnection(file));
    Check(sqlite3_errcode(connection_.get()));
    sqlite3_busy_timeout(connection_.get(), 200);
  }
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database() { sqlite3_wal_hook(connection_.get(), nullptr, nullptr); }

  // Checks every page, reads every entry and makes the file ready for writing.
  Entries Load() {
    FoldLogOnClosing(false);  // A damaged file must stay as it was found.
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!Step(check) || Column(check, 0) != "ok") throw SqlError(SQLITE_CORRUPT, "damaged");
    sqlite3_reset(check.get());
    Run("CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value TEXT)");

    Entries entries;
    const Statement all = Prepare("SELECT key, value FROM store");
    while (Step(all)) entries[Column(all, 0)] = Column(all, 1);

    // With a write-ahead log, a commit waits for no disk, and stays whole whenever it is cut short.
    Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Run(kCutTheLogBack);
    Run("DELETE FROM store WHERE false");  // Fails if the file takes no writes.
    FoldLogOnClosing(true);  // The last connection to close copies the log in, on the way out.
    checkpointer_ = Checkpointer::Open(file_, copyWithin_);
    if (checkpointer_) {
      sqlite3_wal_hook(connection_.get(), AfterCommit, checkpointer_.get());
    } else {
      // Each copy then waits for the disk in the frame, and no commit can come during it.
      sqlite3_wal_autocheckpoint(connection_.get(), kLongLog);
    }
    return entries;
  }

  // Waits until every commit is on the disk, and empties the log. Answers whether it could.
  bool Sync() {
    if (checkpointer_) return checkpointer_->CopyNow(SQLITE_CHECKPOINT_TRUNCATE, true);
    owed_ = sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                      nullptr, nullptr) != SQLITE_OK;
    return !owed_;
  }
  // Whether a `Sync` failed and no copy has worked since.
  bool SyncOwed() const { return checkpointer_ ? checkpointer_->Owed() : owed_; }
  // Returns at once, but without a thread of the store's.
  void TryOwedSyncAgain() {
    if (!SyncOwed()) return;
    checkpointer_ ? checkpointer_->Ask() : void(Sync());
  }

  // Writes all of `keys` or none of them.
  void Commit(const std::set<std::string>& keys, const Entries& entries) {
    try {
      Run("BEGIN IMMEDIATE");
      const Statement put = Prepare("INSERT OR REPLACE INTO store(key, value) VALUES(?, ?)");
      for (const std::string& key : keys) {
        Bind(put, 1, key);
        Bind(put, 2, entries.at(key));
        Step(put);
        sqlite3_reset(put.get());
      }
      Run("COMMIT");
    } catch (const SqlError&) {
      sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  int Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    throw SqlError(result, sqlite3_errmsg(connection_.get()));
  }
  void Run(const char* sql) const {
    Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
  }
  Statement Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }
  void Bind(const Statement& statement, int place, const std::string& text) const {
    Check(sqlite3_bind_text64(statement.get(), place, text.data(), text.size(), SQLITE_STATIC,
                              SQLITE_UTF8));
  }
  // Answers whether there is a row.
  bool Step(const Statement& statement) const {
    return Check(sqlite3_step(statement.get())) == SQLITE_ROW;
  }
  static std::string Column(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(row.get(), column));
    return text ? std::string(text, size) : std::string();
  }
  void FoldLogOnClosing(bool fold) const {
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
  }

  // Called after each commit, with the length of the log.
  static int AfterCommit(void* checkpointer, sqlite3*, const char*, int pages) {
    auto& copier = *static_cast<Checkpointer*>(checkpointer);
    if (pages >= kLogBound && copier.CopyNow(SQLITE_CHECKPOINT_TRUNCATE)) return SQLITE_OK;
    pages >= kLongLog ? copier.Ask() : copier.Committed();
    return SQLITE_OK;
  }

  fs::path file_;
  Seconds copyWithin_;
  bool owed_ = false;  // Without a checkpointer.
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
  std::unique_ptr<Checkpointer> checkpointer_;  // Goes first, so that this connection is the last.
};

void RequireWritable(const fs::path& path) {
  if (access(path.c_str(), R_OK | W_OK) != 0 && errno != ENOENT) {
    ThrowUnusable(path, std::strerror(errno), {errno, std::generic_category()});
  }
}

// Gives the database a name that no earlier one has, and answers it.
fs::path MoveAside(const fs::path& file) {
  std::error_code error;
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  for (const char* ending : kFileEndings) {
    fs::rename(file.string() + ending, aside + ending, error);
    if (error && error != std::errc::no_such_file_or_directory) {
      ThrowUnusable(file, error.message(), error);
    }
  }
  return aside;
}

}  // namespace

StoreError::StoreError(Cause cause, fs::path path, std::string reason, std::error_code code)
    : std::runtime_error(Explain(cause, path, reason)),
      cause_(cause),
      path_(std::move(path)),
      reason_(std::move(reason)),
      code_(code) {}

// All entries are read when the store opens, so that damage shows then and reading never fails.
struct Store::State {
  State() = default;
  State(const fs::path& folder, Seconds copyWithin)
      : lock(std::in_place, folder), file(folder / kFileName), copyWithin(copyWithin) {}

  // Answers false when the file is damaged.
  bool Open() {
    try {
      database = std::make_unique<Database>(file, copyWithin);
      entries = database->Load();
      return true;
    } catch (const SqlError& error) {
      database.reset();
      if (!error.MeansDamage()) ThrowUnusable(file, error.what(), error.SystemError());
      return false;
    }
  }

  std::optional<FolderLock> lock;
  fs::path file;
  Seconds copyWithin{0};
  fs::path damagedFile;
  std::unique_ptr<Database> database;
  Entries entries;
  std::set<std::string> unflushed;
  int openBatches = 0;
  bool lastFlushFailed = false;
};

Store::Batch::Batch(Store& store) : store_(store) { ++store_.state_->openBatches; }

Store::Batch::~Batch() {
  --store_.state_->openBatches;
  store_.Flush();
}

Store::Store(const fs::path& folder, Seconds copyWithin)
    : state_(std::make_unique<State>(folder, copyWithin)) {
  RequireWritable(folder);
  for (const char* ending : kFileEndings) RequireWritable(state_->file.string() + ending);
  if (state_->Open()) return;
  state_->damagedFile = MoveAside(state_->file);
  if (!state_->Open()) ThrowUnusable(state_->file, "a new file does not read back");
}

Store::Store() : state_(std::make_unique<State>()) {}

Store::~Store() = default;

std::optional<std::string> Store::Get(std::string_view key) const {
  const auto found = state_->entries.find(key);
  if (found == state_->entries.end()) return std::nullopt;
  return found->second;
}

void Store::Set(std::string_view key, std::string_view value) {
  state_->entries[std::string(key)] = value;
  state_->unflushed.emplace(key);
}

void Store::Flush() {
  if (!state_->database || state_->openBatches > 0) return;
  state_->database->TryOwedSyncAgain();
  if (state_->unflushed.empty()) return;
  try {
    state_->database->Commit(state_->unflushed, state_->entries);
    state_->unflushed.clear();
    state_->lastFlushFailed = false;
  } catch (const SqlError& error) {
    // The keys stay unflushed: the next flush takes them along, and cannot mix new with old.
    if (!state_->lastFlushFailed) {
      std::fprintf(stderr, "Could not save to %s (%s). The previous save is kept.\n",
                   state_->file.c_str(), error.what());
    }
    state_->lastFlushFailed = true;
  }
}

bool Store::Sync() {
  if (!state_->database) return true;
  const bool owedBefore = state_->database->SyncOwed();
  if (state_->database->Sync()) return true;
  if (!state_->lastFlushFailed && !owedBefore) {
    std::fprintf(stderr, "Could not write %s to the disk. The previous save is kept.\n",
                 state_->file.c_str());
  }
  return false;
}

bool Store::LastFlushFailed() const {
  return state_->lastFlushFailed || (state_->database && state_->database->SyncOwed());
}

const fs::path& Store::DamagedFile() const { return state_->damagedFile; }

}  // namespace engine
