#include "hosts/native/sqlite_log.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The log's layout, as SQLite documents it: a header, then frames of a header and a page each.
constexpr size_t FRAME_HEADER_BYTES = 24;
constexpr uint32_t MAGIC = 0x377f0682;

uint32_t BigEndian(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

/// SQLite's running checksum, over words in the byte order that the log's magic number names.
struct Checksum {
    void Add(std::span<const uint8_t> bytes) {
        for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            first += Word(bytes, at) + second;
            second += Word(bytes, at + 4) + first;
        }
    }
    uint32_t Word(std::span<const uint8_t> bytes, size_t at) const {
        const uint32_t word = BigEndian(bytes, at);
        return bigEndian ? word : __builtin_bswap32(word);
    }
    bool Matches(std::span<const uint8_t> bytes, size_t at) const {
        return BigEndian(bytes, at) == first && BigEndian(bytes, at + 4) == second;
    }

    bool bigEndian = true;
    uint32_t first = 0;
    uint32_t second = 0;
};

std::optional<std::vector<uint8_t>> ReadAll(const fs::path& file) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(file.c_str(), "rb"),
                                                                    &std::fclose);
    if (!stream) return std::nullopt;
    std::vector<uint8_t> bytes;
    std::array<uint8_t, 16384> block{};
    while (const size_t read = std::fread(block.data(), 1, block.size(), stream.get()))
        bytes.insert(bytes.end(), block.begin(), block.begin() + static_cast<ptrdiff_t>(read));
    if (std::ferror(stream.get())) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<uint64_t> SqliteLog::Generation(const fs::path& database) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(
        std::fopen((database.string() + "-wal").c_str(), "rb"), &std::fclose);
    std::array<uint8_t, HEADER_BYTES> header{};
    if (!stream || std::fread(header.data(), 1, header.size(), stream.get()) != header.size())
        return std::nullopt;
    return uint64_t{BigEndian(header, 16)} << 32 | BigEndian(header, 20);
}

std::optional<SqliteLog::Fault> SqliteLog::Check(const fs::path& database, std::optional<Note> note) {
    std::error_code error;
    const fs::path log = database.string() + "-wal";
    const uintmax_t logSize = fs::file_size(log, error);
    // Another program may have folded the log into the file and deleted it, as SQLite does when it closes.
    if (error || logSize == 0) return std::nullopt;
    const uintmax_t databaseSize = fs::file_size(database, error);
    if ((error || databaseSize == 0) && logSize > HEADER_BYTES)
        return Fault{"the database is empty beside its log", true};
    // What cannot be read now is left to SQLite, which tells it as it opens.
    const std::optional<std::vector<uint8_t>> bytes = ReadAll(log);
    if (!bytes) return std::nullopt;
    const std::span<const uint8_t> all(*bytes);
    // SQLite writes the header whole, with the first frame.
    if (all.size() < HEADER_BYTES) return Fault{"the log is cut in its header"};

    Checksum sum{.bigEndian = (BigEndian(all, 0) & 1) != 0};
    const uint32_t pageSize = BigEndian(all, 8) == 1 ? 65536 : BigEndian(all, 8);
    sum.Add(all.first(HEADER_BYTES - 8));
    if ((BigEndian(all, 0) & ~1U) != MAGIC || pageSize < 512 || pageSize > 65536 ||
        (pageSize & (pageSize - 1)) != 0 || !sum.Matches(all, HEADER_BYTES - 8))
        return Fault{"the log's header is damaged"};

    // The frames of this generation of the log carry its salts. Those of an older one may follow, which
    // SQLite no longer reads. A power cut may leave a frame torn in the one write that it stopped, whose
    // commit may have reached the disk before it; more commits after a frame that does not check out are a
    // log damaged.
    const auto salts = all.subspan(16, 8);
    const size_t frameBytes = FRAME_HEADER_BYTES + pageSize;
    bool broken = false;
    int commitsAfterBreak = 0;
    uint64_t frames = 0;
    uint64_t framesCommitted = 0;
    // A write that the disk stopped halfway leaves a part of a frame, which SQLite never took up.
    for (size_t at = HEADER_BYTES; all.size() - at >= frameBytes; at += frameBytes) {
        const auto frame = all.subspan(at, frameBytes);
        if (!std::equal(salts.begin(), salts.end(), frame.begin() + 8)) {
            if (!broken) break;
        } else if (broken) {
            if (BigEndian(frame, 4) != 0 && ++commitsAfterBreak > 1)
                return Fault{"a frame of the log is damaged"};
        } else {
            sum.Add(frame.first(8));
            sum.Add(frame.subspan(FRAME_HEADER_BYTES));
            broken = !sum.Matches(frame, 16);
            ++frames;
            if (!broken && BigEndian(frame, 4) != 0) framesCommitted = frames;
        }
    }
    const uint64_t generation = uint64_t{BigEndian(all, 16)} << 32 | BigEndian(all, 20);
    if (note && note->generation == generation && framesCommitted < note->frames)
        return Fault{"the log is cut short"};
    return std::nullopt;
}
