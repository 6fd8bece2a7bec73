#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/carousel.h"
#include "game/framework/ui/ui_content.h"
#include "game/screens/support/bindings.h"

class LevelsCollection;

/// The home screen: a carousel of three pages, with icons and a highlight that follow it.
class HomeView : public Quendal::GameFramework::UI::UIContent {
public:
    enum HOME_MENU { SHOP, HOME, LEADERBOARD };
    static constexpr int DEFAULT_MENU = HOME;
    /// The clip of the icons and of the highlight, which is only ever shown at a point.
    static constexpr const char* BASE_ANIM = "active";

    void OnDataLoaded(const Quendal::GameFramework::UI::ViewData& data) override;

    /// The game's catalogue of levels, when it has one.
    const LevelsCollection* GetLevelData() const;
    bool IsInitialized() const { return _isInitialized; }
    bool IsMoving() const { return carouselView->IsScrolling() || carouselView->IsDragging(); }
    bool IsLockScroll() const { return !carouselView->IsEnabled(); }

    void StartLevel();
    void ScrollTo(int index, float timer, Ease easing) { carouselView->ScrollTo(index, timer, easing); }
    void OnIconTap(int index);
    /// Blocks all input to the view.
    void LockAction(bool islock);
    void LockScroll(bool islock) { carouselView->SetEnabled(!islock); }
    void SetTriggerAnim(std::string_view triggerName) { Retrigger(uiAnims, triggerName); }
    // The view fades as a whole.
    void ShowUI() {}
    void HideUI() {}

    void Start() override { Spawn(Initialize()); }
    void Update() override;
    void LateUpdate() override;

    Event<> TriggerShowEvent;
    Event<> TriggerHideEvent;

    Handle<Carousel> carouselView;
    /// In page order.
    std::vector<Handle<Animator>> icons;
    Handle<Animator> selectBG;
    std::vector<Handle<Animator>> uiAnims;
    Handle<SceneObject> lockAction;

private:
    Task<> Initialize();
    void OnPositionChanged(float position);
    void ChooseNextPage(float position);
    void ResetIcons();
    void NormalizeIcon(int index, float t);

    int _currentCellIndex = DEFAULT_MENU;
    int _nextCellIndex = DEFAULT_MENU;
    bool _isInitialized = false;
    bool _isDrag = false;
    bool _isTapIcon = false;
    bool _wasMoving = false;
};
