/*
 * Keeps idle effect objects in pools and lends them out by name. Awake fills the pools and maps
 * each template's name to its pool's index. SpawnVFX follows that map, places the object and plays
 * it, and the effect's end event leads to ReturnVFX, which finds the pool again by the object's
 * own name. An object renamed while in use would therefore not find its way back.
 */
#include "game/screens/effects/vfx_manager.h"

#include <algorithm>

#include "engine/animation/particle_system.h"
#include "engine/core/log.h"
#include "engine/core/weak.h"

using Cellvane::VFXBase;

void VFXItem::PlayEffect() {
    VFXBase::PlayEffect();
    if (auto* particle = Object().Get<ParticleSystem>()) particle->Play();
}

void VFXItem::Start() {
    auto* particle = Object().Get<ParticleSystem>();
    if (!particle) return Log::Error("No particle effect was found on {}", Object().name);
    Listen(particle->onStopped, &VFXItem::TriggerEndEvent);
}

void VFXManager::VFXPool::Initialize(SceneObject& parent) {
    // Return both deactivates the new copy and queues it, so the pool starts out full of idle
    // objects.
    for (int i = 0; i < size; ++i) Return(Instantiate(effectTemplate, &parent));
}

SceneObject* VFXManager::VFXPool::Get(SceneObject& parent) {
    if (!effectTemplate) return nullptr;
    // Drops handles whose object is gone, so that the front one can be dereferenced below.
    std::erase(pool, nullptr);
    if (pool.empty()) return &Instantiate(effectTemplate, &parent);
    SceneObject& object = *pool.front();
    pool.pop_front();
    object.SetParent(&parent);
    object.SetActive(true);
    return &object;
}

void VFXManager::VFXPool::Return(SceneObject& object) {
    object.SetActive(false);
    // An object returned twice must not be queued twice, or two later spawns would share it.
    if (std::find(pool.begin(), pool.end(), Handle<SceneObject>(object)) == pool.end())
        pool.emplace_back(object);
}

SceneObject* VFXManager::SpawnVFX(const std::string& vfxName, Vec3 position, Quat rotation) {
    const auto entry = _vfxDictionary.find(vfxName);
    if (entry == _vfxDictionary.end()) {
        Log::Error("The effect's template is not assigned in VFXManager.");
        Log::Error("VFX not found: {}", vfxName);
        return nullptr;
    }
    SceneObject* vfx = vfxPools[entry->second].Get(Object());
    if (!vfx) {
        Log::Error("Failed to get VFX from pool in VFXManager.");
        return nullptr;
    }
    vfx->SetPosition(position);
    vfx->SetRotation(rotation);
    if (auto* effect = vfx->Get<VFXBase>()) {
        effect->PlayEffect();
        effect->SetVFXEndEvent(Weak(this, &VFXManager::ReturnVFX));
    } else {
        Log::Error("No effect component was found on the template {}", vfxName);
    }
    return vfx;
}

void VFXManager::ReturnVFX(SceneObject& vfx) {
    const auto entry = _vfxDictionary.find(vfx.name);
    if (entry == _vfxDictionary.end()) return vfx.Destroy();
    vfxPools[entry->second].Return(vfx);
}

void VFXManager::Awake() {
    MonoSingleton::Awake();
    // The base's Awake can leave this component no longer alive, and then it must not fill any
    // pools.
    if (!IsAlive()) return;
    if (vfxPools.empty()) Log::Error("VFXPools list is null or empty in VFXManager.");
    for (size_t i = 0; i < vfxPools.size(); ++i) {
        VFXPool& pool = vfxPools[i];
        if (!pool.effectTemplate) {
            Log::Error("The template of pool {} is not assigned in VFXManager.", i);
            // The map stores positions in vfxPools, so a skipped pool still uses up its number:
            // with pool 0 empty, the next one is still 1.
            continue;
        }
        pool.Initialize(Object());
        // The first pool keeps a name that occurs twice, and both spawning and returning then use
        // that pool.
        if (!_vfxDictionary.emplace(pool.effectTemplate.name, i).second)
            Log::Warning("Duplicate VFX template: {}", pool.effectTemplate.name);
    }
}
