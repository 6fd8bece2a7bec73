/*
 * Fits the interface to the shape of the screen. The scaler chooses which side the canvas matches,
 * the helper maps the screen's proportions to a reference resolution, and the image grows to the
 * size of the root canvas. The scaler decides once, in Start, whereas the image also adjusts
 * itself on each update of the safe zone.
 */
#include "game/screens/support/screen_fit.h"

#include <cmath>
#include <string>

#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/ui/safe_zone_scaler.h"

using Quendal::GameFramework::SafeZoneScaler;

void AutoAdjustUIScaler::UpdateAspectRatio() {
    const Vec2 reference = Object().Get<Canvas>()->referenceResolution;
    _constantAspectRatio = reference.x / reference.y;
}

void AutoAdjustUIScaler::Start() {
    UpdateAspectRatio();
    // Both ratios are width over height: a 1080 by 1920 reference gives 0.5625, so a 1536 by 2048
    // screen, at 0.75, counts as wide and matches the height.
    const bool wide = _constantAspectRatio < Screen::Current().Aspect() ||
                      Use<Device>().Model().find("iPad") != std::string::npos;
    Object().Get<Canvas>()->SetMatchWidthOrHeight(wide ? 1 : 0);
}

Vec2 AspectRatioHelper::GetResolutionReference() const {
    // Here the ratio is height over width, and the tests run from tall to squat, so their order
    // matters: 1920 / 1080 is about 1.78, fails the first and gives 1080 by 1920.
    const float ratio = Screen::Current().Size().y / Screen::Current().Size().x;
    if (ratio >= 1.87f) return {1080, 2340};
    if (ratio >= 1.7f) return {1080, 1920};
    if (std::abs(ratio - 1.6f) < 1e-5f) return {800, 1280};
    if (ratio > 1.6f) return {768, 1280};
    return ratio >= 1.5f ? Vec2(640, 960) : Vec2(768, 1024);
}

void FullScreenImage::UpdateRect() {
    auto& rect = *Object().Get<RectTransform>();
    const auto* root = Object().Root().Get<RectTransform>();
    if (!root || glm::distance(root->Size(), rect.Size()) < 1e-5f) return;
    // Adds only the missing size: a rectangle 2200 high under a root of 2340 gets 140 more.
    rect.SetSizeDelta(rect.SizeDelta() + root->Size() - rect.Size());
    Object().SetPosition(root->Object().Position());
}

void FullScreenImage::Start() {
    UpdateRect();
    Listen(SafeZoneScaler::onRectUpdate(), &FullScreenImage::UpdateRect);
}
