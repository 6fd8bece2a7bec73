/*
 * Checks the SQLite key-value store on real files: what it keeps, who may open it at once, and
 * what it does after kills, damage, full disks and missing rights. Child processes are used to
 * leave files as a sudden death leaves them, and their exit status carries the result back. The
 * store's data lies in a main file and a write-ahead log beside it, with a lock file that also
 * holds a note about the log. Tests therefore damage, copy or restore these files between
 * openings. An exclusive store must be closed before the next one opens, so many calls use a
 * temporary that ends with its statement.
 */
#include "hosts/native/sqlite_store.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/mount.h>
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
        // The braces build the store directly in the caller's object, so it need be neither copied
        // nor moved.
        return {file, access, SqliteStore::Outlasts::Process};
    }

    /// Leaves the files as a process that is killed after a few writes leaves them: the file alone holds the
    /// first write, and its log the others.
    void WriteAndDie() {
        PlayAndDie([](SqliteStore& store, int number) {
            // Settling after number 0 folds it into the file; 1 to 4 follow and stay in the log. A
            // reader that ignores the log sees "0", one that uses it "01234".
            if (number == 0) store.Settle();
        });
    }

    /// Writes "key" and the numbers 0 to 4 in a process of its own, calling `between` after each, and kills
    /// it.
    template <class Between>
    void PlayAndDie(Between between) {
        // The old file and log go first, so that a test can call this repeatedly and each time
        // start from an empty save. Files already kept aside stay, and their numbers go on.
        std::filesystem::remove(file);
        std::filesystem::remove(Log());
        const pid_t child = fork();
        if (child == 0) {
            SqliteStore store = Open();
            bool written = true;
            for (int number = 0; number < 5; ++number) {
                written &= store.Write({{"key", "value"}, {std::to_string(number), std::string(3000, 'x')}});
                // This runs in the child, so what it changes in memory is lost to the test; only
                // files carry over.
                between(store, number);
            }
            // _exit runs no destructors, so the store is never closed and its log stays as the
            // last write left it. The status is 0 only if all five writes succeeded.
            _exit(written ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_EQ(status, 0);
    }

    /// The numbers that the store holds.
    static std::string Numbers(const SqliteStore& store) {
        std::string numbers;
        for (int number = 0; number < 5; ++number) {
            if (store.Read(std::to_string(number)) == std::string(3000, 'x'))
                numbers += std::to_string(number);
        }
        return numbers;
    }

    // SQLite itself names the log this way, by adding "-wal" to the file's name.
    std::string Log() const { return file.string() + "-wal"; }
    std::string Lock() const { return file.string() + ".lock"; }

    TemporaryFolder folder;
    // The folder does not exist yet and has a space in its name, so opening has to create it. This
    // must stay below the temporary folder, from which it is initialised.
    std::filesystem::path file = folder.path / "new folder" / "save.db";
};

/// Puts `bytes` over the file from `at` on, and cuts it there if they are empty.
void Overwrite(const std::string& file, std::streamoff at, const std::string& bytes) {
    if (bytes.empty()) {
        std::filesystem::resize_file(file, at);
        return;
    }
    // Opening for reading as well keeps the rest of the file; for writing alone it would be
    // emptied. A position past the end leaves zeros between, which the test of torn writes uses.
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    stream.seekp(at);
    stream << bytes;
}

TEST_F(SqliteStoreTest, KeepsAnyBytesFromOneOpeningToTheNext) {
    // The length is given because the text holds a zero byte, at which it would otherwise end.
    const std::string bytes("a\0'\xff", 4);
    ASSERT_TRUE(Open().Write({{"'; --", bytes}, {"empty", ""}, {"gone", "soon"}}));
    // An empty optional deletes its key, which must then read differently from a key whose value
    // is an empty string.
    ASSERT_TRUE(Open().Write({{"gone", std::nullopt}}));

    const SqliteStore store = Open();
    EXPECT_EQ(store.Read("'; --"), bytes);
    EXPECT_EQ(store.Read("empty"), "");
    EXPECT_EQ(store.Read("gone"), std::nullopt);
}

TEST_F(SqliteStoreTest, ASecondCopyIsRefusedUnlessTheStoreIsShared) {
    {
        // The block ends this store and its exclusive hold, without which the shared openings
        // below could not follow.
        const SqliteStore first = Open();
        EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    const SqliteStore reader = Open(SqliteStore::Access::Shared);
    EXPECT_EQ(reader.Read("key"), std::nullopt);
    ASSERT_TRUE(Open(SqliteStore::Access::Shared).Write({{"key", "value"}}));
    // The reader was opened before the write and sees it without opening again.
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
                // The pause widens the gap between read and write. If another writer could get in,
                // both would read, say, 7 and both write 8, and the sum at the end would fall
                // short of 40.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return KeyValueStore::Batch{{"count", std::to_string(seen + 1)}};
            });
            ASSERT_TRUE(written);
        }
    };
    // The file is created before the two threads start, so they race only over the count. Each
    // thread opens a store of its own.
    ASSERT_TRUE(Open().Write({}));
    std::thread other(count);
    count();
    other.join();
    EXPECT_EQ(Open().Read("count"), std::to_string(2 * UPDATES));
}

