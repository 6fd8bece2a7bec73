/*
 * Turns the carousel's position into poses of the icons and the highlight, and taps and drags into
 * scrolls. Start spawns Initialize, and taps are ignored until it ends. Update sees a drag end and
 * scrolls to the page chosen during it. LateUpdate redraws while the carousel moves and once more
 * when it rests, which is when `_nextCellIndex`, the page headed for, becomes `_currentCellIndex`.
 */
#include "game/screens/home/home_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/activity.h"
#include "engine/core/waits.h"
#include "game/flow/game.h"
#include "game/flow/profile/levels_collection.h"
#include "game/framework/sound/haptic_manager.h"
#include "game/framework/sound/sound_helper.h"
#include "game/framework/sound/sound_names.h"

using Quendal::GameFramework::UI::ViewData;

void HomeView::OnDataLoaded(const ViewData& /*data*/) {
    if (Game* game = GetGame<Game>()) game->OnHomeViewLoaded(*this);
}

const LevelsCollection* HomeView::GetLevelData() const {
    const Game* game = GetGame<Game>();
    return game ? game->levelsCollection.get() : nullptr;
}

Task<> HomeView::Initialize() {
    constexpr int SETTLE_DELAY = 100;
    const Activity activity;
    // At speed 0 the animators hold the point of the clip that Play gives them instead of running
    // on.
    for (const Handle<Animator>& icon : icons) icon->speed = 0;
    selectBG->speed = 0;
    carouselView->snaps = carouselView->draggable = false;
    carouselView->SetData({SHOP, HOME, LEADERBOARD});
    ScrollTo(DEFAULT_MENU, 0, Ease::Linear);
    co_await Delay(SETTLE_DELAY);
    ResetIcons();
    // LockAction may have been called during the wait, so dragging comes back only if the blocker
    // is not showing.
    carouselView->draggable = !lockAction->IsActiveSelf();
    _isInitialized = true;
}

void HomeView::StartLevel() {
    if (Game* game = GetGame<Game>()) game->RestartLevel(true);
}

void HomeView::OnIconTap(int index) {
    constexpr float DURATION = 0.25f;
    if (index == _nextCellIndex || IsLockScroll() || !_isInitialized) return;
    SoundHelper::Instance().TriggerHaptic(HapticType::Soft);
    SoundHelper::Instance().PlaySfx(SoundNames::SFX_SFX_CLICK);
    _currentCellIndex = carouselView->ActiveIndex();
    _nextCellIndex = index;
    _isTapIcon = true;
    ScrollTo(index, DURATION, Ease::InQuad);
}

void HomeView::LockAction(bool islock) {
    lockAction->SetActive(islock);
    carouselView->draggable = !islock;
}

void HomeView::Update() {
    if (carouselView->IsDragging()) {
        _isTapIcon = false;
        // Remembers the drag, so that the branch below runs once, on the first frame after
        // release.
        _isDrag = true;
    } else if (std::exchange(_isDrag, false)) {
        ScrollTo(_nextCellIndex, carouselView->snapDuration, carouselView->snapEase);
    }
}

void HomeView::LateUpdate() {
    // The frame after movement stops still has `wasMoving` set, which gives one ResetIcons for
    // each stop.
    const bool wasMoving = std::exchange(_wasMoving, IsMoving() || !_isInitialized);
    if (_wasMoving) {
        OnPositionChanged(carouselView->Position());
    } else if (wasMoving) {
        ResetIcons();
    }
}

void HomeView::OnPositionChanged(float position) {
    // Pages 0 to 2 map to clip points 0 to 1, so the middle page shows the highlight at 0.5.
    selectBG->Play(BASE_ANIM, position / 2);
    // A tap passes over the page between without lighting its icon.
    const bool skips = _isTapIcon && _currentCellIndex != _nextCellIndex;
    const int low = skips ? std::min(_currentCellIndex, _nextCellIndex) : static_cast<int>(position);
    const int high = skips ? std::max(_currentCellIndex, _nextCellIndex) : low + 1;
    // At position 1.25, icon 1 gets 0.75 and icon 2 gets 0.25. In a tap from page 0 to 2, position
    // 1 gives both end icons 0.5 and the middle one 0.
    const float t = (position - static_cast<float>(low)) / static_cast<float>(high - low);
    for (int index = SHOP; index <= LEADERBOARD; ++index)
        NormalizeIcon(index, index == low ? 1 - t : index == high ? t : 0);
    if (carouselView->IsDragging()) ChooseNextPage(position);
}

void HomeView::ChooseNextPage(float position) {
    constexpr float THRESHOLD = 0.025f;
    const float moved = position - static_cast<float>(_currentCellIndex);
    _nextCellIndex = moved <= -THRESHOLD  ? static_cast<int>(std::floor(position))
                     : moved >= THRESHOLD ? static_cast<int>(std::ceil(position))
                                          : _currentCellIndex;
}

void HomeView::ResetIcons() {
    // Must be cleared before the redraw below, which reads it to choose between the tap's end
    // pages and the neighbouring ones.
    _isTapIcon = false;
    _currentCellIndex = _nextCellIndex;
    OnPositionChanged(static_cast<float>(carouselView->ActiveIndex()));
}

void HomeView::NormalizeIcon(int index, float t) {
    if (index < static_cast<int>(icons.size())) icons[index]->Play(BASE_ANIM, t);
}
