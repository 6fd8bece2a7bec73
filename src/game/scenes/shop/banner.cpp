/*
 * Lays strips along the bottom edge of the canvas and keeps the canvas's bottom inset in step with
 * them. A strip is made inactive; activating it runs BannerSpace, which sizes the strip and sets
 * the inset, and does so again when the screen changes. The banner strip adds a dark box and a
 * test banner whose visibility and clicks go through LocalAds.
 */
#include "game/scenes/shop/banner.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "game/scenes/kit/kit.h"
#include "services/local/ads/local_ads.h"

namespace {

/// Takes the banner's height, and the unsafe edge below it, while it is enabled. The strips lie on each
/// other, so the space is given back when the last of them is disabled.
class BannerSpace : public Component {
public:
    void OnEnable() override {
        ListenWhileEnabled(Screen::Current().onChanged, &BannerSpace::Fit);
        Fit();
    }

    void OnDisable() override {
        if (!canvas) return;
        const auto strips = canvas->Object().GetAllInChildren<BannerSpace>();
        // Another strip counts only if it is enabled and active in the hierarchy. This one is left
        // out, since it is just being disabled.
        const bool last = std::none_of(strips.begin(), strips.end(), [this](const BannerSpace* strip) {
            return strip != this && strip->IsEnabled() && strip->Object().IsActiveInHierarchy();
        });
        if (last) canvas->SetBottomInset(0);
    }

    Handle<Canvas> canvas;

private:
    void Fit() {
        const float scale = canvas->PixelsPerUnit();
        // The safe area is in pixels and the offsets are in canvas units. With 2 pixels per unit
        // and 60 unsafe pixels, the strip grows by 30 units, while the inset is twice
        // BANNER_HEIGHT and leaves the unsafe edge out.
        const float unsafe = Screen::Current().SafeArea().min.y / scale;
        Object().Get<RectTransform>()->SetOffsets({0, 0}, {0, unsafe + Theme::BANNER_HEIGHT});
        canvas->SetBottomInset(Theme::BANNER_HEIGHT * scale);
    }
};

void AddTestBanner(RectTransform& strip) {
    LocalAds& ads = PerRun<LocalAds>();
    Button& banner =
        Kit::FlatButton(strip, "Banner", At::Top(0, Theme::BANNER_HEIGHT / 2, 960, Theme::TOUCH_TARGET));
    Box& plate = Kit::Rounded(*banner.face, At::Fill(6), Theme::TEST_SHEET, 24);
    Kit::Picture(plate, At::Left(80, 0, 88, 88), "ad");
    Kit::Words(plate, At::Fill(150, 10, 150, 10), Kit::Inked(Theme::BODY_TEXT, Theme::NAVY),
               "TEST_AD_BANNER");
    // The banner may already be showing when the strip is built, so its state is read once here;
    // later changes come through the event.
    banner.Object().SetActive(ads.IsBannerVisible());
    banner.Listen(ads.onBannerVisible, [&banner](bool visible) { banner.Object().SetActive(visible); });
    banner.Listen(banner.onClick, [&ads] { ads.ClickBanner(); });
}

}  // namespace

RectTransform& AddBottomStrip(SceneObject& canvas, const char* name) {
    RectTransform& strip = Kit::Node(canvas, {{0, 0}, {1, 0}, {0, 0}, {0, Theme::BANNER_HEIGHT}}, name);
    // Inactive before BannerSpace is added: Fit uses `canvas` unchecked, and the handle is filled
    // only after Add returns.
    strip.Object().SetActive(false);
    strip.raycastTarget = true;
    strip.Object().Add<BannerSpace>().canvas = canvas.Get<Canvas>();
    return strip;
}

SceneObject& AddBannerStrip(SceneObject& canvas) {
    RectTransform& strip = AddBottomStrip(canvas, "BannerStrip");
    strip.Object().Add<Box>().color = Theme::Darker(Theme::NAVY, 0.5f);
    AddTestBanner(strip);
    return strip.Object();
}
