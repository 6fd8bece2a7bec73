#include "hosts/native/sqlite_store.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

class Statement {
public:
    Statement(sqlite3* database, const char* sql)
        : _prepared(sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr)) {}
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;

    void Bind(int index, const std::string& bytes) {
        sqlite3_bind_blob64(_statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
    }
    int Step() { return _prepared == SQLITE_OK ? sqlite3_step(_statement) : _prepared; }
    int Integer() { return sqlite3_column_int(_statement, 0); }
    std::string Bytes(int column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
        return {bytes, bytes + sqlite3_column_bytes(_statement, column)};
    }

private:
    sqlite3_stmt* _statement = nullptr;
    int _prepared;
};

/// Only damaged contents put a file out of the way. One that cannot be opened, for its permissions or a
/// read-only disk, holds a save that may be good, and so do a full disk and a busy file, which may pass.
bool IsDamaged(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

/// The system's reason, where it has one: SQLite's own may be about a file beside it.
std::string WhyNotOpened(const fs::path& file, int result) {
    if (access(file.c_str(), R_OK) != 0 || access(fs::absolute(file).parent_path().c_str(), W_OK) != 0)
        return std::strerror(errno);
    return sqlite3_errstr(result);
}

std::string SetAside(const std::string& file) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.unreadable.{}", file, number);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(file + suffix)) fs::rename(file + suffix, aside + suffix);
    }
    return aside;
}

}  // namespace

/// The system lets go of it when the process dies.
class SqliteStore::FileLock {
public:
    FileLock(const fs::path& file, bool wait) {
        fs::create_directories(fs::absolute(file).parent_path());
        _descriptor = open((file.string() + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
        if (_descriptor < 0)
            throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), std::strerror(errno)));
        if (flock(_descriptor, LOCK_EX | (wait ? 0 : LOCK_NB)) != 0 && errno == EWOULDBLOCK) {
            close(_descriptor);
            throw std::runtime_error(fmt::format("another copy is already running on {}", file.string()));
        }
    }
    ~FileLock() { close(_descriptor); }
    FileLock(const FileLock&) = delete;

private:
    int _descriptor;
};

void SqliteStore::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SqliteStore::SqliteStore(const fs::path& file, Access access, Outlasts outlasts)
    : _lock(std::make_unique<FileLock>(file, access == Access::Shared)) {
    int result = Open(file, outlasts);
    if (IsDamaged(result) && fs::exists(file)) {
        sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        _database.reset();
        Log::Error("[Storage] {} cannot be read and is kept as {}: {}", file.string(), SetAside(file),
                   sqlite3_errstr(result));
        result = Open(file, outlasts);
    }
    if (result != SQLITE_OK) {
        throw std::runtime_error(fmt::format("{} cannot be opened, and is left as it is: {}", file.string(),
                                             WhyNotOpened(file, result)));
    }
    // A shared store is locked only so that two processes do not both create it or set it aside.
    if (access == Access::Shared) _lock.reset();
}

SqliteStore::~SqliteStore() = default;

int SqliteStore::Open(const fs::path& file, Outlasts outlasts) {
    constexpr int BUSY_MILLISECONDS = 5000;
    sqlite3* database = nullptr;
    int result = sqlite3_open(fs::absolute(file).c_str(), &database);
    _database.reset(database);
    if (result != SQLITE_OK) return result;
    sqlite3_busy_timeout(database, BUSY_MILLISECONDS);
    {
        Statement check(database, "PRAGMA quick_check");
        if (result = check.Step(); result != SQLITE_ROW) return result;
        if (check.Bytes(0) != "ok") return SQLITE_CORRUPT;
    }
    for (const char* sql :
         {outlasts == Outlasts::PowerCut ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF",
          "PRAGMA journal_mode = WAL",
          "CREATE TABLE IF NOT EXISTS records (key BLOB PRIMARY KEY, value BLOB NOT NULL)"}) {
        if (result = Execute(sql); result != SQLITE_OK) return result;
    }
    return LoadIfChanged();
}

int SqliteStore::LoadIfChanged() const {
    // The version counts the writes of other processes only.
    Statement version(_database.get(), "PRAGMA data_version");
    int result = version.Step();
    if (result != SQLITE_ROW) return result;
    if (version.Integer() == _loadedVersion) return SQLITE_OK;

    Map records;
    Statement rows(_database.get(), "SELECT key, value FROM records");
    while ((result = rows.Step()) == SQLITE_ROW) records[rows.Bytes(0)] = rows.Bytes(1);
    if (result != SQLITE_DONE) return result;
    _records = std::move(records);
    _loadedVersion = version.Integer();
    return SQLITE_OK;
}

int SqliteStore::Execute(const char* sql) const {
    return sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr);
}

const MapStore::Map& SqliteStore::Contents() const {
    if (const int result = _lock ? SQLITE_OK : LoadIfChanged(); result != SQLITE_OK)
        Log::Error("[Storage] Newer records cannot be read: {}", sqlite3_errstr(result));
    return _records;
}

bool SqliteStore::Write(const Batch& batch) {
    return Update([&batch] { return batch; });
}

bool SqliteStore::Update(const std::function<Batch()>& make) {
    const auto apply = [this](const Batch::value_type& change) {
        Statement statement(_database.get(), change.second ? "REPLACE INTO records VALUES (?, ?)"
                                                           : "DELETE FROM records WHERE key = ?");
        statement.Bind(1, change.first);
        if (change.second) statement.Bind(2, *change.second);
        return statement.Step() == SQLITE_DONE;
    };
    // Taken before anything is read, so that what is read is the latest until the commit.
    if (Execute("BEGIN IMMEDIATE") != SQLITE_OK) {
        Log::Error("[Storage] {}", sqlite3_errmsg(_database.get()));
        return false;
    }
    Batch batch;
    try {
        batch = make();
    } catch (...) {
        Execute("ROLLBACK");
        throw;
    }
    if (!std::all_of(batch.begin(), batch.end(), apply) || Execute("COMMIT") != SQLITE_OK) {
        Log::Error("[Storage] {}", sqlite3_errmsg(_database.get()));
        Execute("ROLLBACK");
        return false;
    }
    Apply(batch, _records);
    return true;
}
