#pragma once

#include "engine/core/math.h"

/// What the puzzle asks of the interface above it. A level can be played without one.
class BoardHud {
public:
    /// What a lost level still lacked, and the losses of the attempt before this one.
    struct Loss {
        int tiles = 0, wood = 0, ice = 0;
        int lostCount = 0;
    };

    virtual ~BoardHud() = default;

    virtual void SetInteractable(bool isInteractable) = 0;
    /// The point of the world that cleared tiles fly to.
    virtual Vec3 GetTileIconPos() const = 0;
    virtual void RefreshUI() = 0;
    virtual void PlayGoalTaskAnim() = 0;
    virtual void SetupGoalTaskAnim() = 0;
    virtual void ClosePanelsAnim() = 0;
    virtual void OnBackPressed() = 0;
    /// Shows or queues the out-of-moves popup. False when it is queued already, or there is none.
    virtual bool ShowOutOfSlot(const Loss& loss) = 0;
    /// Drops the popups that the level has queued and that have not shown yet, as the level ends.
    virtual void DropWaitingPopups() = 0;
};
