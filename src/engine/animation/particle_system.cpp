/*
 * Draws bursts whose particles are worked out anew in each frame from a seed and an age. Play
 * picks the seed and starts a tween that serves as the clock, and Paint reads both without
 * changing them. When the tween completes, `onStopped` is raised.
 */
#include "engine/animation/particle_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/ease.h"
#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"

ParticleSystem::ParticleSystem(BurstStyle style)
    : _style(std::move(style)), _sprite(AssetPack::Current().FindSprite(_style.sprite)) {}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) {
        system->Stop();
        system->_seed = Random(Random::Effects().Next());
        // The setter does nothing, since only the tween's remaining time and its completion are
        // used.
        system->_age = Tweens::Value(system, 0, 1, system->_style.seconds, [](float) {}).OnComplete([system] {
            system->onStopped.Raise();
        });
    }
}

void ParticleSystem::Stop() {
    _age.Kill();
}

void ParticleSystem::Paint(const Painter& painter) const {
    if (!IsPlaying() || !_sprite) return;
    // Copying the seed repeats the same numbers in every frame. The draws in the loop must keep
    // their number and order while a burst plays, or particles would jump.
    Random random = _seed;
    for (int i = 0; i < _style.count; ++i) {
        // Dividing by 0.7 ends a particle's path at 70% of the burst.
        const float t = Clamp01((1 - _age.Remaining() / _style.seconds) / random.Range(0.7f, 1.0f));
        // Each particle has its own sector: with 12, number 3 flies between 90 and 120 degrees.
        const float angle = glm::radians(360.0f * (i + random.Range(0.0f, 1.0f)) / _style.count);
        const float distance = _style.reach * random.Range(0.35f, 1.0f) * Evaluate(Ease::OutQuart, t);
        const float size = _style.size * random.Range(0.6f, 1.0f) * std::min(t * 10, 1.0f);
        // Each particle places a fresh copy, so placements and fading do not add up.
        Painter particle = painter;
        particle.Place(Vec2(std::cos(angle), std::sin(angle)) * distance - Vec2(0, _style.fall * t * t),
                       _style.spin * (random.Range(-1.0f, 1.0f) * (t + 1)));
        particle.opacity *= 1 - Evaluate(Ease::InQuart, t);
        particle.Picture(_sprite->uv, Rect::Around({0, 0}, Vec2(size)),
                         _style.colors[i % _style.colors.size()]);
    }
}

void ParticleSystem::Draw(DrawList& list) {
    constexpr float IN_FRONT_OF_ALL = 100;
    if (inWorld && IsPlaying()) Paint(FacingScreen(list, Object().Position(), IN_FRONT_OF_ALL));
}
