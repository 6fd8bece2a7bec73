#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "hosts/headless/drive_error.h"
#include "hosts/headless/game_state.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/screenshot.h"
#include "services/app/analytics_service.h"
#include "services/local/app/local_remote_config.h"

/// The whole game on the headless host, played as a player would: through the pointer and the keyboard.
/// Positions are in pixels from the top left. What cannot be done throws a DriveError.
class Harness : public HeadlessHost {
public:
    ~Harness() { Kill(); }

    /// Starts the game, after killing it if it is running. No frame has run yet: Settle() comes next.
    void Start();
    /// Quits and starts again on the same storage.
    void Restart();

    /// Runs frames until all has come to rest and the game, or an overlay, waits for the player.
    void Settle();
    bool IsAtRest() const;

    // One frame each.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release();
    void Type(std::string_view text);
    void Back();

    /// Scrolls the topmost visible control of that name into view, and presses and releases on it.
    void Tap(std::string_view name);

    /// Drags the offered stack of a slot onto a cell, which may refuse it. Waits for a stack that is sliding
    /// in.
    void Drop(int slot, Vec2Int cell);
    /// Replaces the offered stacks: a colour string for each slot.
    void SetTray(const std::vector<std::string>& stacks);

    void Pause() { runtime->Pause(); }
    void Resume() { runtime->Resume(); }

    GameState State() const { return GameState::Read(); }
    /// The analytics events since the last call.
    std::vector<AnalyticsEvent> TakeEvents() { return std::exchange(_events, {}); }
    /// The frame as it is now. Frames paint nothing unless this is called.
    const DrawList& Paint();
    Screenshot TakeScreenshot() { return Screenshot::Take(Paint(), screenSize); }

    /// A player's record in JSON, which the next start stores first. Missing fields take their defaults.
    std::optional<std::string> profile;
    /// The remote configuration of every start, as a JSON object.
    std::optional<std::string> remote;

private:
    RemoteConfigOverride _remote;
    std::vector<AnalyticsEvent> _events;
    Subscription _analytics;
    DrawList _drawList;
};
