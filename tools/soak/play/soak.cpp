#include "soak/play/soak.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/json.h"
#include "engine/scene/world.h"
#include "engine/storage/install_settings.h"
#include "game/board/level/hexa_map_loader.h"
#include "game/board/play/hexa_game_manager.h"
#include "game/flow/game.h"
#include "game/flow/game_master.h"
#include "soak/audits/progress_audit.h"
#include "soak/audits/purchase_audit.h"
#include "soak/audits/tile_audit.h"
#include "soak/keep/news.h"
#include "soak/play/random_player.h"
#include "soak/play/way_back.h"

namespace {

constexpr std::array SCREENS{Vec2Int{540, 1170}, Vec2Int{540, 960}, Vec2Int{768, 1024}, Vec2Int{540, 1260}};
constexpr std::array REMOTE_CONFIGURATIONS{
    "{}", "{}", R"({"EnableAdInteligent": "false", "AOADelayTimer": "0", "ReviewLevel": "3"})",
    R"({"DelayUntilMatch": "0.3", "TileChainDelay": "0.1", "TileMoveDelay": "0.2"})"};
constexpr int ACTIONS_PER_WAY_BACK = 150;

/// What an install announces once, by the name that it is known by: the first opening and each step of a
/// funnel by their own, and a purchase by its transaction. A transaction must be kept even while writes fail.
std::optional<std::pair<std::string, bool>> AnnouncedOnce(const AnalyticsEvent& event) {
    if (event.name == "first_open" || event.name.starts_with("fn_")) return std::pair(event.name, false);
    if (event.name != "iap_purchase_success") return std::nullopt;
    for (const AnalyticsParameter& parameter : event.parameters) {
        if (parameter.name == "transaction_id")
            return std::pair("transaction " + std::get<std::string>(parameter.value), true);
    }
    return std::nullopt;
}

}  // namespace

Soak::Soak(uint64_t seed, const std::filesystem::path& home)
    : _dice(Random(seed).Next()),
      _mishaps(_dice.Pick(std::array{5, 20, 60})),
      _refusal(home / "device" / SAVE_FILE) {
    game.UseHomeFolder(home / "device");
    game.UseOnlineFolder(home / "online");
    game.screenSize = _dice.Pick(SCREENS);
    game.notch = _dice.Percent(50);
    game.remote = _dice.Pick(REMOTE_CONFIGURATIONS);
    game.afterFrame = [this] { OnFrame(); };
    game.provideServices = [this](Runtime& runtime) {
        runtime.Provide<KeyValueStore>(_storage.emplace(Use<KeyValueStore>()));
        // A kill can land between a write and the report of the frame that made it: what the write stores is
        // told before it reaches the disk.
        _storage->beforeWrite = [this] { ReportScreen(); };
        _storage->afterWrite = [this] { WatchSaves(SaveMoment::InTheWrite); };
    };
    PurchaseAudit::MarkProducts(game.data);
    _audits.push_back(std::make_unique<TileAudit>(game));
    _audits.push_back(std::make_unique<ProgressAudit>(game));
    _audits.push_back(std::make_unique<PurchaseAudit>(game, home / PurchaseAudit::LEAD_FILE));
}

void Soak::Run(int64_t frames) {
    // The folder holds an install already, or a new one begins with a new player or one who comes back.
    if (game.Storage().ReadRange("", 1).empty() && !_dice.Percent(25)) GiveOldPlayer();
    Start();
    RandomPlayer player(game, _dice, [this] { MaybeMishap(); });
    while (_frames < frames) {
        const GameState seen = game.State();
        Count("on " + seen.overlay.value_or(seen.popups.empty() ? seen.state : seen.popups.back()));
        onStep.Raise(player.Act(seen));
        // Painting is no part of a headless frame, and can go wrong too.
        if (_dice.Percent(10)) game.Paint();
        MaybeMishap();
        if (_dice.Range(0, ACTIONS_PER_WAY_BACK) == 0) CheckWayBack();
        ReadLog();
    }
    CheckWayBack();
    CheckPurchasesArrive();
}

