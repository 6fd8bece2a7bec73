/*
 * Plays one simulated device by starting the game's process again and again on the same folder
 * until enough frames have run. Before each start, Mishap plans how the process is to end and what
 * befalls its save; Play then forks it, reads its reports line by line from a pipe and passes all
 * but the frame marks to Hear, which feeds the ledger. The ledger and the lock notes outlast a
 * process but not a reinstall. Mishap has to come right before Play, because the checks after a
 * process compare with what it recorded.
 */
#include "soak/keep/keeper.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/json.h"
#include "hosts/headless/drive_error.h"
#include "hosts/headless/harness.h"
#include "hosts/native/paths.h"
#include "hosts/native/sqlite_store.h"
#include "soak/audits/purchase_audit.h"
#include "soak/keep/news.h"

namespace fs = std::filesystem;

namespace {

// Holds the standard error of the latest process, which Play quotes when a process ends in a way
// that was not planned. It lies beside the device's folder, out of reach of the faults of its
// disk.
constexpr const char* ERRORS_FILE = "errors.txt";

// Nothing means that the file could not be opened, which callers tell apart from an empty file: a
// log that is missing never equals one that was recorded, whatever its bytes.
std::optional<std::string> FileBytes(const fs::path& file) {
    FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream) return std::nullopt;
    std::string bytes;
    std::array<char, 4096> buffer{};
    while (const size_t read = std::fread(buffer.data(), 1, buffer.size(), stream))
        bytes.append(buffer.data(), read);
    std::fclose(stream);
    return bytes;
}

std::string DescribeEnd(int status) {
    if (WIFSIGNALED(status)) return fmt::format("was killed by signal {}", WTERMSIG(status));
    return fmt::format("exited with {}", WEXITSTATUS(status));
}

}  // namespace

// The disk's path is built from `_folder`, not from the parameter, which has been moved from by
// then. This works because `_folder` is declared before `_disk`. The player has to be known before
// Reinstall, which hands the folders over.
Keeper::Keeper(uint64_t seed, fs::path folder, fs::path program)
    : _dice(Random(seed).Next()),
      _folder(std::move(folder)),
      _disk(_folder / "device"),
      _program(std::move(program)) {
    if (geteuid() == 0) {
        constexpr uid_t NOBODY = 65534;
        const passwd* nobody = getpwnam("nobody");
        _player = nobody ? std::pair(nobody->pw_uid, nobody->pw_gid) : std::pair(NOBODY, NOBODY);
    }
    Reinstall();
}

// The processes share one budget of frames: each is given what is left of it, and one that exits
// with 0 ends the loop early. Only the last ledger is asked about announcements, as a reinstall or
// a damaged log has replaced those before it.
void Keeper::Run(int64_t frames) {
    while (_played < frames) {
        if (_frames > 0 && _dice.Percent(3)) {
            Note("reinstall");
            Reinstall();
        }
        const Plan plan = Mishap();
        if (Play(plan, frames - _played)) break;
    }
    _ledger.ExpectAnnounced();
    tally["frames"] = _played;
    if (!_disk.IsMounted()) Note("seeds that skipped the full and read-only disks, which need root");
}

void Keeper::Reinstall() {
    // The store's records of payments are online, and outlast the install.
    _disk.Clear();
    fs::remove(_folder / PurchaseAudit::LEAD_FILE);
    // The folders are made by the keeper's own user, so when that is root, the game could not
    // write to them until they are handed over.
    for (const fs::path& folder : {_folder, _folder / "device", _folder / "online"}) {
        fs::create_directories(folder);
        if (_player && chown(folder.c_str(), _player->first, _player->second) != 0)
            throw DriveError("cannot hand {} to the player", folder.string());
    }
    _ledger = {};
    _notes.clear();
}

