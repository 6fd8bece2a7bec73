#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

/// The hidden mode for testing on a device: off at every start, and on for the rest of the run once the
/// access word has been keyed. The word is never logged.
class DeveloperMode : public Component {
public:
    bool IsCheatActive() const { return _isCheatActive; }
    void ActiveCheat();
    /// Whether a product button grants its product without a purchase: only in this mode, and only with a
    /// store for testing, so that the word buys nothing from a real one.
    bool GrantsPurchases() const;
    /// Whether a rewarded ad is granted without being shown: the same, with test ads.
    bool SkipsRewardedAds() const;

    /// Replaces the installation's access word, unless `word` is blank.
    void SetCheatPass(std::string word);
    bool IsCheatPass(std::string_view word) const { return !word.empty() && word == _cheatPass; }

    bool IsUIEnable() const { return _uiEnabled; }
    /// Fades the interface out or in, for a clean picture of the board. Its controls stay where they are.
    void ToggleUI(bool isEnable);

    void Awake() override;

    std::vector<Handle<CanvasGroup>> UICanvasGroups;

private:
    std::string _cheatPass;
    bool _isCheatActive = false;
    bool _uiEnabled = true;
};
