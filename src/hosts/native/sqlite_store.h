#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "hosts/common/map_store.h"

struct sqlite3;

/// A store in an SQLite file. All of it is read when it is opened, as SQLite recovers it: the file and the
/// whole commits of its log. A file that cannot be read is then set aside under another name. One whose log
/// was damaged reads what SQLite reads of it, and a copy of both, as they were found, is kept under another
/// name first. One that reads, but that a full or read-only disk keeps from being written, opens for reading,
/// and each write tries it again.
class SqliteStore : public MapStore {
public:
    enum class Access {
        Exclusive,  ///< one process at a time
        Shared      ///< each process sees the others' writes
    };
    /// What a write outlasts once it has been answered.
    enum class Outlasts { PowerCut, Process };

    /// Throws when another process holds an exclusive store, or it cannot be read.
    SqliteStore(const std::filesystem::path& file, Access access, Outlasts outlasts);
    ~SqliteStore() override;

    bool Write(const Batch& batch) override;
    bool Update(const std::function<Batch()>& make) override;
    /// Folds the log into the file, so that the file alone holds all that was written.
    void Settle() override;

    /// Where the file was set aside as it was opened, since it could not be read, or a copy of it was kept
    /// since its log was damaged.
    const std::optional<std::filesystem::path>& KeptAside() const { return _keptAside; }
    /// Whether what was kept aside is the copy of a damaged log's file, which the store reads but for its
    /// last changes.
    bool LostOnlyTheLastChanges() const { return _lostOnlyTheLastChanges; }

    /// How many writes may pass between two settlings.
    static constexpr int SETTLE_AFTER_WRITES = 200;

private:
    class FileLock;
    struct Close {
        void operator()(sqlite3* database) const;
    };
    /// How the file is opened: as any other or, when the disk refuses, so that it can still be read. SQLite
    /// keeps the log's index in a file beside it, which a full or read-only disk may not let be made: it can
    /// be kept in memory instead, and a file with no log can be read as it stands.
    enum class Mode { Writable, Readable, ReadableInMemory, ReadableAsItStands };

    const Map& Contents() const override;

    /// These answer with SQLite's result code.
    int Open(Mode mode);
    int OpenToRead();
    int Prepare();
    void CloseDatabase();
    /// SQLite's hook after each commit, with the frames in the log.
    static int OnCommitted(void* store, sqlite3* database, const char* name, int frames);
    int LoadIfChanged() const;
    int Execute(const char* sql) const;
    /// Answers whether the store can now be written.
    bool Reopen();
    /// Copies the file and its damaged log aside, and answers whether it could.
    bool KeepLogAsFound();
    std::string WhyNotOpened(int result) const;

    std::filesystem::path _file;
    Outlasts _outlasts;
    std::unique_ptr<FileLock> _lock;
    std::unique_ptr<sqlite3, Close> _database;
    mutable Map _records;
    mutable int _loadedVersion = -1;
    /// Opened for reading only, or without all that a write needs.
    bool _refused = false;
    bool _hasTable = false;
    /// Whether the lock notes the log's frames at each commit, which only one process may write.
    bool _notesFrames = false;
    /// As the file was found when the store was made, before SQLite read it.
    bool _wasSaved = false;
    bool _logWasWritten = false;
    int _writesSinceSettled = 0;
    /// Why the file cannot be trusted, where SQLite would read it without a word.
    std::optional<std::string> _damage;
    /// Why the log was found damaged, until a copy of it is kept.
    std::optional<std::string> _logToKeep;
    std::optional<std::filesystem::path> _keptAside;
    bool _lostOnlyTheLastChanges = false;
};
