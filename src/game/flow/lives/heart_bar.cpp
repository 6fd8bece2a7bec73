/*
 * Keeps the heart display in step with HeartSystem while the bar is enabled. A change of count or
 * of infinite time redraws everything through Show, whereas the passing second rewrites only the
 * timer text.
 */
#include "game/flow/lives/heart_bar.h"

#include <fmt/format.h>

#include "engine/core/weak.h"
#include "game/flow/game_const.h"
#include "game/flow/lives/heart_system.h"
#include "game/framework/ui/static_lock.h"

std::string HeartCountdownText(int seconds) {
    const int minutes = seconds / 60;
    const int hours = minutes / 60;
    // Only the two largest units are kept and the rest is cut off: 90000 seconds are 1500 minutes
    // or 25 hours, hence "1d 1h".
    if (hours >= 24) return fmt::format("{}d {}h", hours / 24, hours % 24);
    return hours > 0 ? fmt::format("{}h {}m", hours, minutes % 60)
                     : fmt::format("{}:{:02}", minutes, seconds % 60);
}

void HeartBar::OnButtonHeartPress() const {
    StaticLock::TryExecute(Weak(HeartSystem::Instance(), &HeartSystem::ShowPopup), GameConst::DELAY_BUTTON);
}

void HeartBar::OnEnable() {
    HeartSystem& hearts = *HeartSystem::Instance();
    ListenWhileEnabled(hearts.onOneSecondPassed, &HeartBar::UpdateTimerNumber);
    // This event brings only the count and the next only the infinite status, so each handler
    // reads the other half from the system.
    ListenWhileEnabled(hearts.onChangeValueHeart,
                       [this, &hearts](int count) { Show(count, hearts.IsInfTime()); });
    ListenWhileEnabled(hearts.onInfStatusChange,
                       [this, &hearts](bool infinite) { Show(hearts.CurrentHeart(), infinite); });
    // The events tell of changes only, so the present state has to be drawn once here.
    Show(hearts.CurrentHeart(), hearts.IsInfTime());
}

void HeartBar::Show(int count, bool infinite) {
    const HeartSystem& hearts = *HeartSystem::Instance();
    // Infinite time never counts as full: even at the maximum the timer and the plus button stay
    // visible and the "max" label stays hidden.
    const bool full = count >= hearts.MaxHeart() && !infinite;
    countLabel->SetText(std::to_string(count));
    normalIcon->SetActive(!infinite);
    infiniteIcon->SetActive(infinite);
    plusButton->SetActive(!full);
    maxLabel->SetActive(full);
    timerLabel->Object().SetActive(!full);
    UpdateTimerNumber(hearts.Countdown());
}
