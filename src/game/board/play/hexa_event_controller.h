#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "game/board/level/hexa_level_data.h"

class HexaMapLoader;

/// The three goal counters of the level in play. A gain stops at its goal.
class HexaEventController : public Component {
public:
    static constexpr int SCORE_PER_TILE = 1;

    // These are raised with the new score, also when it has not changed.
    static Event<int>& onGainScoreEvent();
    static Event<int>& onGainWoodScore();
    static Event<int>& onGainIceScore();
    /// Raised by every gain, and whenever the tile score is set.
    static Event<>& onAnyProgressChanged();

    int TileScore() const { return _tileScore; }
    void SetTileScore(int score);
    int WoodScore() const { return _woodScore; }
    void SetWoodScore(int score);
    int IceScore() const { return _iceScore; }
    void SetIceScore(int score);

    void GainScore(HexaBaseType scoreType, int amount);
    int GetScore(HexaBaseType scoreType) const;
    /// 0 before the first level.
    int GetGoal(HexaBaseType scoreType) const;

    /// Sets all three counters and raises nothing, so that no listener sees one level's scores beside
    /// another's.
    void LoadScores(int tiles, int wood, int ice);
    /// Raises the events of all three counters.
    void AnnounceScores();
    void ResetAllScores();

    /// From 0 to 1; 0 for a level without goals.
    float GetPercentageCompleted() const;
    bool IsWin() const { return ScoreSum() >= GoalSum(); }

    Handle<HexaMapLoader> mapLoader;

private:
    int Capped(HexaBaseType scoreType, int64_t score) const;
    int64_t ScoreSum() const { return int64_t{_tileScore} + _woodScore + _iceScore; }
    int64_t GoalSum() const;

    int _tileScore = 0;
    int _woodScore = 0;
    int _iceScore = 0;
};
