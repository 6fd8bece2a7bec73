/*
 * Splits a reward into shares and sends them out as pooled flyers, one after each delay. SpawnAt
 * records a Launch and starts RunLauncher on it, and LandAll can finish the same record early, so
 * both work on shared counters. Flyers find their pool by type, which is an index into the
 * templates, and Initialize must have built the pools before a launch.
 */
#include "game/screens/flyers/flyer_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/waits.h"
#include "engine/core/weak.h"

void FlyerManager::Initialize() {
    if (!_flyersPool.empty()) return;
    for (const FlyerTemplate& flyer : flyerTemplates)
        _flyersPool.emplace_back(flyer.objectTemplate, flyer.defaultSize,
                                 flyer.parent ? flyer.parent.Get() : &Object());
}

int FlyerManager::SpawnAt(Vec3 fromPos, Vec3 toPos, int flyerType, int totalAmount, int maxFlyers,
                          FlyerItem::Arrival reachDestinationCallback, int delayTimerInMiliSeconds) {
    // There are never more flyers than units, so a share is at least 1: an amount of 3 with 5
    // flyers allowed gives 3.
    const int count = std::min(maxFlyers, totalAmount);
    if (!HasPool(flyerType) || count <= 0) return 0;
    // The callback is called untested later, so an empty one is replaced.
    if (!reachDestinationCallback) reachDestinationCallback = [](int, int) {};
    _launches.push_back(std::make_shared<Launch>(
        Launch{fromPos, toPos, flyerType, totalAmount, totalAmount / count, count, totalAmount,
               delayTimerInMiliSeconds, std::move(reachDestinationCallback)}));
    Spawn(RunLauncher(_launches.back()));
    return count;
}

Task<> FlyerManager::RunLauncher(std::shared_ptr<Launch> launch) {
    while (launch->flyersLeft > 0) {
        // The last flyer takes the remainder: 10 over 4 flyers gives 2, 2, 2 and 4.
        const int value = --launch->flyersLeft > 0 ? launch->share : launch->amountLeft;
        // Deducted before the flyer leaves, so that LandAll pays out just the shares that have not
        // set off.
        launch->amountLeft -= value;
        if (auto* flyer = _flyersPool[launch->type].Get<FlyerItem>()) {
            flyer->SetType(launch->type);
            flyer->SetPosition(launch->from);
            flyer->SetDestination(launch->to);
            flyer->SetValue(value);
            flyer->SetAmount(launch->total);
            flyer->returnPoolEvent = Weak(this, &FlyerManager::ReturnFlyer);
            flyer->reachDestinationEvent = launch->arrive;
            flyer->AllowFly();
            flyer->Object().SetActive(true);
            // Covers a flyer that was already active; if enabling it has started the flight, this
            // does nothing.
            flyer->TriggerFly();
            // Under an inactive parent no flight can start, so the share arrives at once.
            if (!flyer->IsActiveAndEnabled()) flyer->Land();
        } else {
            launch->arrive(value, launch->type);
        }
        co_await Delay(launch->delay);
    }
    std::erase(_launches, launch);
}

void FlyerManager::LandAll() {
    for (auto& pool : _flyersPool) {
        // Counts down because landing gives the flyer back and shrinks the active list.
        for (int i = pool.ActiveCount() - 1; i >= 0; --i) {
            if (auto* flyer = pool.GetActive<FlyerItem>(i)) flyer->Land();
        }
    }
    // The list is emptied first, so a callback may start a new launch without disturbing this
    // loop.
    for (const auto& launch : std::exchange(_launches, {})) {
        // Zero flyers left also ends the launcher when it wakes from its delay.
        if (std::exchange(launch->flyersLeft, 0) > 0) launch->arrive(launch->amountLeft, launch->type);
    }
}

void FlyerManager::ReturnFlyer(FlyerItem& item, int flyerType) {
    if (HasPool(flyerType)) _flyersPool[flyerType].Deactive(item.Object());
}

int FlyerManager::GetActiveCount(int flyerType) const {
    return HasPool(flyerType) ? _flyersPool[flyerType].ActiveCount() : -1;
}

void FlyerManager::OnApplicationPause(bool paused) {
    if (paused) LandAll();
}
