#include "hosts/native/sqlite_store.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/set_aside.h"
#include "hosts/native/sqlite_log.h"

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

/// Only damaged contents put a file out of the way. One that cannot be read, for its permissions, holds a
/// save that may be good, and so does a busy file.
bool IsDamaged(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

/// The system's reason, in the player's terms where the disk is to blame.
std::string Reason(int error) {
    if (error == ENOSPC || error == EDQUOT) return "the disk is full";
    if (error == EROFS) return "the disk is read-only";
    return std::strerror(error);
}

/// The file's address for SQLite, read as a file that nothing changes.
std::string UnchangingUri(const fs::path& file) {
    std::string uri = "file:";
    for (const char letter : fs::absolute(file).string()) {
        if (std::isalnum(static_cast<unsigned char>(letter)) || std::strchr("/._-~", letter)) {
            uri += letter;
        } else {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return uri + "?immutable=1";
}

fs::path KeepAside(const fs::path& file) {
    const std::string aside = SetAside::NameFor(
        file.string(), [](const std::string& name) { return fs::exists(name) || fs::exists(name + "-wal"); });
    try {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
        }
    } catch (const fs::filesystem_error& error) {
        throw std::runtime_error(fmt::format("{} cannot be read, nor kept aside: {}", file.string(),
                                             Reason(error.code().value())));
    }
    return aside;
}

/// Copies the file and its log as they are to `aside`, so that the copies outlast a power cut before the
/// originals are written to again. A copy that cannot be made whole is removed.
bool CopyWithLog(const fs::path& file, const std::string& aside) {
    const auto sync = [](const fs::path& path) {
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
        if (descriptor >= 0) close(descriptor);
        return synced;
    };
    for (const char* suffix : {"", "-wal"}) {
        std::error_code error;
        if (!fs::copy_file(file.string() + suffix, aside + suffix, error) || !sync(aside + suffix)) {
            Log::Error("[Storage] {} cannot be copied: {}", file.string() + suffix,
                       error ? Reason(error.value()) : std::strerror(errno));
            fs::remove(aside, error);
            fs::remove(aside + "-wal", error);
            return false;
        }
    }
    // A folder that cannot be synced holds the copies all the same.
    sync(fs::absolute(file).parent_path());
    return true;
}

}  // namespace

/// The system lets go of it when the process dies.
class SqliteStore::FileLock {
public:
    FileLock(const fs::path& file, bool wait) : _name(file.string() + ".lock") {
        std::error_code error;
        fs::create_directories(fs::absolute(file).parent_path(), error);
        _descriptor = open(_name.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
        if (_descriptor < 0) {
            throw std::runtime_error(
                fmt::format("cannot write {}: {}", file.string(), Reason(error ? error.value() : errno)));
        }
        if (flock(_descriptor, LOCK_EX | (wait ? 0 : LOCK_NB)) != 0 && errno == EWOULDBLOCK) {
            close(_descriptor);
            throw std::runtime_error(fmt::format("another copy is already running on {}", file.string()));
        }
    }
    ~FileLock() {
        if (_notes >= 0) close(_notes);
        close(_descriptor);
    }
    FileLock(const FileLock&) = delete;

    /// What the writer noted of the log at its last commit, if anything.
    std::optional<SqliteLog::Note> Note() const {
        std::array<uint64_t, 3> note{};
        if (pread(_descriptor, note.data(), sizeof note, 0) != sizeof note || note[1] == 0)
            return std::nullopt;
        return SqliteLog::Note{note[1], note[2]};
    }
    /// Notes the frames of the log's generation after a commit, or 0 before the log may be folded into the
    /// file. It is not synced: it says something only of its own generation of the log, which the commit has
    /// synced before it. Its first eight bytes stay 0, which is all that earlier builds read, as "not known".
    /// Answers whether it was written.
    bool NoteCommittedFrames(uint64_t frames, uint64_t generation = 0) {
        // Opened at the first need, since the disk may have been read-only when the store was opened.
        if (_notes < 0) _notes = open(_name.c_str(), O_WRONLY | O_CLOEXEC);
        const std::array<uint64_t, 3> note{0, frames, generation};
        return _notes >= 0 && pwrite(_notes, note.data(), sizeof note, 0) == sizeof note;
    }

private:
    std::string _name;
    int _descriptor;
    int _notes = -1;
};

void SqliteStore::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SqliteStore::SqliteStore(const fs::path& file, Access access, Outlasts outlasts)
    : _file(file), _outlasts(outlasts), _lock(std::make_unique<FileLock>(file, access == Access::Shared)) {
    // Others may be writing a shared log as it is looked at.
    _notesFrames = access == Access::Exclusive;
    if (const auto fault = _notesFrames ? SqliteLog::Check(file, _lock->Note()) : std::nullopt) {
        (fault->costsAll ? _damage : _logToKeep) = fault->why;
    }
    std::error_code error;
    _wasSaved = fs::file_size(file, error) > 0 && !error;
    _logWasWritten =
        _wasSaved && fs::file_size(file.string() + "-wal", error) > SqliteLog::HEADER_BYTES && !error;
    int result = _damage ? SQLITE_CORRUPT : Open(Mode::Writable);
    if (IsDamaged(result) && (_damage || fs::exists(file))) {
        const std::string why = _damage.value_or(sqlite3_errstr(result));
        if (_database) sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        _database.reset();
        _keptAside = KeepAside(file);
        _logToKeep.reset();
        if (_notesFrames) _lock->NoteCommittedFrames(0);
        _wasSaved = _logWasWritten = false;
        Log::Error("[Storage] {} cannot be read and is kept as {}: {}", file.string(), _keptAside->string(),
                   why);
        result = Open(Mode::Writable);
    }
    if (result == SQLITE_OK && _logToKeep && !KeepLogAsFound()) {
        Log::Error("[Storage] {} is read, but cannot be written until its log is kept", file.string());
    } else if (result != SQLITE_OK) {
        const std::string why = WhyNotOpened(result);
        if (OpenToRead() != SQLITE_OK)
            throw std::runtime_error(
                fmt::format("{} cannot be opened, and is left as it is: {}", file.string(), why));
        Log::Error("[Storage] {} is read, but cannot be written for now: {}", file.string(), why);
    }
    _wasSaved = _logWasWritten = false;
    // A shared store is locked only so that two processes do not both create it or set it aside.
    if (access == Access::Shared) _lock.reset();
}

bool SqliteStore::KeepLogAsFound() {
    const std::string aside = SetAside::NameFor(_file.string(), [](const std::string& name) {
        return fs::exists(name) || fs::exists(name + "-wal");
    });
    if (!CopyWithLog(_file, aside)) {
        // Nothing may write over the log until it is kept: the store reads, and each write tries again.
        _refused = true;
        return false;
    }
    Log::Error(
        "[Storage] {} is read as SQLite recovers it, and its last changes may be missing; it is kept "
        "as it was found as {}: {}",
        _file.string(), aside, *_logToKeep);
    _keptAside = aside;
    _lostOnlyTheLastChanges = true;
    _logToKeep.reset();
    // The host tells what was kept as the store opened; a copy made later, once the disk takes it, is told
    // here.
    if (Runtime::Exists()) SetAside::Tell({SetAside::Loss::LastChanges});
    return true;
}

SqliteStore::~SqliteStore() {
    CloseDatabase();
}

void SqliteStore::CloseDatabase() {
    // Closing may fold the log into the file, and shorten it, which the note must not outrun, and which must
    // wait for a damaged log to be kept as it was found.
    if (_database && (_logToKeep || (_notesFrames && !_lock->NoteCommittedFrames(0))))
        sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    _database.reset();
}

int SqliteStore::Open(Mode mode) {
    constexpr int BUSY_MILLISECONDS = 5000;
    _refused = mode != Mode::Writable;
    CloseDatabase();
    sqlite3* database = nullptr;
    int result = mode == Mode::ReadableAsItStands
                     ? sqlite3_open_v2(UnchangingUri(_file).c_str(), &database,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                     : sqlite3_open(fs::absolute(_file).c_str(), &database);
    _database.reset(database);
    if (result != SQLITE_OK) return result;
    sqlite3_busy_timeout(database, BUSY_MILLISECONDS);
    if (mode == Mode::ReadableInMemory && (result = Execute("PRAGMA locking_mode = EXCLUSIVE")) != SQLITE_OK)
        return result;
    {
        Statement check(database, "PRAGMA quick_check");
        if (result = check.Step(); result != SQLITE_ROW) return result;
        if (check.Bytes(0) != "ok") return SQLITE_CORRUPT;
    }
    {
        Statement table(database,
                        "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'records'");
        if (result = table.Step(); result != SQLITE_ROW) return result;
        _hasTable = table.Integer() > 0;
    }
    // The table is made before anything else is written, so a file without it has lost what it held.
    if (_wasSaved && !_hasTable) {
        _damage = "the file holds no table";
        return SQLITE_CORRUPT;
    }
    if (mode == Mode::Writable) {
        if (result = Prepare(); result != SQLITE_OK) return result;
        if (sqlite3_db_readonly(database, "main") == 1) return SQLITE_READONLY;
        // The log's index may have been opened for reading only, by a connection of this process that is
        // still open: only a write tells.
        if (result = Execute("BEGIN IMMEDIATE"); result != SQLITE_OK) return result;
        Execute("ROLLBACK");
        // This takes the place of SQLite's own folding of the log, which Settle() does.
        if (_notesFrames) sqlite3_wal_hook(database, &SqliteStore::OnCommitted, this);
    }
    if (result = _hasTable ? LoadIfChanged() : SQLITE_OK; result != SQLITE_OK) return result;
    // The game writes records from its first start on, and never removes them all.
    if (_logWasWritten && _records.empty()) {
        _damage = "the file opens empty beside its log";
        return SQLITE_CORRUPT;
    }
    return SQLITE_OK;
}

int SqliteStore::OnCommitted(void* store, sqlite3* /*database*/, const char* /*name*/, int frames) {
    auto& self = *static_cast<SqliteStore*>(store);
    // The commit has synced the log, header and all, before this reads it.
    if (const std::optional<uint64_t> generation = SqliteLog::Generation(self._file))
        self._lock->NoteCommittedFrames(frames, *generation);
    return SQLITE_OK;
}

int SqliteStore::Prepare() {
    for (const char* sql :
         {_outlasts == Outlasts::PowerCut ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF",
          "CREATE TABLE IF NOT EXISTS records (key BLOB PRIMARY KEY, value BLOB NOT NULL)",
          "PRAGMA journal_mode = WAL"}) {
        if (const int result = Execute(sql); result != SQLITE_OK) return result;
    }
    _hasTable = true;
    return SQLITE_OK;
}

int SqliteStore::OpenToRead() {
    int result = Open(Mode::Readable);
    if (result != SQLITE_OK) result = Open(Mode::ReadableInMemory);
    // Read as it stands, a file would leave its log out.
    std::error_code error;
    const uintmax_t logSize = fs::file_size(_file.string() + "-wal", error);
    if (result != SQLITE_OK && (error || logSize == 0)) result = Open(Mode::ReadableAsItStands);
    return result;
}

bool SqliteStore::Reopen() {
    if (Open(Mode::Writable) == SQLITE_OK && (!_logToKeep || KeepLogAsFound())) return true;
    OpenToRead();
    return false;
}

std::string SqliteStore::WhyNotOpened(int result) const {
    // SQLite refuses a path beyond its limit, its journal's name included, with an unrelated reason.
    const fs::path folder = fs::absolute(_file).parent_path();
    const size_t beside = std::strlen("/-journal") + _file.filename().string().size();
    if (const sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
        system && folder.string().size() + beside > static_cast<size_t>(system->mxPathname)) {
        return fmt::format("the path of its folder is too long: {} characters, where SQLite takes {}",
                           folder.string().size(), static_cast<size_t>(system->mxPathname) - beside);
    }
    // The system's reason, where it has one: SQLite's own may be about a file beside it.
    if (access(_file.c_str(), R_OK) != 0 || access(fs::absolute(_file).parent_path().c_str(), W_OK) != 0)
        return Reason(errno);
    if (const int error = sqlite3_system_errno(_database.get()); error != 0) return Reason(error);
    if ((result & 0xff) == SQLITE_FULL) return Reason(ENOSPC);
    return sqlite3_errstr(result);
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
    // A disk that refused may take writes again: as it fills and empties, or once it is mounted for writing.
    if (_refused && !Reopen()) return false;
    const auto apply = [this](const Batch::value_type& change) {
        Statement statement(_database.get(), change.second ? "REPLACE INTO records VALUES (?, ?)"
                                                           : "DELETE FROM records WHERE key = ?");
        statement.Bind(1, change.first);
        if (change.second) statement.Bind(2, *change.second);
        return statement.Step() == SQLITE_DONE;
    };
    const auto fail = [this] {
        Log::Error("[Storage] {}", sqlite3_errmsg(_database.get()));
        // A disk mounted read-only in the meantime is opened again at the next try.
        _refused = (sqlite3_errcode(_database.get()) & 0xff) == SQLITE_READONLY;
        Execute("ROLLBACK");
        return false;
    };
    // Taken before anything is read, so that what is read is the latest until the commit.
    if (Execute("BEGIN IMMEDIATE") != SQLITE_OK) return fail();
    Batch batch;
    try {
        batch = make();
    } catch (...) {
        Execute("ROLLBACK");
        throw;
    }
    if (!std::all_of(batch.begin(), batch.end(), apply) || Execute("COMMIT") != SQLITE_OK) return fail();
    Apply(batch, _records);
    if (++_writesSinceSettled >= SETTLE_AFTER_WRITES) Settle();
    return true;
}

void SqliteStore::Settle() {
    _writesSinceSettled = 0;
    if (_refused || (_notesFrames && !_lock->NoteCommittedFrames(0))) return;
    // Where others may be reading, it folds what they no longer need, and leaves the log as long as it is.
    const int result = sqlite3_wal_checkpoint_v2(
        _database.get(), nullptr, _lock ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_PASSIVE, nullptr,
        nullptr);
    if (result != SQLITE_OK)
        Log::Warning("[Storage] The log of {} stays beside it: {}", _file.string(), sqlite3_errstr(result));
}
