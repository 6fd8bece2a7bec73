#pragma once

#include <functional>

#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

/// An icon that carries a share of a reward: it bursts out, then dashes to its destination. A flight that is
/// cut short in any way counts as arrived.
class FlyerItem : public Component {
public:
    /// With the share and the flyer's type.
    using Arrival = std::function<void(int, int)>;

    void SetValue(int value) { _value = value; }
    void SetType(int type) { _type = type; }
    void SetDestination(Vec3 position) { destination = position; }
    void AllowFly() { _allowFly = true; }
    /// Starts an allowed flight, if the object is active and none is running.
    void TriggerFly();
    /// Ends the flight, if there is one, as if it had arrived.
    void Land();

    virtual Vec3 GetCurrentPosition() const;
    virtual void SetPosition(Vec3 position);
    /// Hears the flight's progress, from 0 to 1.
    virtual void OnDeltaChange(float /*delta*/) {}
    /// Hears the total of the reward.
    virtual void SetAmount(int /*amount*/) {}

    void OnEnable() override { TriggerFly(); }
    void OnDisable() override { Land(); }

    float flyTime = 0.75f;
    /// The length of the burst or the bulge.
    float range = 150;
    Arrival reachDestinationEvent;
    std::function<void(FlyerItem&, int)> returnPoolEvent;

protected:
    virtual Task<> StartFlying();

    Vec3 destination{0};

private:
    Task<> Fly();
    Task<> Glide(Vec3 end, float seconds, Ease ease, Vec2 progress);

    TaskHandle _flight;
    int _type = -1;
    int _value = -1;
    bool _allowFly = false;
    bool _flying = false;
};

/// A flyer that takes one curve, bulging to either side.
class BezierFlyerItem : public FlyerItem {
protected:
    Task<> StartFlying() override;
};
