#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/framework/singletons/singleton_mono_no_auto_gen.h"

class HexaStack;

/// The base of a guide, which reacts to what happens on the board.
class TutorialBase : public Component {
public:
    virtual void AssignNewSpawnedStack(HexaStack* /*stack*/, int /*slot*/) {}
    virtual void OnDropStack(HexaStack* /*stack*/) {}
    /// Shows the player the next move.
    virtual Task<> GuideTask();

    void Start() override;
};

/// Makes the guide of the level that is being loaded, if it has one.
class TutorialSystemHexa : public SingletonMonoNoAutoGen<TutorialSystemHexa> {
public:
    struct Guide {
        /// Displayed levels.
        std::vector<int> levelUsed;
        ObjectTemplate guideTemplate;
    };

    void CheckSpawnTutorial();

    std::vector<Guide> listTutorials;

private:
    Handle<SceneObject> _currentTut;
};
