#include "soak/play/storage_refusal.h"

#include <cstdint>
#include <string>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

constexpr int BUSY_MILLISECONDS = 5000;
constexpr const char* SERVICES_PREFIX = "service/";

}  // namespace

StorageRefusal::StorageRefusal(std::filesystem::path file) : _file(std::move(file)) {}

StorageRefusal::~StorageRefusal() = default;

void StorageRefusal::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void StorageRefusal::Refuse() {
    // The local services stand in for a phone's, which keep their records elsewhere.
    for (const auto& [change, row] :
         {std::pair("INSERT", "NEW"), std::pair("UPDATE", "NEW"), std::pair("DELETE", "OLD")}) {
        const std::string sql = fmt::format(
            "CREATE TRIGGER IF NOT EXISTS refuse_{0} BEFORE {0} ON records "
            "WHEN CAST({1}.key AS TEXT) NOT LIKE '{2}%' "
            "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END",
            change, row, SERVICES_PREFIX);
        Execute(sql.c_str());
    }
}

void StorageRefusal::Allow() {
    for (const char* change : {"INSERT", "UPDATE", "DELETE"})
        Execute(fmt::format("DROP TRIGGER IF EXISTS refuse_{}", change).c_str());
}

bool StorageRefusal::IsRefusing() const {
    if (access(_file.parent_path().c_str(), W_OK) != 0 || access(_file.c_str(), W_OK) != 0) return true;
    // A disk with no room for a page of the log.
    constexpr uint64_t ROOM = 64 * 1024;
    struct statvfs disk {};
    if (statvfs(_file.parent_path().c_str(), &disk) == 0 && uint64_t{disk.f_bavail} * disk.f_frsize < ROOM)
        return true;
    if (!Database()) return true;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(Database(), "SELECT count(*) FROM sqlite_master WHERE type = 'trigger'", -1,
                       &statement, nullptr);
    const bool hasTriggers = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 0) > 0;
    sqlite3_finalize(statement);
    _database.reset();
    return hasTriggers;
}

sqlite3* StorageRefusal::Database() const {
    if (!_database) {
        sqlite3* database = nullptr;
        const int result = sqlite3_open_v2(_file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
        _database.reset(database);
        if (result != SQLITE_OK) {
            _database.reset();
            return nullptr;
        }
        sqlite3_busy_timeout(database, BUSY_MILLISECONDS);
        // The game folds its own log, and notes how far it reaches; a phone has no second writer that would
        // fold it, or start it anew, behind the game's back.
        sqlite3_exec(database, "PRAGMA wal_autocheckpoint = 0", nullptr, nullptr, nullptr);
        sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    return _database.get();
}

void StorageRefusal::Execute(const char* sql) const {
    // A file that cannot be written keeps the triggers that it has, which IsRefusing() tells.
    if (Database()) sqlite3_exec(Database(), sql, nullptr, nullptr, nullptr);
    _database.reset();
}
