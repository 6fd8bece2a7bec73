/*
 * Passes animation events, close presses, held values and triggers on to whatever is bound to
 * them, with no state shared between the components.
 */
#include "game/screens/support/bindings.h"

#include <utility>

#include "engine/core/activity.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "game/flow/game_const.h"
#include "game/framework/sound/haptic_manager.h"
#include "game/framework/sound/sound_helper.h"

void AnimCatcher::AnimTriggerEvent(int index) {
    if (index >= 0 && index < static_cast<int>(triggerEvents.size()) && triggerEvents[index])
        triggerEvents[index]();
}

void AnimCatcher::PlaySFX(std::string_view name) {
    SoundHelper::Instance().PlaySfx(name);
}

Task<> TopGroupController::Close() {
    // The exchange tests and sets the lock in one step, so presses during the delay end here. The
    // lock opens again only after the event has been raised.
    if (std::exchange(_lockButton, true)) co_return;
    const Activity activity;
    SoundHelper::Instance().TriggerHaptic(HapticType::Soft);
    co_await Delay(GameConst::DELAY_BUTTON);
    onCloseBtnPressed.Raise();
    _lockButton = false;
}

void HoldingCheck::Update() {
    // Nothing is reported once the value has reached the end it is moving towards. The test comes
    // before the step, so the last value reported can lie a little beyond 0 or 1.
    if (_buttonPressed ? _currentVal >= 1 : _currentVal <= 0) return;
    _currentVal += Time::Delta() * (_buttonPressed ? speed : -speed);
    onHoldFloat.Raise(holdCurve(_currentVal));
}

void Retrigger(const std::vector<Handle<Animator>>& animators, std::string_view triggerName) {
    for (const Handle<Animator>& animator : animators) {
        if (!animator) continue;
        animator->ResetTrigger(triggerName);
        animator->SetTrigger(triggerName);
    }
}
