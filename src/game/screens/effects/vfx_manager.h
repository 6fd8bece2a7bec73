#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/flow/level/vfx_base.h"
#include "game/framework/singletons/mono_singleton.h"

/// An effect that reports the end of the particles on its object.
class VFXItem : public Cellvane::VFXBase {
public:
    void PlayEffect() override;
    void Start() override;
};

/// Pools of effects, which are spawned by their template's name and return by themselves.
class VFXManager : public MonoSingleton<VFXManager> {
public:
    struct VFXPool {
        void Initialize(SceneObject& parent);
        /// The oldest idle copy or else a new one, active; null without a template.
        SceneObject* Get(SceneObject& parent);
        void Return(SceneObject& object);

        ObjectTemplate effectTemplate;
        /// Copies made in advance.
        int size = 0;
        std::deque<Handle<SceneObject>> pool;
    };

    SceneObject* SpawnVFX(const std::string& vfxName, Vec3 position, Quat rotation);
    /// An object whose name is no pool's is destroyed.
    void ReturnVFX(SceneObject& vfx);

    void Awake() override;

    std::vector<VFXPool> vfxPools;

private:
    std::map<std::string, size_t> _vfxDictionary;
};