void Soak::GiveOldPlayer() {
    const nlohmann::json booster{{"amount", _dice.Pick(std::array{0, 2, 40})}};
    game.profile = DumpJson({{"isOldUser", true},
                             {"currentLevel", _dice.Range(1, _dice.Pick(std::array{12, 101}))},
                             {"ingameCurrency", _dice.Pick(std::array{0, 200, 5000})},
                             {"boosterDatas", {booster, booster, booster}}});
}

void Soak::Start() {
    game.seed = _dice.Next();
    report(News::Started());
    // The start writes too, and what it writes is the new run's.
    _seen.reset();
    _board.reset();
    _attempt = nullptr;
    _accountSwitches.reset();
    _diesAfterSave.reset();
    game.Start();
    Tell(&Audit::OnStarted);
    _isRefusing = _refusal.IsRefusing();
    report(News::Refuses(_isRefusing));
    if (_dice.Percent(30)) _diesAfterSave = _dice.Range(1, _dice.Pick(std::array{3, 30, 300}));
}

void Soak::Leave() {
    game.Pause();
    if (_accountSwitches && !_isRefusing) Tell(&Audit::OnLeft);
    game.Skip(TimeAway());
}

void Soak::OnFrame() {
    const bool isPaused = game.runtime->IsPaused();
    if (!isPaused) ++_frames;
    CountEvents();
    if (GameMaster* master = GameMaster::Instance()) {
        if (!_accountSwitches) {
            _accountSwitches = master->GetUserProfile().onReplaced.Subscribe([this] {
                Note("account switch");
                report(News::AccountSwitch());
                // The audits take the switch for stored.
                RefuseWrites(false);
                Tell(&Audit::OnAccountSwitch);
            });
        }
        Tell(&Audit::OnFrame);
        ReportScreen();
    }
    report(isPaused ? News::PAUSED_FRAME : News::FRAME);
    WatchSaves(SaveMoment::AfterTheFrame);
}

void Soak::ReportScreen() {
    if (!GameMaster::Instance()) return;
    if (const std::optional<Sighting> seen = Sighting::Read(); seen && seen != _seen) {
        _seen = seen;
        report(News::Seen(*seen));
    }
    ReportBoard();
}

void Soak::WatchSaves(SaveMoment moment) {
    if (moment == SaveMoment::AfterTheFrame) {
        if (std::optional<std::string> grants = game.Storage().Read("granted_transactions");
            grants != _grants) {
            _grants = std::move(grants);
            if (_grants) report(News::Granted(ParseJson(*_grants)));
        }
    }
    if (!_storage || !_diesAfterSave || _storage->Written() < *_diesAfterSave) return;
    // An odd count dies in the very write, as a kill from outside may land before the frame is told; an even
    // one in the frame after it, before the next can run.
    if ((*_diesAfterSave % 2 == 1) != (moment == SaveMoment::InTheWrite)) return;
    _diesAfterSave.reset();
    report(News::Dies());
    die();
}

void Soak::ReportBoard() {
    const HexaGameManager* manager = HexaGameManager::Instance();
    const Game* flow = World::Current().Find<Game>();
    const bool isInLevel = flow && flow->GetState() == Game::State::RUNNING && manager;
    // A new attempt owes nothing until the player has changed its board: it may as well be dealt again.
    if (!isInLevel || (_attempt.Get() == nullptr && _board)) {
        _attempt = nullptr;
        if (_board && !_board->empty()) report(News::Board(*(_board = std::string())));
        if (!isInLevel) return;
    }
    // The first level starts over after a retry, and is not kept.
    if (GameMaster::Instance()->CurrentLevel() == 0) return;
    if (!_attempt) {
        const std::optional<std::string> board = ReadBoard();
        if (!manager->TakesInput() || !board) return;
        _attempt = HexaMapLoader::GetListBases().at(0);
        _dealt = *board;
        // The first of a run is the one that it restores, and one that it deals is owed nothing.
        if (!_board) {
            report(News::Board(*board, GameMaster::Instance()->DisplayLevel()));
            if (!manager->mapLoader->IsRestored()) report(News::Board(""));
        }
        _board = _board.value_or(*board);
        return;
    }
    std::optional<std::string> board = ReadBoard();
    if (!board || board == _board || (_dealt && board == _dealt)) return;
    _dealt.reset();
    _board = std::move(board);
    report(News::Board(*_board));
}

