#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

/// The hidden mode for testing on a device: off at every start, and on for the rest of the run once the
/// access word has been keyed. The word is never logged.
class DeveloperMode : public Component {
public:
    bool IsCheatActive() const { return _isCheatActive; }
    void ActiveCheat();

    /// Replaces the installation's access word, unless `word` is blank.
    void SetCheatPass(std::string word);
    bool IsCheatPass(std::string_view word) const { return !word.empty() && word == _cheatPass; }

    void Awake() override;

private:
    std::string _cheatPass;
    bool _isCheatActive = false;
};