Keeper::Plan Keeper::Mishap() {
    Plan plan;
    // A note that was on the disk before the last process, which a power cut could bring back.
    constexpr size_t NOTES_KEPT = 3;
    if (const std::optional<std::string> note = FileBytes(LockFile())) {
        _notes.push_back(*note);
        // The latest note is pushed last, so a fourth one pushes out the oldest.
        if (_notes.size() > NOTES_KEPT) _notes.erase(_notes.begin());
    }
    _keptAsideBefore = KeptAside();
    // Below 45 the process ends after a number of frames, below 90 after a change on the screen.
    // From 90 on neither is planned, and it plays to its own end unless a change in refusals or a
    // kill after a save comes first.
    const int roll = _dice.Range(0, 100);
    if (roll < 45) {
        // Picking the upper bound first makes short runs frequent; a single range up to 72000
        // would hardly ever give one below 120.
        plan.frames = _dice.Range(1, _dice.Pick(std::array{120, 1800, 18000, 72000}));
    } else if (roll < 90) {
        // Right after a press shows a change, within its grace and beyond.
        plan.afterChange =
            std::pair(_dice.Range(1, 30), _dice.Range(0, 2 * static_cast<int>(Ledger::GRACE_FRAMES)));
    }
    // The permissions bind root only as far as the game runs as another user.
    if (!fs::exists(SaveFile())) return plan;
    // Read before the permissions change, since a keeper that is not root could not read the file
    // afterwards.
    plan.saved = FileBytes(SaveFile());
    // A case whose condition fails falls through to the later ones. A roll of 12 fills the disk if
    // it is mounted; if not, it damages the log after a kill and does nothing otherwise. A roll of
    // 15 on a mounted disk without a kill before it does nothing, since all the cases left need
    // one.
    const int permissions = _dice.Range(0, 100);
    if (permissions < 4) {
        Note("save unreadable");
        fs::permissions(SaveFile(), fs::perms::none);
        plan.mayFail = true;
    } else if (permissions < 8) {
        Note("save read-only");
        fs::permissions(SaveFile(), fs::perms(0444));
    } else if (permissions < 11) {
        Note("folder read-only");
        fs::permissions(_folder / "device", fs::perms(0555));
        plan.mayFail = true;
    } else if (permissions < 17 && _disk.IsMounted() && (permissions < 14 || _wasKilled)) {
        const bool full = permissions < 14;
        Note(full ? "disk full at the start" : "disk read-only after a kill");
        _disk.Break(full ? SmallDisk::Fault::Full : SmallDisk::Fault::ReadOnly);
        // Without this the fault lasts until the last start or the end of the process, when
        // LetTheDiskTakeWrites mends it.
        if (_dice.Percent(75)) plan.diskMendsAfter = _dice.Range(1, _dice.Pick(std::array{60, 600, 6000}));
    } else if (permissions < 20 && _wasKilled) {
        DamageLog(plan);
    } else if (permissions < 23 && _wasKilled && _notes.size() > 1) {
        PutBackAnOlderNote(plan);
    }
    return plan;
}

void Keeper::PutBackAnOlderNote(Plan& plan) {
    Note("lock note older than the log");
    // The last note is the one that lies on the disk now, so the range stops before it: with three
    // notes its upper bound is index 1. The caller makes sure that there are at least two.
    const std::string& note = _notes[_dice.Range(0, static_cast<int>(_notes.size()) - 2)];
    std::ofstream(LockFile(), std::ios::binary | std::ios::trunc) << note;
    plan.keepsAll = true;
}

// Opening a save can make SQLite write to it, move its log into it or remove the log, so the
// reading is done on a copy and the files that the next start finds stay untouched. An error while
// reading counts as no record.
std::optional<nlohmann::json> Keeper::RecordThatAStartReads() const {
    const fs::path copy = _folder / "start's copy";
    fs::remove_all(copy);
    fs::create_directories(copy);
    for (const fs::path& file : {SaveFile(), LogFile(), LockFile()}) {
        if (fs::exists(file)) fs::copy_file(file, copy / file.filename());
    }
    std::optional<nlohmann::json> record;
    try {
        const SqliteStore store(copy / SAVE_FILE, SqliteStore::Access::Exclusive,
                                SqliteStore::Outlasts::Process);
        const std::string appId = ParseJson(FileBytes(ShippedData() / "settings.json").value()).at("appId");
        if (const std::optional<std::string> text = store.Read(appId)) record = ParseJson(*text);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "a copy of the save cannot be read: %s\n", error.what());
    }
    fs::remove_all(copy);
    return record;
}

