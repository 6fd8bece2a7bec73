#pragma once

#include <vector>

#include "engine/animation/tween_handle.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/asset_pack.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"

/// What a burst of particles looks like. Lengths are in the units of the space it is drawn in.
struct BurstStyle {
    const char* sprite = nullptr;
    std::vector<Color> colors{Color()};
    int count = 12;
    float seconds = 0.6f;
    float size = 0.5f;
    /// How far the fastest particle gets from the centre.
    float reach = 2;
    /// How far the particles have fallen at the end.
    float fall = 0;
    /// The most that a particle turns, in degrees.
    float spin = 180;
};

/// A burst of particles in the plane of the screen. It draws itself in the world, or is painted by the
/// canvas.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(BurstStyle style);

    /// Starts over, together with the systems on the object's descendants.
    void Play();
    void Stop();
    bool IsPlaying() const { return _age.IsActive(); }

    void Paint(const Painter& painter) const;
    void Draw(DrawList& list) override;

    /// Raised when the last particle has gone.
    Event<> onStopped;
    bool inWorld = true;

private:
    BurstStyle _style;
    const Sprite* _sprite;
    TweenHandle _age;
    /// Every particle's path follows from this, so nothing is kept for each.
    Random _seed;
};
