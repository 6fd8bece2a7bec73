#include "hosts/native/sqlite_store.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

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

TEST_F(SqliteStoreTest, AnUpdateOfASharedStoreHasNoOtherWriterBetweenItsReadAndItsWrite) {
    // Two devices count on one store at once, each reading the count and writing it one higher.
    constexpr int UPDATES = 20;
    const auto count = [this] {
        SqliteStore store = Open(SqliteStore::Access::Shared);
        for (int update = 0; update < UPDATES; ++update) {
            const bool written = store.Update([&store] {
                const int seen = std::stoi(store.Read("count").value_or("0"));
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return KeyValueStore::Batch{{"count", std::to_string(seen + 1)}};
            });
            ASSERT_TRUE(written);
        }
    };
    ASSERT_TRUE(Open().Write({}));
    std::thread other(count);
    count();
    other.join();
    EXPECT_EQ(Open().Read("count"), std::to_string(2 * UPDATES));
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

/// Runs `open` in a process of its own, as a user other than root, since root may read any file.
template <class Check>
int AsAnotherUser(Check check) {
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t NOBODY = 65534;
        if (geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SqliteStoreTest, AFileThatCannotBeOpenedIsLeftAsItIsAndOneThatCannotBeWrittenStillReads) {
    ASSERT_TRUE(Open().Write({{"key", "value"}}));
    const std::string bytes = ReadFile(file).value();
    const auto opens = [this](const char* expected) {
        try {
            return Open().Read("key") == expected;
        } catch (const std::runtime_error& error) {
            return expected == nullptr &&
                   std::string(error.what()).find("is left as it is") != std::string::npos;
        }
    };
    namespace fs = std::filesystem;
    fs::permissions(folder.path, fs::perms::all);
    fs::permissions(file.parent_path(), fs::perms::all);
    for (const char* suffix : {".lock", "-wal", "-shm"}) {
        if (fs::exists(file.string() + suffix)) fs::permissions(file.string() + suffix, fs::perms::all);
    }

    fs::permissions(file, fs::perms::none);
    EXPECT_EQ(AsAnotherUser([&] { return opens(nullptr); }), 0);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(AsAnotherUser([&] { return opens("value") && !Open().Write({{"key", "new"}}); }), 0);

    EXPECT_EQ(ReadFile(file), bytes);
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        EXPECT_THAT(entry.path().string(), testing::Not(HasSubstr("unreadable")));
}

}  // namespace
