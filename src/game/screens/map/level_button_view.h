#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/core/handle.h"
#include "engine/render/painter.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

/// How a node of the level map looks. The current looks are also those of the levels that have been passed.
enum class LevelState { CURRENT, NORMAL, HARD, HARD_CURRENT };

/// One node's record.
struct LevelButton {
    void UpdateData(LevelState state, int level) { *this = {state, level}; }

    LevelState State = LevelState::NORMAL;
    /// The displayed level.
    int Level = 0;
};

/// Draws one node of the level map.
class LevelButtonView : public Component {
public:
    void Initialize(const LevelButton& record) { UpdateState(record.State, record.Level); }
    void UpdateText(int level);
    void UpdateTextOutline(LevelState state);
    void UpdateState(LevelState newState);
    void UpdateState(LevelState newState, int level);
    /// Fades from the old look to the new.
    void UpdateStateWithAnim(LevelState newState, bool isAnimBig);
    void TriggerAnim(bool isAnimBig);
    void DisablePreState();
    LevelState State() const { return _curState; }

    /// By LevelState. Each look is an object with a canvas group.
    std::array<Handle<CanvasGroup>, 4> levelState;
    std::array<TextInk, 4> fontsMaterial;
    Handle<Label> textNumber;
    /// Has the triggers "scale" and "shake".
    Handle<Animator> anim;
    float durationAppear = 0.25f;
    float durationDisappear = 0.3f;

private:
    CanvasGroup& Look(LevelState state) const { return *levelState[static_cast<size_t>(state)]; }

    LevelState _curState = LevelState::NORMAL;
    LevelState _preState = LevelState::NORMAL;
};
