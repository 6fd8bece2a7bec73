#include "soak/play/storage_refusal.h"

#include <string>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "hosts/native/sqlite_store.h"
#include "support/temporary_folder.h"

namespace {

TEST(StorageRefusalTest, RefusingLeavesTheGamesLogAsTheGameNotedIt) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "save.db";
    // The game's log has grown past what SQLite folds of its own accord, though not as far as the game folds
    // it, and then a refusal comes before the process is killed.
    const pid_t child = fork();
    if (child == 0) {
        SqliteStore store(file, SqliteStore::Access::Exclusive, SqliteStore::Outlasts::Process);
        bool written = true;
        for (int number = 0; number < 100 && written; ++number) {
            KeyValueStore::Batch batch;
            for (const char* key : {"board", "lives", "profile", "record"})
                batch[key] = std::string(3 * 4096, static_cast<char>('a' + number % 26));
            written = store.Write(batch);
        }
        StorageRefusal refusal(file);
        refusal.Refuse();
        written = written && !store.Write({{"record", std::string("refused")}});
        _exit(written ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0);

    SqliteStore store(file, SqliteStore::Access::Exclusive, SqliteStore::Outlasts::Process);
    EXPECT_EQ(store.KeptAside(), std::nullopt);
    EXPECT_TRUE(store.Read("record") == std::string(3 * 4096, 'a' + 99 % 26)) << "the last write is kept";
}

}  // namespace
