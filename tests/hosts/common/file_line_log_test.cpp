#include "hosts/common/file_line_log.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "hosts/common/directory_data_folder.h"

TEST(FileLineLog, KeepsTheNewestLinesWithinItsCap) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("cellvane-lines-{}", getpid());
    std::filesystem::create_directories(folder);
    FileLineLog log(folder, 8);
    for (const char* line : {"aaa", "bbb", "ccc", "ddd", "eee"}) log.Append("events", line);

    const DirectoryDataFolder files({folder});
    EXPECT_EQ(files.Read("events.old.jsonl"), "ccc\nddd\n");
    EXPECT_EQ(files.Read("events.jsonl"), "eee\n");
    std::filesystem::remove_all(folder);
}
