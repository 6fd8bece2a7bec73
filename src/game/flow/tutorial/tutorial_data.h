#pragma once

#include <memory>
#include <vector>

#include "game/flow/profile/profile_data.h"

/// One step of a tutorial. The runner goes on when the step is complete.
class TutorialCommand {
public:
    virtual ~TutorialCommand() = default;

    virtual void Execute() = 0;
    void IsContinue() { isComplete = true; }
    /// Makes the step as it was before it ran.
    virtual void Reset() { isComplete = false; }

    bool isComplete = false;
};

/// A tutorial: the steps that belong to one level.
struct TutorialData {
    /// The displayed level.
    int levelUnlock = 0;
    TutorialType type = TutorialType::GAMEPLAY;
    std::vector<std::shared_ptr<TutorialCommand>> commands;
};
