/*
 * Checks the line log on real files: how it rolls over at its cap, and how it reports a disk that
 * takes no more. Each test works in a temporary folder named after the process, so that runs side
 * by side do not meet.
 */
#include "hosts/common/file_line_log.h"

#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "hosts/common/directory_data_folder.h"

TEST(FileLineLog, KeepsTheNewestLinesWithinItsCap) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("cellvane-lines-{}", getpid());
    std::filesystem::create_directories(folder);
    FileLineLog log(folder, 8);
    // Each line takes 4 bytes with its line break, so two fill the cap of 8. "ccc" rolls "aaa" and
    // "bbb" into the old file, and "eee" rolls "ccc" and "ddd" over them.
    for (const char* line : {"aaa", "bbb", "ccc", "ddd", "eee"}) log.Append("events", line);

    const DirectoryDataFolder files({folder});
    EXPECT_EQ(files.Read("events.old.jsonl"), "ccc\nddd\n");
    EXPECT_EQ(files.Read("events.jsonl"), "eee\n");
    std::filesystem::remove_all(folder);
}

// /dev/full takes the bytes and refuses them when they are flushed, as a full disk does.
TEST(FileLineLog, AFullDiskIsToldOnceAndNotTakenForAWrite) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("cellvane-full-{}", getpid());
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink("/dev/full", folder / "events.jsonl");
    struct : LogSink {
        void Write(LogLevel level, std::string_view line) override {
            if (level == LogLevel::Error) errors.emplace_back(line);
        }
        std::vector<std::string> errors;
    } sink;
    Runtime runtime;
    // The sink must be in place before the first append, or the error would not reach it. It is
    // declared ahead of the runtime and so outlives it.
    runtime.Provide<LogSink>(sink);

    FileLineLog log(folder, 1 << 20);
    log.Append("events", "aaa");
    log.Append("events", "bbb");
    EXPECT_THAT(sink.errors, testing::ElementsAre(testing::HasSubstr("cannot be written")));
    std::filesystem::remove_all(folder);
}
