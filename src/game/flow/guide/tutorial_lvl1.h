#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/scene/scene_object.h"
#include "game/flow/guide/tutorial_base.h"

class GuideArrow;
class HexaStack;

/// The guide of the first level: it points from an offered stack to a cell where that would merge.
class TutorialLvl1 : public TutorialBase {
public:
    void AssignNewSpawnedStack(HexaStack* stack, int slot) override;
    void OnDropStack(HexaStack* stack) override;
    Task<> GuideTask() override;
    void OnCompleteStack(HexaStack* droppedStack);

    void Update() override;
    void OnDestroy() override { onGuiding.Raise(false); }

    /// Raised when the arrow appears and goes.
    Event<bool> onGuiding;

    Handle<GuideArrow> guideArrow;
    /// How many more drops are guided.
    int GuideCount = 0;

private:
    void Point(int slot, const SceneObject& cell);
    Task<> RepeatFlight(Vec3 from, Vec3 to);
    void RemoveGuide();

    /// By slot.
    std::vector<Handle<HexaStack>> _listStacksSpawned;
    TaskHandle _flights;
};