TEST_F(SqliteStoreTest, EveryUnreadableFileIsKeptAside) {
    // The value of 20,000 bytes makes the file longer than the 9000 that the first damaged copy
    // keeps, so that copy is truly cut short. The second is no database at all.
    ASSERT_TRUE(Open().Write({{"key", std::string(20'000, 'x')}}));
    const std::string damaged[] = {ReadFile(file)->substr(0, 9000), std::string(500, '?')};
    for (const std::string& bytes : damaged) {
        std::ofstream(file, std::ios::binary) << bytes;
        SqliteStore store = Open();
        EXPECT_EQ(store.Read("key"), std::nullopt);
        EXPECT_TRUE(store.Write({{"key", "new"}}));
    }
    // The numbers rise with each file kept, so the second does not replace the first.
    EXPECT_EQ(ReadFile(file.string() + ".unreadable.1"), damaged[0]);
    EXPECT_EQ(ReadFile(file.string() + ".unreadable.2"), damaged[1]);
}

TEST_F(SqliteStoreTest, ASaveThatItsLogLeavesEmptyIsKeptAsideWholeAndTold) {
    WriteAndDie();
    std::filesystem::resize_file(file, 0);
    // The log is read before the store opens, since opening may change or remove it.
    const std::optional<std::string> damaged = ReadFile(Log());
    {
        SqliteStore store = Open();
        const std::string aside = file.string() + ".unreadable.1";
        EXPECT_EQ(store.KeptAside(), aside);
        // The main file was empty, so there is no earlier state to go on from and the whole save
        // counts as lost.
        EXPECT_FALSE(store.LostOnlyTheLastChanges());
        EXPECT_EQ(store.Read("key"), std::nullopt);
        EXPECT_EQ(ReadFile(aside), "");
        // Compared inside EXPECT_TRUE, a mismatch does not print thousands of raw bytes.
        EXPECT_TRUE(ReadFile(aside + "-wal") == damaged);
        EXPECT_TRUE(store.Write({{"key", "new"}}));
    }
    const SqliteStore again = Open();
    // KeptAside speaks of what this opening did, so the next one, which finds a sound save, has
    // nothing to tell.
    EXPECT_EQ(again.KeptAside(), std::nullopt);
    EXPECT_EQ(again.Read("key"), "new");
}

TEST_F(SqliteStoreTest, ADamagedLogIsKeptAsFoundAndTheSaveGoesOnFromWhatSqliteReads) {
    // In the log, a header of 32 bytes comes first, and then frames of a 24-byte header and one
    // page of 4096. Offset 32 + 100 is thus inside the first frame's page, 12 and 20 are inside
    // the log's header, and 32 + 2 * 4120 = 8272 is exactly behind the second frame.
    constexpr std::streamoff FRAME = 24 + 4096;
    const struct {
        const char* fault;
        std::streamoff at;
        std::string bytes;
        /// The numbers that SQLite still reads: the file's, and the log's whole commits before the damage.
        const char* numbers;
    } cases[] = {
        {"the log's header damaged", 12, "\x7f", "0"},
        {"a frame of the log damaged", 32 + 100, "damage", "0"},
        {"the log cut in its first frame", 32 + 100, "", "0"},
        {"the log cut in its header", 20, "", "0"},
        {"the log cut after a frame", 32 + 2 * FRAME, "", "0"},
    };
    int number = 0;
    for (const auto& [fault, at, bytes, numbers] : cases) {
        SCOPED_TRACE(fault);
        WriteAndDie();
        // Makes sure that the log reaches past two frames, as the last case expects.
        ASSERT_GT(std::filesystem::file_size(Log()), 2 * FRAME);
        Overwrite(Log(), at, bytes);
        // Both files are read before opening, for what is kept aside must equal what was found and
        // not what the store made of it.
        const std::optional<std::string> damaged[] = {ReadFile(file), ReadFile(Log())};
        {
            SqliteStore store = Open();
            const std::string aside = fmt::format("{}.unreadable.{}", file.string(), ++number);
            EXPECT_EQ(store.KeptAside(), aside);
            EXPECT_TRUE(store.LostOnlyTheLastChanges());
            EXPECT_EQ(store.Read("key"), "value");
            EXPECT_EQ(Numbers(store), numbers);
            EXPECT_TRUE(ReadFile(aside) == damaged[0]);
            EXPECT_TRUE(ReadFile(aside + "-wal") == damaged[1]);
            EXPECT_TRUE(store.Write({{"key", "new"}}));
        }
        const SqliteStore again = Open();
        EXPECT_EQ(again.KeptAside(), std::nullopt);
        EXPECT_EQ(again.Read("key"), "new");
        // The commits lost with the damage must not come back at the second opening, nor may those
        // that were read be gone.
        EXPECT_EQ(Numbers(again), numbers);
    }
}

TEST_F(SqliteStoreTest, ALogCutAtAnyByteCostsOnlyTheCommitsPastTheCutAndIsToldOnlyThen) {
    WriteAndDie();
    // Opening changes all three files, so each round below puts them back, the lock with its note
    // about the log included.
    const std::string bytes[] = {ReadFile(file).value(), ReadFile(Log()).value(), ReadFile(Lock()).value()};
    const auto size = static_cast<std::streamoff>(bytes[1].size());
    // Steps of 7 up to 64 bytes try many cuts in the log's header and the first frame's. After
    // that 263 is used, which does not divide a frame's 4120 bytes, so the cuts fall at other
    // places in each frame.
    for (std::streamoff cut = 1; cut <= size; cut += cut < 64 ? 7 : 263) {
        SCOPED_TRACE(cut);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes[0];
        std::ofstream(Log(), std::ios::binary | std::ios::trunc) << bytes[1].substr(0, cut);
        std::ofstream(Lock(), std::ios::binary | std::ios::trunc) << bytes[2];
        const SqliteStore store = Open();
        EXPECT_EQ(store.Read("key"), "value");
        const std::string numbers = Numbers(store);
        // SQLite reads the commits in their order, up to the cut.
        EXPECT_EQ(numbers, std::string("01234").substr(0, numbers.size()));
        // A cut that costs no commit must not be reported, and one that costs even the last must
        // be. The lock's note lets the store tell a shortened log from one that was never longer.
        EXPECT_EQ(store.KeptAside().has_value(), numbers != "01234");
        if (store.KeptAside())
            EXPECT_EQ(ReadFile(store.KeptAside()->string() + "-wal"), bytes[1].substr(0, cut));
    }
}

TEST_F(SqliteStoreTest, ALogThatWasFoldedAwayOrThatANoteFromBeforeAFoldJudgesIsTakenAsItIs) {
    const std::pair<const char*, std::function<void()>> stories[] = {
        {"a power cut left the note from before a fold beside the log of two writes after it",
         [this] {
             const std::string before = Lock() + ".before";
             PlayAndDie([&](SqliteStore& store, int number) {
                 if (number != 2) return;
                 // The note is copied when it speaks of writes 0 to 2, just before the fold.
                 // Writes 3 and 4 then start the log anew, and putting the old note back leaves
                 // one that does not match the log. The store must see that it is out of date, not
                 // that the log is damaged.
                 std::filesystem::copy_file(Lock(), before);
                 store.Settle();
             });
             std::filesystem::rename(before, Lock());
         }},
        {"another program folded the log into the file and deleted it as it closed",
         [this] {
             WriteAndDie();
             sqlite3* other = nullptr;
             ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
             // sqlite3_open alone does not read the file yet; the query does. As the child is
             // dead, this is the last connection, and closing it folds the log in and deletes it.
             ASSERT_EQ(sqlite3_exec(other, "SELECT count(*) FROM records", nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(other);
             ASSERT_FALSE(std::filesystem::exists(Log()));
         }},
        {"an earlier build noted the frames where this one notes nothing",
         [this] {
             WriteAndDie();
             const uint64_t frames = 1000;
             // Only the first eight bytes of the lock are replaced, for this mode does not empty
             // the file.
             std::fstream(Lock(), std::ios::binary | std::ios::in | std::ios::out)
                 .write(reinterpret_cast<const char*>(&frames), sizeof frames);
         }},
    };
    for (const auto& [story, make] : stories) {
        SCOPED_TRACE(story);
        make();
        const SqliteStore store = Open();
        // In all three stories nothing is lost, so nothing may be kept aside and all five numbers
        // must be there.
        EXPECT_EQ(store.KeptAside(), std::nullopt);
        EXPECT_EQ(store.Read("key"), "value");
        EXPECT_EQ(Numbers(store), "01234");
    }
}

TEST_F(SqliteStoreTest, ALogLeftByAKillOrAFailedWriteIsTakenUp) {
    // A write that the disk stops halfway leaves part of a frame behind the last whole one.
    const std::streamoff cuts[] = {0, 1000};
    for (const std::streamoff cut : cuts) {
        WriteAndDie();
        if (cut > 0)
            Overwrite(Log(), static_cast<std::streamoff>(std::filesystem::file_size(Log())) + cut, "torn");
        const SqliteStore store = Open();
        EXPECT_EQ(store.KeptAside(), std::nullopt);
        EXPECT_EQ(store.Read("key"), "value");
        EXPECT_EQ(store.Read("4"), std::string(3000, 'x'));
    }
}

TEST_F(SqliteStoreTest, TheLogIsFoldedIntoTheFileAtQuietMomentsAndEveryFewHundredWrites) {
    // Copies the main file without its log and opens the copy, so a value that is only in the log
    // is not found there.
    const auto fileAloneHolds = [&](const std::string& value) {
        TemporaryFolder copy;
        std::filesystem::copy_file(file, copy.path / "save.db");
        return SqliteStore(copy.path / "save.db", SqliteStore::Access::Exclusive,
                           SqliteStore::Outlasts::Process)
                   .Read("key") == value;
    };
    SqliteStore store = Open();
    ASSERT_TRUE(store.Write({{"key", "first"}}));
    EXPECT_FALSE(fileAloneHolds("first"));
    store.Settle();
    EXPECT_TRUE(fileAloneHolds("first"));
    // The fold empties the log but does not delete it, as the store is still open.
    EXPECT_EQ(std::filesystem::file_size(Log()), 0U);

    for (int write = 1; write <= SqliteStore::SETTLE_AFTER_WRITES; ++write) {
        ASSERT_TRUE(store.Write({{"key", std::to_string(write)}}));
        // One write short of the limit the log must not be folded yet. With the write before
        // Settle, this would already be the full number, so Settle must have started the count
        // again.
        if (write + 1 == SqliteStore::SETTLE_AFTER_WRITES)
            EXPECT_FALSE(fileAloneHolds(std::to_string(write)));
    }
    EXPECT_TRUE(fileAloneHolds(std::to_string(SqliteStore::SETTLE_AFTER_WRITES)));
}

TEST_F(SqliteStoreTest, ABatchIsWholeOrAbsentWhenTheDiskFillsOrTheProcessDies) {
    ASSERT_TRUE(Open().Write({{"a", "old"}, {"b", "old"}}));
    // Passing the limit fails the write where its signal is ignored, and otherwise kills the writer.
    for (const auto onFullDisk : {SIG_IGN, +[](int) { raise(SIGKILL); }}) {
        const pid_t child = fork();
        if (child == 0) {
            // The store opens before the limit is set, so only the write below can run into it.
            SqliteStore store = Open();
            const rlimit limit{100'000, 100'000};
            std::signal(SIGXFSZ, onFullDisk);
            setrlimit(RLIMIT_FSIZE, &limit);
            // "a" comes first and is small; the million bytes of "b" pass the limit of 100,000. A
            // batch that was half kept would show as "a" being new.
            const bool written = store.Write({{"a", "new"}, {"b", std::string(1'000'000, 'x')}});
            _exit(!written && store.Read("a") == "old" ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A process ended by a signal has that signal's number as its status, and one that exits
        // with 0 has the status 0.
        EXPECT_EQ(status, onFullDisk == SIG_IGN ? 0 : SIGKILL);
        EXPECT_EQ(Open().Read("a"), "old");
        EXPECT_EQ(Open().Read("b"), "old");
    }
}

/// A small file system of its own, which only root may mount, to be filled or made read-only.
class SmallDisk {
public:
    explicit SmallDisk(std::filesystem::path at) : _at(std::move(at)) {
        std::filesystem::create_directories(_at);
        // The size of 1 MB is quick to fill and still holds the small saves. The error is taken at
        // once, before another call can change errno.
        isMounted = mount("tmpfs", _at.c_str(), "tmpfs", 0, "size=1m") == 0;
        if (!isMounted) why = std::strerror(errno);
    }
    ~SmallDisk() {
        // Detaching works even if a file on the disk is still open, where a plain unmount would be
        // refused as busy.
        if (isMounted) umount2(_at.c_str(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time.
    SmallDisk(const SmallDisk&) = delete;

    enum class Fault { Full, ReadOnly };
    void Break(Fault fault) {
        if (fault == Fault::ReadOnly) return Remount(MS_RDONLY);
        const int filler = open((_at / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const std::string block(4096, 'x');
        // Blocks of 4096 bytes are written until one no longer fits, then halves of that down to a
        // single byte, so no small gap is left for the store to use.
        for (size_t size = block.size(); size > 0; size /= 2) {
            while (write(filler, block.data(), size) == static_cast<ssize_t>(size)) {
            }
        }
        close(filler);
    }
    void Mend(Fault fault) {
        if (fault == Fault::ReadOnly) return Remount(0);
        std::filesystem::remove(_at / "filler");
    }

    bool isMounted = false;
    /// Why it could not be mounted.
    std::string why;

private:
    void Remount(unsigned long flags) const {
        // ASSERT_EQ returns from its function on failure, so it can only stand in one that returns
        // void.
        ASSERT_EQ(mount(nullptr, _at.c_str(), nullptr, MS_REMOUNT | flags, "size=1m"), 0)
            << std::strerror(errno);
    }

    std::filesystem::path _at;
};

TEST_F(SqliteStoreTest, AFullOrReadOnlyDiskAtStartReadsTheSaveAndWritesOnceItCan) {
    // The disk is mounted where the save will be, so this has to come before the first opening. As
    // a local it is unmounted before the fixture removes its folder.
    SmallDisk disk(file.parent_path());
    // Root can mount one wherever CI runs, so there the case must run; elsewhere it says that it did not.
    if (!disk.isMounted && geteuid() == 0) FAIL() << "root cannot mount a small file system: " << disk.why;
    if (!disk.isMounted)
        GTEST_SKIP() << "skipped: mounting a small file system needs root (" << disk.why << ")";
    for (const auto fault : {SmallDisk::Fault::Full, SmallDisk::Fault::ReadOnly}) {
        // After a quit the log has been dealt with by closing; after a kill the store has to read
        // it on a disk where it can write nothing. With the two faults that makes four cases.
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(fmt::format("{} after {}", fault == SmallDisk::Fault::Full ? "full" : "read-only",
                                     killed ? "a kill" : "a quit"));
            if (killed) {
                WriteAndDie();
            } else {
                std::filesystem::remove(file);
                ASSERT_TRUE(Open().Write({{"key", "value"}}));
            }
            disk.Break(fault);
            {
                SqliteStore store = Open();
                EXPECT_EQ(store.Read("key"), "value");
                EXPECT_FALSE(store.Write({{"key", "new"}}));
                disk.Mend(fault);
                // The same store has to write again once the disk allows it, without being opened
                // anew. The opening after the block shows that the value did reach the disk.
                EXPECT_TRUE(store.Write({{"key", "new"}}));
            }
            EXPECT_EQ(Open().Read("key"), "new");
        }
    }
}

TEST_F(SqliteStoreTest, AFolderWhosePathIsTooLongForSqliteIsToldAsSuch) {
    const auto folderOf = [this](size_t length) {
        std::filesystem::path path = folder.path;
        while (path.string().size() < length) {
            // One character is set aside for the slash, and parts stop at 200, below the usual
            // limit of 255 for one name. The path thus ends at exactly the wanted length.
            const size_t left = length - path.string().size() - 1;
            path /= std::string(std::min<size_t>(left, 200), 'd');
        }
        return path;
    };
    // SQLite takes paths of up to 512 characters, and the journal's is the longest name it derives
    // from the save's. Its 16 characters leave 512 - 16 = 496 for the folder, so 496 must open and
    // 497 must not.
    const size_t longest = 512 - std::string_view("/save.db-journal").size();
    file = folderOf(longest) / "save.db";
    EXPECT_TRUE(Open().Write({{"key", "value"}}));
    file = folderOf(longest + 1) / "save.db";
    EXPECT_THAT([&] { Open(); },
                ThrowsMessage<std::runtime_error>(HasSubstr(
                    fmt::format("the path of its folder is too long: {} characters, where SQLite takes {}",
                                longest + 1, longest))));
}

TEST_F(SqliteStoreTest, ADamagedLogIsWrittenOverOnlyOnceACopyOfItIsKept) {
    SmallDisk disk(file.parent_path());
    if (!disk.isMounted) GTEST_SKIP() << "mounting a small file system needs root";
    WriteAndDie();
    Overwrite(Log(), 12, "\x7f");
    const std::optional<std::string> damaged[] = {ReadFile(file), ReadFile(Log())};
    // With the disk full, no copy of the damaged log can be made. The store can still be read, but
    // it must refuse the write, which would go over the only evidence of what was lost.
    disk.Break(SmallDisk::Fault::Full);
    SqliteStore store = Open();
    EXPECT_EQ(store.KeptAside(), std::nullopt);
    EXPECT_EQ(store.Read("key"), "value");
    EXPECT_FALSE(store.Write({{"key", "new"}}));
    // Settling would normally fold the log into the file and empty it, so it too has to leave the
    // log alone until the copy exists.
    store.Settle();
    EXPECT_TRUE(ReadFile(Log()) == damaged[1]);
    disk.Mend(SmallDisk::Fault::Full);
    EXPECT_TRUE(store.Write({{"key", "new"}}));
    const std::string aside = file.string() + ".unreadable.1";
    // The first write after the mend makes the copy before it changes anything, so both files are
    // kept as they were found.
    EXPECT_EQ(store.KeptAside(), aside);
    EXPECT_TRUE(ReadFile(aside) == damaged[0]);
    EXPECT_TRUE(ReadFile(aside + "-wal") == damaged[1]);
    EXPECT_EQ(store.Read("key"), "new");
}

/// Runs `open` in a process of its own, as a user other than root, since root may read any file.
template <class Check>
int AsAnotherUser(Check check) {
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t NOBODY = 65534;
        // The group is changed first, since after giving up root the process may no longer change
        // it. A status of 2 tells this failure from a check that returned false.
        if (geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that was killed gives -1, which no caller can mistake for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SqliteStoreTest, AFileThatCannotBeOpenedIsLeftAsItIsAndOneThatCannotBeWrittenStillReads) {
    ASSERT_TRUE(Open().Write({{"key", "value"}}));
    const std::string bytes = ReadFile(file).value();
    // A null expectation means that opening must fail with the message that the file is left
    // alone; otherwise it is the value that must be read.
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
    // Everything around the save is opened to all users, so that only the mode of the save itself
    // decides what the other user can do.
    for (const char* suffix : {".lock", "-wal", "-shm"}) {
        if (fs::exists(file.string() + suffix)) fs::permissions(file.string() + suffix, fs::perms::all);
    }

    fs::permissions(file, fs::perms::none);
    EXPECT_EQ(AsAnotherUser([&] { return opens(nullptr); }), 0);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The store inside opens is closed when it returns, so the second exclusive opening does not
    // collide with it.
    EXPECT_EQ(AsAnotherUser([&] { return opens("value") && !Open().Write({{"key", "new"}}); }), 0);

    EXPECT_EQ(ReadFile(file), bytes);
    // Missing rights are no damage: the file must not be moved or copied aside, as an unreadable
    // one would be.
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        EXPECT_THAT(entry.path().string(), testing::Not(HasSubstr("unreadable")));
}

}  // namespace
