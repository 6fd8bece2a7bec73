#pragma once

#include <array>
#include <optional>

#include "game/flow/profile/profile_data.h"
#include "soak/audits/audit.h"

/// No balance is below 0, and nothing saved is lost: leaving stores the whole record, a start takes up all
/// that is stored, the level never falls, and coins and boosters fall only just after a press: the coins by
/// exactly one price, once for the press, and a booster by one.
class ProgressAudit : public Audit {
public:
    using Audit::Audit;

    void OnStarted() override;
    void OnFrame() override;
    void OnLeft() override;
    void OnAccountSwitch() override { _held = {}; }

private:
    /// Levels won, coins, hammers, swaps and refreshes.
    using Holdings = std::array<int, 5>;

    static Holdings HoldingsOf(const ProfileData& profile);
    void CheckHearts();

    Holdings _held{};
    /// As they were when the game was left, until it goes on.
    std::optional<int> _heartsLeft;
    /// What this start has yet to find.
    std::optional<int> _heartsDue;
    /// The frames for which the last press can still spend.
    int _spendingFrames = 0;
};
