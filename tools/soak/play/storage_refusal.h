#pragma once

#include <filesystem>
#include <memory>

struct sqlite3;

/// Makes the save file refuse the game's writes, as a full disk would: another program adds triggers to it
/// that fail every change of the game's records. It also tells whether the file or its folder may not be
/// written, and whether the disk is full.
class StorageRefusal {
public:
    explicit StorageRefusal(std::filesystem::path file);
    ~StorageRefusal();
    StorageRefusal(const StorageRefusal&) = delete;

    void Refuse();
    void Allow();
    bool IsRefusing() const;

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    /// Opened at each need, once the game has made the file; null while it cannot be. It is closed after
    /// each use: SQLite shares a file's index between the connections of a process, and one opened while
    /// the disk was read-only would keep the game's from writing.
    sqlite3* Database() const;
    void Execute(const char* sql) const;

    std::filesystem::path _file;
    mutable std::unique_ptr<sqlite3, Close> _database;
};
