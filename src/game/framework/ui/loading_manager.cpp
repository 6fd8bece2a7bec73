/*
 * Fills the loading bar by elapsed time, not by work done, and hides the view when the bar is
 * nearly full and CloseUILoading has been called, whichever comes last. The caller's callback
 * waits until OnViewFinishAnimation is called.
 */
#include "game/framework/ui/loading_manager.h"

#include <utility>

#include "engine/core/time.h"
#include "game/framework/ui/gui_view_helper.h"
#include "game/framework/ui/ui_name_constants.h"

namespace GuiViewHelper = Quendal::GameFramework::UI::GuiViewHelper;

void LoadingManager::SetStartLoading(bool start) {
    _startLoading = start;
    if (!start) return;
    _canCloseLoadingUI = false;
    _currentProgress = 0;
    if (progressor) progressor->SetValue(0);
    OnStartLoadingEvent.Raise();
}

void LoadingManager::CloseUILoading(Action onCloseCallBack) {
    // A call without a callback keeps the one given earlier.
    if (onCloseCallBack) _onLoadingFinish = std::move(onCloseCallBack);
    _canCloseLoadingUI = true;
}

void LoadingManager::OnViewFinishAnimation() {
    // Emptied before it runs, so that it runs once and may itself register another.
    if (const Action finish = std::exchange(_onLoadingFinish, nullptr)) finish();
}

void LoadingManager::Update() {
    constexpr float NEARLY_FULL = 0.99f;
    if (!_startLoading) return;
    _currentProgress += Time::Delta();
    const float percent = _currentProgress / totalLoadDuration;
    if (progressor) progressor->SetValue(percent);
    // With the default of 2 seconds, 0.99 is reached after 1.98; until closing is allowed the
    // count runs on past 1.
    if (percent < NEARLY_FULL || !_canCloseLoadingUI) return;
    _canCloseLoadingUI = _startLoading = false;
    OnEndLoadingEvent.Raise();
    GuiViewHelper::HideGeneralGUI(UINameConstants::UI_View_Loading, false, false);
}
