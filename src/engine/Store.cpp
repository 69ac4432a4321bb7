#include "engine/Store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::string, std::string, std::less<>>;

constexpr auto kFileName = "save.db";
// SQLite keeps a database in up to four files, which only make sense together. The main one comes
// last, so that a move that is cut short is taken up again at the next start.
constexpr std::array kFileEndings{"-wal", "-shm", "-journal", ""};
// A log this long is copied into the main file. After each copy the log starts again, and the
// commit that starts it syncs the log's header, in the frame: a long log makes that rare.
constexpr int kLongLog = 1000;  // Pages.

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

// Copies the write-ahead log into the main file on a thread of its own, which waits for the disk
// there. So a commit only adds to the log, which the system writes out in its own time: a kill
// keeps it, and a power cut can only take the file back to an earlier commit, whole.
class Checkpointer {
 public:
  // Answers null if the file cannot be opened a second time.
  static std::unique_ptr<Checkpointer> Open(const fs::path& file) {
    sqlite3* opened = nullptr;
    // A connection finds the log when it first reads.
    if (sqlite3_open(fs::absolute(file).c_str(), &opened) != SQLITE_OK ||
        sqlite3_exec(opened, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
      sqlite3_close(opened);
      return nullptr;
    }
    return std::unique_ptr<Checkpointer>(new Checkpointer(opened));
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

  // Returns at once.
  void Ask() {
    {
      const std::lock_guard lock(mutex_);
      asked_ = true;
    }
    wake_.notify_one();
  }

  // On the caller's thread: what was committed is on the disk when it returns.
  void CopyNow() {
    const std::lock_guard copying(copying_);
    sqlite3_wal_checkpoint_v2(connection_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  }

 private:
  explicit Checkpointer(sqlite3* connection)
      : connection_(connection), thread_([this] { Serve(); }) {}

  void Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return asked_ || stopping_; });
      if (stopping_) return;
      asked_ = false;
      lock.unlock();
      CopyNow();  // A copy that fails, for a full disk say, is tried again after the next commit.
      lock.lock();
    }
  }

  sqlite3* connection_;
  std::mutex copying_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool asked_ = false;
  bool stopping_ = false;
  std::thread thread_;  // Last, as it uses the rest.
};

// The file behind the store. Every operation throws `SqlError`.
class Database {
 public:
  explicit Database(const fs::path& file) : file_(file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(fs::absolute(file).c_str(), &opened);
    connection_.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, 200);
  }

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
    Run("DELETE FROM store WHERE false");  // Fails if the file takes no writes.
    FoldLogOnClosing(true);  // The last connection to close copies the log in, on the way out.
    checkpointer_ = Checkpointer::Open(file_);
    if (checkpointer_) {
      sqlite3_wal_hook(connection_.get(), AskForCopy, checkpointer_.get());
    } else {
      sqlite3_wal_autocheckpoint(connection_.get(), kLongLog);
    }
    return entries;
  }

  // Waits until every commit is on the disk.
  void Sync() {
    if (checkpointer_) return checkpointer_->CopyNow();
    sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                              nullptr);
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

  static int AskForCopy(void* checkpointer, sqlite3*, const char*, int pages) {
    if (pages >= kLongLog) static_cast<Checkpointer*>(checkpointer)->Ask();
    return SQLITE_OK;
  }

  fs::path file_;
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
  explicit State(const fs::path& folder) : lock(std::in_place, folder), file(folder / kFileName) {}

  // Answers false when the file is damaged.
  bool Open() {
    try {
      database = std::make_unique<Database>(file);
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

Store::Store(const fs::path& folder) : state_(std::make_unique<State>(folder)) {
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
  if (!state_->database || state_->openBatches > 0 || state_->unflushed.empty()) return;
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

void Store::Sync() {
  if (state_->database) state_->database->Sync();
}

bool Store::LastFlushFailed() const { return state_->lastFlushFailed; }

const fs::path& Store::DamagedFile() const { return state_->damagedFile; }

}  // namespace engine
