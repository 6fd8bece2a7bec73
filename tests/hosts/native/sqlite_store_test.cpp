#include "hosts/native/sqlite_store.h"

#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "hosts/common/directory_data_folder.h"
#include "support/temporary_folder.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class SqliteStoreTest : public testing::Test {
protected:
    SqliteStore Open(SqliteStore::Access access = SqliteStore::Access::Exclusive) {
        return {file, access, SqliteStore::Outlasts::Process};
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder.path / "new folder" / "save.db";
};

TEST_F(SqliteStoreTest, KeepsAnyBytesFromOneOpeningToTheNext) {
    const std::string bytes("a\0'\xff", 4);
    ASSERT_TRUE(Open().Write({{"'; --", bytes}, {"empty", ""}, {"gone", "soon"}}));
    ASSERT_TRUE(Open().Write({{"gone", std::nullopt}}));

    const SqliteStore store = Open();
    EXPECT_EQ(store.Read("'; --"), bytes);
    EXPECT_EQ(store.Read("empty"), "");
    EXPECT_EQ(store.Read("gone"), std::nullopt);
}

TEST_F(SqliteStoreTest, ASecondCopyIsRefusedUnlessTheStoreIsShared) {
    {
        const SqliteStore first = Open();
        EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    const SqliteStore reader = Open(SqliteStore::Access::Shared);
    EXPECT_EQ(reader.Read("key"), std::nullopt);
    ASSERT_TRUE(Open(SqliteStore::Access::Shared).Write({{"key", "value"}}));
    EXPECT_EQ(reader.Read("key"), "value");
}

TEST_F(SqliteStoreTest, EveryUnreadableFileIsKeptAside) {
    ASSERT_TRUE(Open().Write({{"key", std::string(20'000, 'x')}}));
    const std::string damaged[] = {ReadFile(file)->substr(0, 9000), std::string(500, '?')};
    for (const std::string& bytes : damaged) {
        std::ofstream(file, std::ios::binary) << bytes;
        SqliteStore store = Open();
        EXPECT_EQ(store.Read("key"), std::nullopt);
        EXPECT_TRUE(store.Write({{"key", "new"}}));
    }
    EXPECT_EQ(ReadFile(file.string() + ".unreadable.1"), damaged[0]);
    EXPECT_EQ(ReadFile(file.string() + ".unreadable.2"), damaged[1]);
}

TEST_F(SqliteStoreTest, ABatchIsWholeOrAbsentWhenTheDiskFillsOrTheProcessDies) {
    ASSERT_TRUE(Open().Write({{"a", "old"}, {"b", "old"}}));
    // Passing the limit fails the write where its signal is ignored, and otherwise kills the writer.
    for (const auto onFullDisk : {SIG_IGN, +[](int) { raise(SIGKILL); }}) {
        const pid_t child = fork();
        if (child == 0) {
            SqliteStore store = Open();
            const rlimit limit{100'000, 100'000};
            std::signal(SIGXFSZ, onFullDisk);
            setrlimit(RLIMIT_FSIZE, &limit);
            const bool written = store.Write({{"a", "new"}, {"b", std::string(1'000'000, 'x')}});
            _exit(!written && store.Read("a") == "old" ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, onFullDisk == SIG_IGN ? 0 : SIGKILL);
        EXPECT_EQ(Open().Read("a"), "old");
        EXPECT_EQ(Open().Read("b"), "old");
    }
}

}  // namespace