void Keeper::DamageLog(Plan& plan) {
    std::error_code error;
    // On an error the size is the largest value there is, which passes the test for a short log,
    // so the error is tested as well.
    const uintmax_t size = fs::file_size(LogFile(), error);
    // SQLite writes the log's header with its first frame.
    if (size <= 32 || error) return;
    // A linked install takes back from the online record what its lost moves spent there, which the progress
    // audit cannot tell from a loss.
    const std::optional<nlohmann::json> record = RecordThatAStartReads();
    const auto isLinked = [&](const char* id) { return record && !record->value(id, std::string()).empty(); };
    if (isLinked("facebookId") || isLinked("googleId") || isLinked("appleId")) return;
    const int roll = _dice.Range(0, 3);
    if (roll == 0) {
        Note("log damaged");
        std::string log = FileBytes(LogFile()).value();
        // Inverting all the bits changes the byte whatever it held.
        log[12] = static_cast<char>(~log[12]);
        std::ofstream(LogFile(), std::ios::binary | std::ios::trunc) << log;
    } else if (roll == 1) {
        Note("log cut at random");
        fs::resize_file(LogFile(), _dice.Range(1, static_cast<int>(size) - 1));
        // A log that was cut can still be read up to its last whole commit, so a start that keeps
        // nothing aside is accepted too.
        plan.mayKeepAside = true;
    } else {
        Note("save emptied beside its log");
        fs::resize_file(SaveFile(), 0);
    }
    // Taken after the damage, as CheckKeptAside looks for exactly these bytes.
    plan.damaged = std::pair(FileBytes(SaveFile()).value(), FileBytes(LogFile()).value());
    // The start goes on from what SQLite reads, which may be without the last moves, and the ledger begins
    // anew. Purchases, their grants and the store's ledger are all in the save, and go back together.
    _ledger = {};
    if (const std::optional<nlohmann::json> read = RecordThatAStartReads())
        plan.leastLevel = read->value("currentLevel", 0) + read->value("loopLevel", 0) + 1;
    // A start that finds nothing begins afresh, as after a reinstall, with the damaged save kept aside.
    if (!plan.leastLevel) fs::remove(_folder / PurchaseAudit::LEAD_FILE);
}

int Keeper::KeptAside() const {
    int kept = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(SaveFile().parent_path(), error)) {
        const std::string name = entry.path().string();
        // A save kept aside may have a log and a shared memory file next to it, which are left out
        // so that each save counts once.
        kept += name.starts_with(SaveFile().string() + ".unreadable.") && !name.ends_with("-wal") &&
                !name.ends_with("-shm");
    }
    return kept;
}

void Keeper::CheckKeptAside(const Plan& plan) const {
    if (plan.keepsAll || (plan.mayKeepAside && KeptAside() == _keptAsideBefore)) {
        if (KeptAside() != _keptAsideBefore)
            throw DriveError("a save that could be read whole was kept aside");
        return;
    }
    // Reached only with `damaged` set: Play calls this for a damaged save or with `keepsAll`, and
    // the latter has returned above. With `mayKeepAside` it is reached when something new lies
    // aside, which must then be whole.
    const auto& [file, log] = *plan.damaged;
    for (const fs::directory_entry& entry : fs::directory_iterator(SaveFile().parent_path())) {
        const std::string name = entry.path().string();
        if (name.starts_with(SaveFile().string() + ".unreadable.") && !name.ends_with("-wal") &&
            !name.ends_with("-shm") && FileBytes(name) == file && FileBytes(name + "-wal") == log)
            return;
    }
    throw DriveError("a save whose log could not be used was not kept aside whole");
}

// There are two sources of refusals, and either is enough. This has to be called whenever one of
// them changes, and again for a new ledger, which knows of none.
void Keeper::TellRefusal() {
    _ledger.Refuses(_frames, _isRefusing || _disk.Broken() != SmallDisk::Fault::None);
}

