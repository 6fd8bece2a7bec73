#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"

/// The steps of a frame, in their order. The host delivers its events before the first.
enum class FramePhase {
    Start,
    FixedUpdate,  ///< zero or more times a frame
    FixedWaits,   ///< after each FixedUpdate
    MainThreadQueue,
    Update,
    Delays,
    Tweens,
    Animators,
    LateUpdate,
    Draw,
    EndOfFrame,
    Save,  ///< the lasting state's commit: see engine/storage/save_store.h
    Destruction,
    Count
};

/// One run of the application: its frame loop, its lifecycle and all state that would otherwise be static.
/// There is one at a time. Destroying it without Quit() is a killed process: no hook hears of it.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static bool Exists() { return current != nullptr; }
    static Runtime& Current() { return *current; }

    /// Runs one frame that took `seconds`. Does nothing in the background or after Quit().
    void Frame(double seconds);
    /// Goes to the background: focus lost, then pause, unless the game is paused already.
    void Pause();
    /// Comes back: resume, then focus gained, unless the game is still covered.
    void Resume();
    /// Pauses the game under something full-screen of the system's own, such as an ad, or lets it go on.
    /// Frames then consist of onCoveredFrame and drawing.
    void SetCovered(bool covered);
    /// Pauses, announces the quit and destroys the scene.
    void Quit();

    bool IsPaused() const { return _paused; }
    bool IsInBackground() const { return _inBackground; }
    bool HasFocus() const { return _focused; }
    bool IsQuitting() const { return _quitting; }

    /// For the engine's systems and the host. Game code uses the hooks of Component.
    Event<>& On(FramePhase phase) { return _phases[static_cast<size_t>(phase)]; }
    Event<bool> onFocus;
    Event<bool> onPause;
    Event<> onQuit;
    /// With the frame's seconds.
    Event<double> onCoveredFrame;
    /// The last step of Quit(), after onQuit.
    Event<> onShutdown;
    /// Raised when a pause or a quit has reached every listener: the time to make storage durable.
    Event<> onLeft;
    /// Raised before memory is released, so that what waits on it can let go first.
    Event<> onTeardown;

    /// Hands the run the host's implementation of the interface T, which must outlive the run.
    template <class T>
    void Provide(std::type_identity_t<T>& implementation) {
        SlotOf<T*>() = &implementation;
    }

private:
    template <class T>
    friend T& PerRun();
    template <class T>
    friend T* TryUse();
    template <class T>
    friend T& Use();

    void UpdatePause();
    static size_t NextSlot();
    [[noreturn]] static void FailMissing(const std::type_info& type);

    template <class T>
    void*& SlotOf() {
        static const size_t index = NextSlot();
        if (index >= _slots.size()) _slots.resize(index + 1);
        return _slots[index];
    }

    inline static Runtime* current = nullptr;

    std::array<Event<>, static_cast<size_t>(FramePhase::Count)> _phases;
    std::vector<void*> _slots;
    std::vector<std::shared_ptr<void>> _owned;
    bool _inBackground = false;
    bool _covered = false;
    bool _paused = false;
    bool _focused = true;
    bool _quitting = false;
};

/// This run's one T, made on first use and destroyed with the run. It takes the place of every static
/// variable. T's destructor must not reach for other per-run state.
template <class T>
T& PerRun() {
    Runtime& runtime = Runtime::Current();
    if (void* existing = runtime.SlotOf<T>()) return *static_cast<T*>(existing);
    const auto made = std::make_shared<T>();
    runtime._owned.push_back(made);
    runtime.SlotOf<T>() = made.get();
    return *made;
}

/// The host's implementation of the interface T, or null when it provided none.
template <class T>
T* TryUse() {
    return static_cast<T*>(Runtime::Current().SlotOf<T*>());
}

/// The host's implementation of the interface T, which every host must provide.
template <class T>
T& Use() {
    T* implementation = TryUse<T>();
    if (!implementation) Runtime::FailMissing(typeid(T));
    return *implementation;
}
