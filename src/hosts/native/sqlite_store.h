#pragma once

#include <filesystem>
#include <memory>

#include "hosts/common/map_store.h"

struct sqlite3;

/// A store in an SQLite file. All of it is read when it is opened, and a file that cannot be read is then set
/// aside under another name.
class SqliteStore : public MapStore {
public:
    enum class Access {
        Exclusive,  ///< one process at a time
        Shared      ///< each process sees the others' writes
    };
    /// What a write outlasts once it has been answered.
    enum class Outlasts { PowerCut, Process };

    /// Throws when another process holds an exclusive store, or no file can be made.
    SqliteStore(const std::filesystem::path& file, Access access, Outlasts outlasts);
    ~SqliteStore() override;

    bool Write(const Batch& batch) override;
    bool Update(const std::function<Batch()>& make) override;

private:
    class FileLock;
    struct Close {
        void operator()(sqlite3* database) const;
    };

    const Map& Contents() const override;

    /// These answer with SQLite's result code.
    int Open(const std::filesystem::path& file, Outlasts outlasts);
    int LoadIfChanged() const;
    int Execute(const char* sql) const;

    std::unique_ptr<FileLock> _lock;
    std::unique_ptr<sqlite3, Close> _database;
    mutable Map _records;
    mutable int _loadedVersion = -1;
};
