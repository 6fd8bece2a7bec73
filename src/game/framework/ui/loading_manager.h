#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/weak.h"
#include "engine/ui/widgets/button.h"
#include "game/framework/singletons/non_persistent_singleton.h"

/// Runs the timed bar of the view "Loading", and closes that view once the bar is full and the caller allows
/// it.
class LoadingManager : public NonPersistentSingleton<LoadingManager> {
public:
    bool StartLoading() const { return _startLoading; }
    /// True starts the bar from 0 and forbids closing.
    void SetStartLoading(bool start);
    /// The callback runs once the view has hidden.
    void CloseUILoading(Action onCloseCallBack = nullptr);
    void OnViewFinishAnimation();

    void Update() override;

    float totalLoadDuration = 2;
    Handle<Slider> progressor;
    Event<> OnStartLoadingEvent;
    Event<> OnEndLoadingEvent;

private:
    Action _onLoadingFinish;
    float _currentProgress = 0;
    bool _canCloseLoadingUI = false;
    bool _startLoading = false;
};
