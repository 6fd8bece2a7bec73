#include "hosts/web/web_host.h"

#include <array>

#include <emscripten/html5.h>

#include "engine/render/asset_pack.h"
#include "hosts/web/browser.h"

WebHost::WebHost() {
    emscripten_set_webglcontextlost_callback(CANVAS, this, false, OnContextEvent);
    emscripten_set_webglcontextrestored_callback(CANVAS, this, false, OnContextEvent);
    FitCanvas();
    _run.Start();
}

void WebHost::Animate(double now) {
    const double seconds = (now - _lastFrame.value_or(now)) / 1000;
    // On a display that is much faster than the game wants, some of its frames are left out.
    constexpr double EARLIEST_SHARE = 0.6;
    if (_lastFrame && seconds < EARLIEST_SHARE * _run.FramePeriod()) return;
    _lastFrame = now;
    if (!_fitted) FitCanvas();
    _http.Poll();
    _store.Poll();
    _run.Frame(seconds);
}

void WebHost::OnDataAdded() {
    AssetPack::Current().ReadLater();
}

void WebHost::Hide() {
    _run.runtime.Pause();
}

void WebHost::Show() {
    _lastFrame.reset();
    _run.Resume();
}

EM_BOOL WebHost::OnContextEvent(int type, const void* /*reserved*/, void* self) {
    Presenter& presenter = *static_cast<WebHost*>(self)->_run.presenter;
    try {
        type == EMSCRIPTEN_EVENT_WEBGLCONTEXTLOST ? presenter.OnContextLost() : presenter.OnContextRestored();
    } catch (const std::exception& error) {
        // It has been lost again, and will be restored again.
        Log::Warning("The GL context cannot be rebuilt yet: {}", error.what());
    }
    // Only a loss that is taken is followed by a restore.
    return true;
}

void WebHost::FitCanvas() {
    std::array<float, 6> css{};
    PageMeasure(css.data());
    const auto ratio = static_cast<float>(emscripten_get_device_pixel_ratio());
    const Vec2 cssSize = glm::max(Vec2(css[0], css[1]), 1.0f);
    const Vec2 size = glm::round(cssSize * ratio);
    emscripten_set_canvas_element_size(CANVAS, static_cast<int>(size.x), static_cast<int>(size.y));
    _input.density = size / cssSize;
    // A phone has about 160 CSS pixels to the inch.
    _run.presenter->Resize(size, {Vec2(css[2], css[3]) * ratio, size - Vec2(css[4], css[5]) * ratio},
                           160 * ratio);
    _fitted = true;
}
