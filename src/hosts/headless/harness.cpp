/*
 * Plays the game through its input, one frame at a time. Start() begins a run on the host, stores
 * and provides what the game reads at launch, and then starts the application. The pointer methods
 * turn positions into the engine's and run a frame; Tap() and Drop() are built from them, with the
 * probes finding where to press. Settle() runs frames until IsAtRest() has held for a while.
 */
#include "hosts/headless/harness.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/tween_handle.h"
#include "engine/core/activity.h"
#include "engine/core/input.h"
#include "engine/render/drawable.h"
#include "engine/scene/world.h"
#include "engine/storage/install_settings.h"
#include "game/board/tray/hexa_stack_randomizer.h"
#include "game/flow/game.h"
#include "game/scenes/application.h"
#include "hosts/headless/canvas_probe.h"
#include "services/local/app/local_analytics.h"
#include "services/local/test_overlay.h"

void Harness::Start() {
    BeginRun();
    // Needs the store that BeginRun() provides, and must come before the application reads it. The
    // profile is taken out, so a later Restart() goes on from what was played instead of storing
    // it again.
    if (profile && !Use<KeyValueStore>().Write({{InstallSettings::AppId(), std::exchange(profile, {})}}))
        throw DriveError("the profile cannot be stored");
    if (remote) runtime->Provide<RemoteConfigOverride>(_remote = {*remote});
    // Subscribed before the application starts, so that the events of the launch are caught too.
    _analytics = PerRun<LocalAnalytics>().onEvent.Subscribe(
        [this](const AnalyticsEvent& event) { _events.push_back(event); });
    StartApplication();
}

void Harness::Restart() {
    Quit();
    Start();
}

void Harness::Settle() {
    constexpr int LONGEST = 60 * FRAMES_PER_SECOND;
    // One step may hand over to the next through a queue or an end-of-frame wait.
    constexpr int QUIET_FRAMES = 4;
    // The quiet frames must be consecutive: one busy frame sets the count back to 0. The limit is
    // 60 * 60 = 3600 frames.
    for (int frame = 0, quiet = 0; quiet < QUIET_FRAMES; ++frame) {
        if (frame == LONGEST) throw DriveError("the game has not come to rest after 60 s");
        Frames();
        quiet = IsAtRest() ? quiet + 1 : 0;
    }
}

bool Harness::IsAtRest() const {
    // Nothing of a paused game moves, and only the player can end the pause.
    if (runtime->IsPaused()) return runtime->IsInBackground() || TestOverlay::Current().IsAtRest();
    if (Activity::AnyUnderWay() || TweenHandle::AnyRunning() || Animator::AnyPlaying()) return false;
    const Game* game = World::Current().Find<Game>();
    // States are compared by their order, so rest begins with HOME. While there is no Game, the
    // launch is still going on.
    return game && game->GetState() > Game::State::PRELOAD && !game->IsChangingState() &&
           !CanvasProbe::IsScrolling();
}

void Harness::Press(Vec2 position) {
    if (!runtime->IsInBackground())
        Input::Current().SendPointer(PointerPhase::Down, CanvasProbe::Flip(position));
    Frames();
}

void Harness::Move(Vec2 position) {
    Input::Current().SendPointer(PointerPhase::Move, CanvasProbe::Flip(position));
    Frames();
}

void Harness::Release() {
    // The pointer's position is already the engine's, so it is not flipped.
    Input::Current().SendPointer(PointerPhase::Up, Input::Current().PointerPosition());
    Frames();
}

void Harness::Type(std::string_view text) {
    if (!runtime->IsInBackground()) Input::Current().onText.Raise(text);
    Frames();
}

void Harness::Back() {
    if (!runtime->IsInBackground()) Input::Current().SendKey(Key::Back, true);
    Frames();
    // Sent after the frame, so that the key is down during it, and also in the background, so that
    // it is not left held.
    Input::Current().SendKey(Key::Back, false);
}

void Harness::Tap(std::string_view name) {
    if (runtime->IsInBackground()) throw DriveError("the game is in the background");
    // Ends a press that an earlier command left down, before the control is scrolled into view and
    // pressed.
    Input::Current().CancelPointer();
    Press(CanvasProbe::Reach(name));
    Release();
}

void Harness::Drop(int slot, Vec2Int cell) {
    if (runtime->IsPaused()) throw DriveError("the game is paused");
    Input::Current().CancelPointer();
    while (!BoardProbe::ReachSlot(slot) && !runtime->IsPaused()) Frames();
    // Asked again because the wait also ends when the game pauses, perhaps with no stack to reach.
    const std::optional<Vec2> from = BoardProbe::ReachSlot(slot);
    const std::optional<BoardProbe::Board> board = BoardProbe::Look();
    if (!from || !board) throw DriveError("no level is being played");
    // Worked out before the press, so that a failure here leaves no stack in hand.
    const Vec2 to = board->At(cell).at;
    Press(*from);
    Move(to);
    Release();
}

void Harness::SetTray(const std::vector<std::string>& stacks) {
    if (!BoardProbe::Look()) throw DriveError("no level is being played");
    HexaStackRandomizer::Instance()->SpawnNewStacksWithStrings(stacks, true);
}

// The list is a member that the next call paints into again, so copy what must be kept.
const DrawList& Harness::Paint() {
    PaintFrame(_drawList);
    return _drawList;
}
