#pragma once

#include <array>

#include "engine/animation/ease.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/tween_handle.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "game/screens/map/level_button_view.h"

class LevelGroup;

/// Moves the level map: it fills the slider, then scrolls the board, taking each node that leaves at the
/// bottom to the top.
class LevelGroupView : public Component {
public:
    /// The board's position at rest; the lowest node lies as far below the board's origin.
    static constexpr float START_POSITION = 4100;
    static constexpr float BUTTON_OFFSET = 400;
    static constexpr int NUMBER_OF_BUTTON = 4;
    /// The slider's value at each node.
    static constexpr std::array<float, NUMBER_OF_BUTTON> SLIDER_STATES = {0.17f, 0.45f, 0.73f, 1};

    void SetupContent();
    void StartProgressBarAnim(int scrollCount);
    void SLiderAnim(float targetValue, float time);
    /// Lights the nodes that the slider has passed, but not that of the new level.
    void UpdateProgressBarAnim();
    void ResetProgressBarAnim(float time, Ease ease);

    void StartAnim();
    void StartScrolling();
    void ResetPosition();
    void UpdateMiniState();
    float GetRemainingTime() const { return _levelBoardTween.Remaining(); }

    // Offsets count from the lowest node.
    void UpdateLevelButton(LevelState state, int levelDisplay) { Node(0).UpdateState(state, levelDisplay); }
    void UpdateCurrentState(LevelState state, int offset, bool isAnim, bool isAnimBig);
    void TriggerAnimScale(int offset, bool isAnimBig) { Node(offset).TriggerAnim(isAnimBig); }
    void UpdateButtonPos(int index);
    void PlayEffect();

    float scrollDuration = 1;
    float progressbarDuration = 1;
    Handle<RectTransform> levelBoard;
    Handle<Slider> slider;
    std::array<Handle<LevelButtonView>, NUMBER_OF_BUTTON> levelButtons;
    Handle<ParticleSystem> vfxReachState;
    Handle<LevelGroup> logic;

private:
    LevelButtonView& Node(int offset) const {
        return *levelButtons[(_buttonIndex + offset) % NUMBER_OF_BUTTON];
    }

    TweenHandle _levelBoardTween;
    float _duration = 0;
    int _scrollNumber = 0;
    int _scrolledCount = 0;
    int _buttonIndex = 0;
    int _litCount = 1;
};
