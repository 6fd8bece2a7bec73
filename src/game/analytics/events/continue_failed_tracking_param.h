#pragma once

namespace RozovezEver {

enum class FailReason { OutOfSlot = 0, Retry = 1 };
enum class ContinueGameType { GIVE_UP = 0, REVIVE_COIN = 1, REVIVE_ADS = 2, RETRY = 3 };

/// Why a level stopped, and how the player went on.
struct ContinueFailedTrackingParam {
    FailReason failReason = FailReason::OutOfSlot;
    ContinueGameType type = ContinueGameType::GIVE_UP;
    int displayLevel = 0;
    int currentLevel = 0;
    int currentLoopLevel = 0;
    /// Losses in this attempt.
    int retryCount = 0;
    int currentUserCoin = 0;
};

}  // namespace RozovezEver
