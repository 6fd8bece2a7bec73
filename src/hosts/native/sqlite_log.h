#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

/// SQLite's write-ahead log beside a database, as it lies on the disk. SQLite recovers by itself: it reads
/// the file and the log's whole commits up to its first frame that does not check out, and takes the rest for
/// a commit that never finished. That is all that was stored, unless the log was damaged; this tells the
/// cases in which it was, and those in which SQLite would drop the log beside an empty database.
namespace SqliteLog {

/// A log no longer than this holds no frame.
inline constexpr size_t HEADER_BYTES = 32;

/// The salts in the log's header, which SQLite draws anew each time it starts the log again: two logs with
/// the same salts are one log at two moments, of which the later can only be longer. Nothing without a
/// header.
std::optional<uint64_t> Generation(const std::filesystem::path& database);

/// What the writer noted of the log at its last commit.
struct Note {
    uint64_t frames = 0;
    uint64_t generation = 0;
};

/// Why the log beside `database` cannot be used whole.
struct Fault {
    std::string why;
    /// Even the database cannot be read with it; otherwise SQLite reads the database and a part of the log.
    bool costsAll = false;
};

/// Why the log beside `database` cannot be used whole, or nothing when it can (or there is none). A note
/// judges only the log of its own generation, which it can never be ahead of once the log was synced before
/// it: one of another generation, or a log folded away, say nothing of its frames. Call it only while no
/// other process writes the database.
std::optional<Fault> Check(const std::filesystem::path& database, std::optional<Note> note = std::nullopt);

}  // namespace SqliteLog