bool Keeper::Play(const Plan& plan, int64_t frames) {
    std::array<int, 2> pipe{}, answers{};
    if (pipe2(pipe.data(), O_CLOEXEC) != 0 || pipe2(answers.data(), O_CLOEXEC) != 0)
        throw DriveError("cannot make a pipe");
    const pid_t game = Spawn(frames, pipe[1], answers[0]);
    // Were the writing end left open here, the reading loop would never come to the end of the
    // reports after the game is gone.
    close(pipe[1]);
    close(answers[0]);
    FILE* reports = fdopen(pipe[0], "r");
    bool isLastStart = false;
    const int64_t start = _frames;
    const int changesBefore = _changesSeen;
    _leastLevel = plan.leastLevel;
    std::optional<int64_t> killAt;
    bool isKilled = false;
    bool hasStarted = false;
    char* line = nullptr;
    size_t capacity = 0;
    try {
        for (ssize_t length; (length = getline(&line, &capacity, reports)) > 0;) {
            const std::string text(line, length - 1);
            if (text == News::FRAME || text == News::PAUSED_FRAME) {
                ++_frames;
                // Frames in the background count for the ledger's time, but not towards the frames
                // that Run asked for.
                _played += text == News::FRAME;
            } else {
                hasStarted |= text == News::Started();
                if (text == News::LastStart()) {
                    // Nothing may wait at the end, which a refusal stuck in a read-only file would make wait.
                    isLastStart = true;
                    killAt.reset();
                    LetTheDiskTakeWrites();
                    if (write(answers[1], "\n", 1) != 1) throw DriveError("the game's process is gone");
                }
                if (text == News::Dies()) {
                    Note("killed right after a save");
                    // Marks the coming SIGKILL as expected, so that the end of the process is
                    // accepted below and no second kill is sent.
                    isKilled = true;
                }
                // News of anything else leaves the flag as it was. It is set before Hear, which
                // passes it on to the ledger.
                const bool wasRefusing =
                    std::exchange(_isRefusing, text == News::Refuses(true) ||
                                                   (_isRefusing && text != News::Refuses(false)));
                Hear(text);
                // While the storage refuses writes, and right after it takes them again, when the game has
                // yet to retry.
                constexpr int REFUSING_FRAMES = 60 * Harness::FRAMES_PER_SECOND;
                if (wasRefusing != _isRefusing && !killAt && !isLastStart && _dice.Percent(50)) {
                    killAt =
                        _frames + _dice.Range(0, _isRefusing ? REFUSING_FRAMES
                                                             : 2 * static_cast<int>(Ledger::GRACE_FRAMES));
                }
            }
            if (plan.diskMendsAfter && _disk.Broken() != SmallDisk::Fault::None &&
                _frames - start >= *plan.diskMendsAfter) {
                _disk.Mend();
                TellRefusal();
            }
            if (plan.frames && _frames - start >= *plan.frames && !isLastStart) killAt = _frames;
            // With a plan of 3 changes and 90 frames, and 10 changes seen before the start, the
            // 13th change at frame 500 sets the kill for frame 590.
            if (plan.afterChange && !killAt && !isLastStart &&
                _changesSeen - changesBefore >= plan.afterChange->first)
                killAt = _frames + plan.afterChange->second;
            // The loop reads on after the kill until the pipe is empty, because what the game
            // reported before it died counts as shown.
            if (!isKilled && killAt && _frames >= *killAt) {
                kill(game, SIGKILL);
                isKilled = true;
            }
        }
    } catch (...) {
        std::free(line);
        close(answers[1]);
        // The kill comes before the wait, which would otherwise last as long as the game cares to
        // play on.
        kill(game, SIGKILL);
        fclose(reports);
        waitpid(game, nullptr, 0);
        _disk.Mend();
        throw;
    }
    std::free(line);
    close(answers[1]);
    fclose(reports);
    int status = 0;
    waitpid(game, &status, 0);
    _disk.Mend();
    _wasKilled = isKilled;
    if (plan.damaged || plan.keepsAll) {
        CheckKeptAside(plan);
        if (KeptAside() != _keptAsideBefore) Note("damaged save kept aside");
    }
    // Has to come before the save is compared below, which a keeper that is not root cannot read
    // while its permissions are taken away.
    LetTheDiskTakeWrites();
    // Tested before the kill, since a process may have ended by itself just before the signal was
    // sent.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    // Both are needed: a SIGKILL that was not expected is a fault, and so is another end after a
    // kill.
    if (isKilled && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
        Note("process killed");
        return false;
    }
    if (plan.mayFail && !hasStarted && WIFEXITED(status)) {
        // What cannot be opened stays exactly as it was.
        if (FileBytes(SaveFile()) != plan.saved)
            throw DriveError("a save that could not be opened was moved or changed");
        Note("start refused");
        return false;
    }
    throw DriveError("the game's process {}: {}", DescribeEnd(status),
                     FileBytes(_folder / ERRORS_FILE).value_or(""));
}

