#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "game/board/cells/hexa_base_tile.h"
#include "hosts/headless/harness.h"
#include "soak/audits/audit.h"
#include "soak/keep/sighting.h"
#include "soak/play/counted_store.h"
#include "soak/play/dice.h"
#include "soak/play/storage_refusal.h"

/// One device in the hands of a random player, on a day when everything goes wrong, under all the audits.
/// Its storage is the SQLite file in `home`, which outlives the process: a new Soak on the same folder is the
/// same device after a restart. The seed decides all that happens in one process.
class Soak {
public:
    Soak(uint64_t seed, const std::filesystem::path& home);

    /// Plays until the game has run that many frames. Throws what an audit finds.
    void Run(int64_t frames);

    Harness game;
    /// Raised with a line for each thing that is done to the game.
    Event<std::string> onStep;
    /// Tells whoever keeps the ledger what happens, in the words of KeeperNews, at least once a frame.
    std::function<void(const std::string&)> report = [](const std::string&) {};
    /// How often things have happened, by name: what shows that a soak got anywhere.
    std::map<std::string, int64_t> tally;
    /// Ends the process at once, in the frame right after a save. In one process of many runs, as tests
    /// have it, the run is killed at the next mishap instead.
    std::function<void()> die = [this] { _diesAtTheNextMishap = true; };
    /// Runs before the last start, which expects nothing to wait: whatever keeps the disk from taking writes
    /// lets it take them again.
    std::function<void()> beforeLastStart = [] {};

private:
    void GiveOldPlayer();
    void Start();
    void Leave();
    void OnFrame();
    void Tell(void (Audit::*news)());
    void ReportBoard();
    /// When a save is watched: as its write reaches the disk, or at the end of the frame.
    enum class SaveMoment { InTheWrite, AfterTheFrame };

    /// Tells what the screen shows as the player's, and the board, where they changed.
    void ReportScreen();
    void WatchSaves(SaveMoment moment);
    void ReadLog();
    void CountEvents();
    void MaybeMishap();
    void Stall();
    void TurnAService();
    void MendServices();
    void RefuseWrites(bool refuses);
    void CheckWayBack();
    void CheckPurchasesArrive();
    void Note(const std::string& what);
    void Count(const std::string& what);
    double TimeAway();

    Dice _dice;
    /// In a thousand actions.
    int _mishaps;
    int64_t _frames = 0;
    std::vector<std::unique_ptr<Audit>> _audits;
    StorageRefusal _refusal;
    bool _isRefusing = false;
    std::optional<Sighting> _seen;
    /// As it was last reported: empty when none is owed, and absent until the run has shown one.
    std::optional<std::string> _board;
    /// Stands for the attempt at a level whose board is watched, and ends with it.
    Handle<HexaBaseTile> _attempt;
    /// The board as the attempt began, until the player has changed it.
    std::optional<std::string> _dealt;
    /// Absent until the run has loaded the player's record.
    std::optional<Subscription> _accountSwitches;
    /// The run's storage.
    std::optional<CountedStore> _storage;
    /// The save in or after which the run dies, if any.
    std::optional<int64_t> _diesAfterSave;
    bool _diesAtTheNextMishap = false;
    std::optional<std::string> _grants;
};
