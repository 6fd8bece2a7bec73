/*
 * Runs a queue of sheets, of which one at a time is up. Show only queues; EndFrame brings up the
 * front sheet and covers the runtime, Tick counts its seconds in ordinary and in covered frames,
 * and Choose takes it down and posts the answer. _activity is held from Show or Choose until the
 * sheet can be confirmed or EndFrame finds the queue empty.
 */
#include "services/local/test_overlay.h"

#include <algorithm>
#include <utility>

#include "engine/core/main_thread_queue.h"
#include "engine/core/time.h"

// Sheets open in the last step of a frame, so that nothing of the game runs after it has been told to pause.
TestOverlay::TestOverlay()
    : _frames(Runtime::Current().On(FramePhase::Destruction).Subscribe([this] { EndFrame(); })),
      _coveredFrames(Runtime::Current().onCoveredFrame.Subscribe([this](double seconds) { Tick(seconds); })) {
}

void TestOverlay::Show(TestSheet sheet, Callback done) {
    _waiting.push_back({std::move(sheet), std::move(done)});
    if (!_shown) _activity.emplace();
}

void TestOverlay::Choose(Choice choice, std::string typed) {
    if (!_shown || (choice == Choice::Confirm && SecondsLeft() > 0)) return;
    // Taken out before the reset, which destroys the request that holds it.
    Callback done = std::move(_shown->done);
    _shown.reset();
    _activity.emplace();
    onChanged.Raise();
    Runtime::Current().SetCovered(false);
    MainThreadQueue::Post([done = std::move(done), choice, typed = std::move(typed)] {
        if (done) done(choice, typed);
    });
}

std::optional<std::string> TestOverlay::ShownKind() const {
    constexpr const char* NAMES[] = {"ad", "purchase", "signin", "review"};
    if (!_shown) return std::nullopt;
    return NAMES[static_cast<size_t>(_shown->sheet.kind)];
}

double TestOverlay::SecondsLeft() const {
    return _shown ? std::max(_shown->sheet.countdown - _secondsShown, 0.0) : 0;
}

void TestOverlay::EndFrame() {
    if (_shown) return Tick(Time::UnscaledDelta());
    if (_waiting.empty()) return _activity.reset();
    _shown = std::move(_waiting.front());
    _waiting.pop_front();
    _secondsShown = 0;
    Runtime::Current().SetCovered(_shown->sheet.pausesGame);
    onChanged.Raise();
}

void TestOverlay::Tick(double seconds) {
    if (!_shown) return;
    _secondsShown += seconds;
    // A sheet without a countdown still needs its 0.25 seconds before it is at rest.
    if (_secondsShown >= EASE_IN_SECONDS && SecondsLeft() == 0) _activity.reset();
    onTick.Raise();
}
