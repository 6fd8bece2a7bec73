/*
 * Flies an icon to its destination and reports its share of the reward. AllowFly permits one
 * flight, TriggerFly uses up that permission and starts the Fly task, and Land is the one exit,
 * reached by a finished flight, by disabling or by an outside call. Movement goes through the
 * virtual position methods, so a derived flyer can change how it is placed.
 */
#include "game/screens/flyers/flyer_item.h"

#include <utility>

#include "engine/core/activity.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/utils/common_utils.h"

namespace CommonUtils = Quendal::GameFramework::CommonUtils;

void FlyerItem::TriggerFly() {
    // OnEnable also comes here, so an object activated without permission stays where it is.
    if (!_allowFly || _flying || !Object().IsActiveInHierarchy()) return;
    _allowFly = false;
    _flying = true;
    _flight = Spawn(Fly());
}

void FlyerItem::Land() {
    // A flyer that was allowed but never took off still delivers its share. The flags are cleared
    // first, so a nested Land, as when returning to the pool disables the object, stops here.
    if (!std::exchange(_flying, false) && !std::exchange(_allowFly, false)) return;
    _flight.Cancel();
    // The callback is taken out before it is called, so it cannot run again for this flight.
    if (const Arrival arrive = std::exchange(reachDestinationEvent, nullptr)) arrive(_value, _type);
    if (returnPoolEvent) returnPoolEvent(*this, _type);
}

Vec3 FlyerItem::GetCurrentPosition() const {
    return {Object().Get<RectTransform>()->AnchoredPosition(), 0};
}

void FlyerItem::SetPosition(Vec3 position) {
    Object().Get<RectTransform>()->SetAnchoredPosition(position);
}

Task<> FlyerItem::Fly() {
    const Activity activity;
    co_await StartFlying();
    Land();
}

Task<> FlyerItem::StartFlying() {
    constexpr float BURST_SHARE = 2.0f / 3;
    Random& random = Random::Effects();
    const Vec3 direction = Normalized({random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), 0});
    // With a flyTime of 0.75 the burst takes 0.5 s and the dash 0.25 s, while the reported
    // progress goes from 0 to 2/3 and then to 1.
    co_await Glide(GetCurrentPosition() + direction * range, flyTime * BURST_SHARE, Ease::OutQuad,
                   {0, BURST_SHARE});
    co_await Glide(destination, flyTime * (1 - BURST_SHARE), Ease::InQuad, {BURST_SHARE, 1});
}

Task<> FlyerItem::Glide(Vec3 end, float seconds, Ease ease, Vec2 progress) {
    const Vec3 start = GetCurrentPosition();
    for (float ticker = 0; ticker < seconds;) {
        co_await NextFrame();
        ticker += Time::Delta();
        const float eased = Evaluate(ease, ticker / seconds);
        SetPosition(glm::mix(start, end, eased));
        OnDeltaChange(glm::mix(progress.x, progress.y, eased));
    }
}

Task<> BezierFlyerItem::StartFlying() {
    const Vec3 start = GetCurrentPosition();
    const Vec3 pull = (destination - start) * 0.25f;
    // The cross product with the z axis gives a sideways direction, and the sign picks the side.
    // From (0, 0) to (400, 0) with a range of 150, pull is (100, 0) and side is (0, -150) or (0,
    // 150), so the first choice puts the control points at (100, -150) and (300, -150).
    const Vec3 side =
        glm::cross(Normalized(pull), Vec3(0, 0, Random::Effects().Range(0.0f, 1.0f) < 0.5f ? 1 : -1)) * range;
    for (float ticker = 0; ticker < flyTime;) {
        ticker += Time::Delta();
        const float eased = Evaluate(Ease::InOutQuad, ticker / flyTime);
        OnDeltaChange(eased);
        SetPosition(CommonUtils::GetBezierPoints(start, start + pull + side, destination - pull + side,
                                                 destination, eased));
        co_await NextFrame();
    }
}
