#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/scene/asset_catalog.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets/button.h"
#include "game/screens/settings/setting_base.h"

/// The settings popup. It adds the display switches, which are bits of one preference, and the links.
class SettingPopup : public SettingBase {
public:
    static constexpr const char* strToggleMask = "ToggleMask";

    static int TogglesMask();
    static void SetTogglesMask(int mask);
    static void SetToggle(int toggleID, bool isActive);
    static int GetToggleValue(int toggleID);

    void OnToggleColorBlind();
    void OnToggleShowNumber();
    void OnClick_ButtonRate();
    void OnTermOfUseButtonPressed();
    void OnPrivacyButtonPressed();
    /// There is only one language to choose.
    void OnSettingLanguagePressed() {
        Guarded([] {});
    }
    Task<> OnLanguageSpriteLoaded(AssetLoad handle);

    void Start() override;

    Handle<Image> languageIcon;
    /// By toggle id.
    std::vector<Handle<Slider>> sliders;

private:
    /// Answers the new state.
    bool Flip(int toggleID);
};