void Soak::Tell(void (Audit::*news)()) {
    for (const auto& audit : _audits) (*audit.*news)();
}

void Soak::ReadLog() {
    for (const RecordingLog::Line& line : std::exchange(game.log.lines, {})) {
        // The engine carries on after one, but it is a crash all the same.
        if (line.text.starts_with("Unhandled exception")) throw DriveError("{}", line.text);
    }
}

void Soak::CountEvents() {
    constexpr std::array TELLING{"level_start", "level_end", "level_continue", "iap_purchase_success"};
    for (const AnalyticsEvent& event : game.TakeEvents()) {
        if (std::ranges::find(TELLING, event.name) != TELLING.end()) Count("event " + event.name);
        if (const auto once = AnnouncedOnce(event)) report(News::Announced(once->first, once->second));
    }
}

void Soak::MaybeMishap() {
    if (std::exchange(_diesAtTheNextMishap, false)) {
        Note("kill after a save");
        return Start();
    }
    if (_dice.Percent(2)) Stall();
    if (_dice.Range(0, 1000) >= _mishaps) return;
    const int roll = _dice.Range(0, 100);
    if (roll < 30) {
        Note("pause");
        Leave();
        game.Resume();
    } else if (roll < 42) {
        Note("kill");
        if (_dice.Percent(30)) Leave();
        Start();
    } else if (roll < 50) {
        Note("quit");
        Leave();
        game.Quit();
        Start();
    } else if (roll < 56) {
        // The machine sleeps, or the process stalls, with the game in front.
        Note("clock stall");
        game.Skip(TimeAway());
    } else if (roll < 65) {
        Note("clock jump");
        game.clock.utcAtStart += _dice.Percent(50) ? TimeAway() : -TimeAway();
        if (_dice.Percent(30)) game.clock.utcOffset = _dice.Range(-12, 15) * 3600;
    } else if (roll < 68) {
        Note("storage refuses writes");
        RefuseWrites(true);
    } else {
        TurnAService();
    }
}

void Soak::Stall() {
    Note("long frame");
    const double seconds = _dice.Range(0.0f, 1.0f);
    game.Skip(seconds);
    game.runtime->Frame(seconds);
    OnFrame();
}

void Soak::TurnAService() {
    constexpr std::array SERVICES{"ads", "store", "database", "signin", "remote", "network"};
    constexpr std::array MODES{"ok", "fail", "hang"};
    if (_dice.Percent(25)) return MendServices();
    const int service = _dice.Range(0, static_cast<int>(ServiceId::Count));
    const int mode = _dice.Range(0, static_cast<int>(MODES.size()));
    Note(fmt::format("service {} {}", SERVICES.at(service), MODES[mode]));
    game.switches.SetMode(static_cast<ServiceId>(service), static_cast<ServiceMode>(mode));
}

void Soak::MendServices() {
    onStep.Raise("all services answer");
    game.switches = {};
    RefuseWrites(false);
}

void Soak::RefuseWrites(bool refuses) {
    if (refuses) {
        _refusal.Refuse();
    } else {
        _refusal.Allow();
    }
    // The file or its folder may refuse all the same.
    if (std::exchange(_isRefusing, _refusal.IsRefusing()) != _isRefusing) report(News::Refuses(_isRefusing));
}

void Soak::CheckWayBack() {
    MendServices();
    Note("way back");
    GetBackIntoALevel(game);
}

void Soak::CheckPurchasesArrive() {
    onStep.Raise("last start");
    // On a save that takes writes, so that nothing need wait, and with nothing to end the run.
    _diesAfterSave.reset();
    game.Kill();
    beforeLastStart();
    RefuseWrites(false);
    Start();
    _diesAfterSave.reset();
    game.Wait(10'000);
    PurchaseAudit::ExpectNoneWaiting();
}

void Soak::Note(const std::string& what) {
    Count(what);
    onStep.Raise(what);
}

void Soak::Count(const std::string& what) {
    ++tally[what];
    report(News::Count(what));
}

double Soak::TimeAway() {
    constexpr float DAY = 24 * 60 * 60;
    return _dice.Range(0.0f, _dice.Pick(std::array{1.0f, 1.0f, 60.0f, 3600.0f, 2 * DAY, 400 * DAY}));
}
