#include "soak/play/soak.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/json.h"
#include "game/flow/game_master.h"
#include "soak/audits/progress_audit.h"
#include "soak/audits/purchase_audit.h"
#include "soak/audits/tile_audit.h"
#include "soak/play/random_player.h"
#include "soak/play/way_back.h"

namespace {

constexpr std::array SCREENS{Vec2Int{540, 1170}, Vec2Int{540, 960}, Vec2Int{768, 1024}, Vec2Int{540, 1260}};
constexpr std::array REMOTE_CONFIGURATIONS{
    "{}", "{}", R"({"EnableAdInteligent": "false", "AOADelayTimer": "0", "ReviewLevel": "3"})",
    R"({"DelayUntilMatch": "0.3", "TileChainDelay": "0.1", "TileMoveDelay": "0.2"})"};
constexpr int ACTIONS_PER_WAY_BACK = 150;

}  // namespace

Soak::Soak(uint64_t seed) : _dice(Random(seed).Next()), _mishaps(_dice.Pick(std::array{5, 20, 60})) {
    game.screenSize = _dice.Pick(SCREENS);
    game.notch = _dice.Percent(50);
    game.remote = _dice.Pick(REMOTE_CONFIGURATIONS);
    game.afterFrame = [this] { OnFrame(); };
    PurchaseAudit::MarkProducts(game.data);
}

void Soak::Run(int64_t frames) {
    Install(_dice.Percent(25));
    RandomPlayer player(game, _dice, [this] { MaybeMishap(); });
    while (_frames < frames) {
        const GameState seen = game.State();
        ++tally["on " + seen.overlay.value_or(seen.popups.empty() ? seen.state : seen.popups.back())];
        onStep.Raise(player.Act(seen));
        // Painting is no part of a headless frame, and can go wrong too.
        if (_dice.Percent(10)) game.Paint();
        MaybeMishap();
        if (_dice.Range(0, ACTIONS_PER_WAY_BACK) == 0) CheckWayBack();
        CountEvents();
        ReadLog();
    }
    CheckWayBack();
    CheckPurchasesArrive();
    tally["frames"] = _frames;
}

void Soak::Install(bool isNewPlayer) {
    game.Kill();
    game.store = {};
    _audits.clear();
    _audits.push_back(std::make_unique<TileAudit>(game));
    _audits.push_back(std::make_unique<ProgressAudit>(game));
    _audits.push_back(std::make_unique<PurchaseAudit>(game));
    if (!isNewPlayer) {
        const nlohmann::json booster{{"amount", _dice.Pick(std::array{0, 2, 40})}};
        game.profile = DumpJson({{"isOldUser", true},
                                 {"currentLevel", _dice.Range(1, _dice.Pick(std::array{12, 101}))},
                                 {"ingameCurrency", _dice.Pick(std::array{0, 200, 5000})},
                                 {"boosterDatas", {booster, booster, booster}}});
    }
    Start();
}

void Soak::Start() {
    game.seed = _dice.Next();
    game.Start();
    _accountSwitches.reset();
    Tell(&Audit::OnStarted);
}

void Soak::Leave() {
    game.Pause();
    if (_accountSwitches && !game.store.failsWrite) Tell(&Audit::OnLeft);
    game.Skip(TimeAway());
}

void Soak::OnFrame() {
    if (!game.runtime->IsPaused()) ++_frames;
    GameMaster* master = GameMaster::Instance();
    if (!master) return;
    if (!_accountSwitches) {
        _accountSwitches = master->GetUserProfile().onReplaced.Subscribe([this] {
            Note("account switch");
            // The audits take the switch for stored.
            game.store.failsWrite = nullptr;
            Tell(&Audit::OnAccountSwitch);
        });
    }
    Tell(&Audit::OnFrame);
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
        if (std::ranges::find(TELLING, event.name) != TELLING.end()) ++tally["event " + event.name];
    }
}

void Soak::MaybeMishap() {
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
    } else if (roll < 51) {
        Note("reinstall");
        Install(_dice.Percent(50));
    } else if (roll < 65) {
        Note("clock jump");
        game.clock.utcAtStart += _dice.Percent(50) ? TimeAway() : -TimeAway();
        if (_dice.Percent(30)) game.clock.utcOffset = _dice.Range(-12, 15) * 3600;
    } else if (roll < 68) {
        Note("storage fails");
        game.store.failsWrite = [this](int) { return _dice.Percent(70); };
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
    game.store.failsWrite = nullptr;
}

void Soak::CheckWayBack() {
    MendServices();
    Note("way back");
    GetBackIntoALevel(game);
}

void Soak::CheckPurchasesArrive() {
    onStep.Raise("last start");
    Start();
    game.Wait(10'000);
    PurchaseAudit::ExpectNoneWaiting();
}

void Soak::Note(const std::string& what) {
    ++tally[what];
    onStep.Raise(what);
}

double Soak::TimeAway() {
    constexpr float DAY = 24 * 60 * 60;
    return _dice.Range(0.0f, _dice.Pick(std::array{1.0f, 1.0f, 60.0f, 3600.0f, 2 * DAY, 400 * DAY}));
}
