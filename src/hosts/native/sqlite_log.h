#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

/// SQLite's write-ahead log beside a database, as it lies on the disk. SQLite reads a log up to its first
/// frame that does not check out and takes the rest for lost, and drops the log beside an empty database:
/// either way a save would open older or empty, with no word. This tells those cases.
namespace SqliteLog {

/// A log no longer than this holds no frame.
inline constexpr size_t HEADER_BYTES = 32;

/// Why the log beside `database` cannot be used whole, or nothing when it can (or there is none).
/// `committedFrames` is how many frames the log held at its last commit, where the writer noted it, or 0.
/// Call it only while no other process writes the database.
std::optional<std::string> Fault(const std::filesystem::path& database, uint64_t committedFrames = 0);

}  // namespace SqliteLog
