/*
 * Paints the run's frames into one draw list, compares it with the list on show, and draws only
 * when the picture would differ. The Draw phase fills _painted; Present swaps it in and clears the
 * stale mark. Resize sets the viewport that ToScreen and Present both rely on.
 */
#include "hosts/common/presenter.h"

#include <utility>

#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/render/asset_pack.h"
#include "engine/render/drawable.h"

// A surface of 1920 by 1080 gives a size of 810 by 1080, as 1080 * 3 / 4 = 810, and a corner at
// (555, 0).
Rect Letterbox(Vec2 surface) {
    const Vec2 size = glm::min(surface, glm::ceil(Vec2(surface.y * 3 / 4, surface.x * 21 / 9)));
    const Vec2 corner = glm::floor((surface - size) / 2.0f);
    return {corner, corner + size};
}

Presenter::Presenter()
    : _draw(Runtime::Current().On(FramePhase::Draw).Subscribe([this] {
          PaintFrame(_painted);
          _hasNewFrame = true;
      })) {
    OnContextRestored();
}

void Presenter::Resize(Vec2 surface, Rect safeArea, float dpi) {
    _surface = glm::max(surface, 1.0f);
    _viewport = Letterbox(_surface);
    Rect safe = safeArea.Intersection(_viewport);
    if (safe.IsEmpty()) safe = _viewport;
    Screen::Current().Configure(_viewport.Size(), {safe.min - _viewport.min, safe.max - _viewport.min}, dpi);
    Invalidate();
}

Vec2 Presenter::ToScreen(Vec2 position) const {
    return Vec2(position.x, _surface.y - position.y) - _viewport.min;
}

bool Presenter::Present() {
    if (std::exchange(_hasNewFrame, false) && _painted != _shown) {
        std::swap(_painted, _shown);
        Invalidate();
    }
    if (const float scale = Screen::Current().renderScale; std::exchange(_scale, scale) != scale)
        Invalidate();
    if (_renderer && _renderer->TakeLaterAtlas(AssetPack::Current())) Invalidate();
    // Without a renderer the stale mark is left set, so the picture is drawn once the context is
    // back.
    if (!_renderer || !std::exchange(_stale, false)) return false;
    _renderer->Present(_shown, _viewport, _scale);
    return true;
}

void Presenter::OnContextRestored() {
    _renderer.emplace(AssetPack::Current());
    Invalidate();
}
