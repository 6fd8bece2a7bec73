#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/activity.h"
#include "engine/core/event.h"

/// What a local service shows in the place of a real one's screen. Its texts are localisation keys; one that
/// the texts lack shows as it is.
struct TestSheet {
    enum class Kind { Ad, Purchase, SignIn, Review };

    Kind kind = Kind::Ad;
    std::string title;
    std::string text;
    /// Stands for {0} in the text.
    std::string argument;
    std::string confirm = "TEST_CONFIRM";
    std::string cancel = "TEST_CANCEL";
    /// A third button, named "Extra"; none when empty.
    std::string extra;
    bool hasTextField = false;
    /// Seconds on screen before it can be confirmed.
    double countdown = 0;
    /// Pauses the game as a phone would: focus lost, then pause, and no game time until it has gone.
    bool pausesGame = true;
};

/// Shows the local services' sheets above everything, one at a time. These are its rules; the game's scenes
/// draw it.
class TestOverlay {
public:
    enum class Choice { Confirm, Cancel, Extra };
    /// With what was typed.
    using Callback = std::function<void(Choice, const std::string&)>;

    static constexpr double EASE_IN_SECONDS = 0.25;

    TestOverlay();
    static TestOverlay& Current() { return PerRun<TestOverlay>(); }

    /// The sheet appears at the end of a frame. `done` runs on the frame after it has gone, so after the game
    /// has resumed.
    void Show(TestSheet sheet, Callback done);
    /// Answers for the player. Confirm is ignored during the countdown.
    void Choose(Choice choice, std::string typed = {});

    /// Null while nothing is shown.
    const TestSheet* Shown() const { return _shown ? &_shown->sheet : nullptr; }
    /// "ad", "purchase", "signin" or "review".
    std::optional<std::string> ShownKind() const;
    /// Real time; the time in the background does not count.
    double SecondsShown() const { return _secondsShown; }
    double SecondsLeft() const;
    /// False while a sheet is on its way, eases in or counts down.
    bool IsAtRest() const { return !_activity; }

    /// Raised when a sheet has come or gone.
    Event<> onChanged;
    /// Raised in each frame of a sheet, also while the game's own frames stand still.
    Event<> onTick;

private:
    struct Request {
        TestSheet sheet;
        Callback done;
    };

    void EndFrame();
    void Tick(double seconds);

    std::deque<Request> _waiting;
    std::optional<Request> _shown;
    double _secondsShown = 0;
    /// Until a sheet is on screen and can be confirmed.
    std::optional<Activity> _activity;
    Subscription _frames;
    Subscription _coveredFrames;
};
