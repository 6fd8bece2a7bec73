/*
 * Keeps the out-of-lives popup in step with HeartSystem: on enabling it listens to the second and
 * heart events, and either one redraws the hearts, the missing count and the refill price.
 */
#include "game/flow/lives/out_of_live_popup.h"

#include <fmt/format.h>

#include "game/flow/lives/heart_bar.h"
#include "game/flow/lives/heart_system.h"

void OutOfLivePopup::GetPrice() {
    // With 3 of 5 hearts held, 2 are missing and the price is 2 * 15 = 30.
    price = HeartSystem::Instance()->GetRefillPrice();
}

void OutOfLivePopup::UpdateTimerNumber(int seconds) {
    timerLabel->SetText(HeartCountdownText(seconds));
    UpdateHeartCountAndPrice();
}

void OutOfLivePopup::UpdateHeartCountAndPrice() {
    const HeartSystem& lives = *HeartSystem::Instance();
    for (size_t i = 0; i < hearts.size(); ++i)
        hearts[i]->sprite = static_cast<int>(i) < lives.CurrentHeart() ? heldHeart : missingHeart;
    if (countLabel) countLabel->SetText(fmt::format("+{}", lives.GetNeededCount()));
    GetPrice();
    ShowPrice();
}

void OutOfLivePopup::OnEnable() {
    HeartSystem& lives = *HeartSystem::Instance();
    ListenWhileEnabled(lives.onOneSecondPassed, &OutOfLivePopup::UpdateTimerNumber);
    // Hearts that come back in the background must not be paid for.
    ListenWhileEnabled(lives.onChangeValueHeart, [this](int) { UpdateHeartCountAndPrice(); });
    // Paints at once, as the first event may be a second away.
    UpdateTimerNumber(lives.RemainTime());
}