void Keeper::LetTheDiskTakeWrites() {
    // Comes first, because a read-only file system refuses changes of permissions as well, and
    // `fs::permissions` throws when it fails.
    _disk.Mend();
    fs::permissions(_folder / "device", fs::perms(0755));
    if (fs::exists(SaveFile())) fs::permissions(SaveFile(), fs::perms(0644));
    TellRefusal();
}

pid_t Keeper::Spawn(int64_t frames, int reports, int answers) {
    // Whatever allocates is done before the fork. `arguments` points into these strings, so
    // `words` must not change once it is filled.
    std::vector<std::string> words{_program.string(), "--play", std::to_string(_dice.Next()),
                                   _folder.string(), std::to_string(frames)};
    if (traces) words.emplace_back("--trace");
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const std::string errors = (_folder / ERRORS_FILE).string();
    const pid_t child = fork();
    if (child < 0) throw DriveError("cannot start the game");
    if (child > 0) return child;
    // Only what is safe after a fork, from here on.
    dup2(reports, STDOUT_FILENO);
    // The pipes close on exec, but the copies that dup2 makes do not, so the game keeps just these
    // two ends.
    dup2(answers, STDIN_FILENO);
    if (!traces) {
        const int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(file, STDERR_FILENO);
    }
    // The groups go first, as the process may no longer change them once it has given up root.
    if (_player &&
        (setgroups(0, nullptr) != 0 || setgid(_player->second) != 0 || setuid(_player->first) != 0))
        _exit(127);
    execv(arguments[0], arguments.data());
    _exit(127);
}

// The first key that matches decides, so the order counts: news of a first board has `board` as
// well, and would pass for a later one if that were tested first.
void Keeper::Hear(const std::string& line) {
    const nlohmann::json news = ParseJson(line);
    if (news.contains("started")) {
        _ledger.Started(_frames);
        // Tells the ledger of a disk that Mishap broke before this start.
        TellRefusal();
    } else if (news.contains("seen")) {
        ++_changesSeen;
        const auto seen = news.at("seen").get<Sighting>();
        // What SQLite reads of the save is read whatever became of its log.
        if (const std::optional<int> least = std::exchange(_leastLevel, std::nullopt);
            least && seen.held[0] < *least)
            throw DriveError("a start showed level {} where SQLite reads level {} of the save", seen.held[0],
                             *least);
        _ledger.Saw(_frames, seen);
    } else if (news.contains("firstOfLevel")) {
        if (_ledger.SawFirstBoard(_frames, news.at("firstOfLevel"), news.at("board")))
            Note("unfinished board resumed");
    } else if (news.contains("board")) {
        _ledger.SawBoard(_frames, news.at("board"));
    } else if (news.contains("refuses")) {
        TellRefusal();
    } else if (news.contains("announced")) {
        _ledger.Announced(_frames, news.at("announced"), news.at("keptWithoutWrites"));
    } else if (news.contains("granted")) {
        for (const std::string transaction : news.at("granted")) _ledger.Granted(transaction);
    } else if (news.contains("accountSwitch")) {
        _ledger.Forget();
    } else if (news.contains("count")) {
        ++tally[news.at("count").get<std::string>()];
    }
}

// The paths of the log and the lock note, and the prefix of the saves kept aside, are all made by
// adding to this one.
fs::path Keeper::SaveFile() const {
    return _folder / "device" / SAVE_FILE;
}
