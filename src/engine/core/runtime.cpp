/*
 * Drives one run. Frame() raises the phases in order, while Pause(), Resume() and SetCovered() set
 * flags that UpdatePause() turns into events only when the paused state changes. Quit() builds on
 * Pause() and is final.
 */
#include "engine/core/runtime.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/time.h"

Runtime::Runtime() {
    if (current) {
        Log::Error("A second run was started while one exists");
        std::abort();
    }
    current = this;
}

Runtime::~Runtime() {
    // Listeners still find the run and its state here; the state is then destroyed newest first.
    onTeardown.Raise();
    while (!_owned.empty()) _owned.pop_back();
    current = nullptr;
}

void Runtime::Frame(double seconds) {
    if (_inBackground) return;
    if (_paused) {
        onCoveredFrame.Raise(seconds);
        On(FramePhase::Draw).Raise();
        return;
    }
    auto& clock = PerRun<FrameClock>();
    clock.BeginFrame(seconds);
    On(FramePhase::Start).Raise();
    while (clock.TakeFixedStep()) {
        On(FramePhase::FixedUpdate).Raise();
        On(FramePhase::FixedWaits).Raise();
    }
    // The phases before this one were raised above.
    for (auto phase = static_cast<size_t>(FramePhase::MainThreadQueue); phase < _phases.size(); ++phase) {
        _phases[phase].Raise();
    }
}

void Runtime::Pause() {
    _inBackground = true;
    UpdatePause();
}

void Runtime::Resume() {
    // After Quit() the run stays in the background, so Frame() keeps doing nothing.
    _inBackground = _quitting;
    UpdatePause();
}

void Runtime::SetCovered(bool covered) {
    _covered = covered;
    UpdatePause();
}

void Runtime::UpdatePause() {
    if (!_paused && (_inBackground || _covered)) {
        _focused = false;
        onFocus.Raise(false);
        _paused = true;
        onPause.Raise(true);
        onLeft.Raise();
    } else if (_paused && !_inBackground && !_covered) {
        _paused = false;
        onPause.Raise(false);
        _focused = true;
        onFocus.Raise(true);
    }
}

void Runtime::Quit() {
    if (_quitting) return;
    Pause();
    onQuit.Raise();
    _quitting = true;
    onShutdown.Raise();
    // Pause() raises nothing when the game was paused already, so the quit announces this itself.
    onLeft.Raise();
}

size_t Runtime::NextSlot() {
    static size_t count = 0;
    return count++;
}

void Runtime::FailMissing(const std::type_info& type) {
    Log::Error("The host provides no {}", type.name());
    std::abort();
}
