/*
 * Keeps the tile, wood and ice scores of the level in play and tells listeners when they change.
 * Goals are read afresh from the map loader's current level, so a level change moves the caps
 * without any call here. Gains pass through a clamp and a setter that raises the events, while a
 * load writes the fields silently and is announced in a separate step.
 */
#include "game/board/play/hexa_event_controller.h"

#include <algorithm>

#include "game/board/level/hexa_map_loader.h"

namespace {

struct ScoreEvents {
    Event<int> tiles, wood, ice;
    Event<> progress;
};

int ByKind(HexaBaseType kind, int tiles, int wood, int ice) {
    if (kind == HexaBaseType::NORMAL) return tiles;
    if (kind == HexaBaseType::WOOD) return wood;
    return kind == HexaBaseType::ICE ? ice : 0;
}

}  // namespace

Event<int>& HexaEventController::onGainScoreEvent() {
    return PerRun<ScoreEvents>().tiles;
}

Event<int>& HexaEventController::onGainWoodScore() {
    return PerRun<ScoreEvents>().wood;
}

Event<int>& HexaEventController::onGainIceScore() {
    return PerRun<ScoreEvents>().ice;
}

Event<>& HexaEventController::onAnyProgressChanged() {
    return PerRun<ScoreEvents>().progress;
}

void HexaEventController::SetTileScore(int score) {
    onGainScoreEvent().Raise(_tileScore = Capped(HexaBaseType::NORMAL, score));
    onAnyProgressChanged().Raise();
}

void HexaEventController::SetWoodScore(int score) {
    onGainWoodScore().Raise(_woodScore = score);
}

void HexaEventController::SetIceScore(int score) {
    onGainIceScore().Raise(_iceScore = score);
}

void HexaEventController::GainScore(HexaBaseType scoreType, int amount) {
    // The sum is widened before adding, so a huge amount cannot overflow ahead of the clamp. With
    // a tile goal of 50, a score of 48 and a gain of 5 give 50.
    const int score = Capped(scoreType, int64_t{GetScore(scoreType)} + amount);
    // SetTileScore raises the progress event itself, so a tile gain raises it twice and listeners
    // must cope with the repeat.
    if (scoreType == HexaBaseType::NORMAL) SetTileScore(score);
    if (scoreType == HexaBaseType::WOOD) SetWoodScore(score);
    if (scoreType == HexaBaseType::ICE) SetIceScore(score);
    onAnyProgressChanged().Raise();
}

int HexaEventController::GetScore(HexaBaseType scoreType) const {
    return ByKind(scoreType, _tileScore, _woodScore, _iceScore);
}

int HexaEventController::GetGoal(HexaBaseType scoreType) const {
    const auto& level = mapLoader->CurrentLevelData();
    return level ? ByKind(scoreType, level->maxScore, level->maxWood, level->maxIce) : 0;
}

// Clamps against the goals of the level that the loader holds now, so that level must be loaded
// first. Before the first level the goals are 0, and so are the scores stored.
void HexaEventController::LoadScores(int tiles, int wood, int ice) {
    _tileScore = Capped(HexaBaseType::NORMAL, tiles);
    _woodScore = Capped(HexaBaseType::WOOD, wood);
    _iceScore = Capped(HexaBaseType::ICE, ice);
}

void HexaEventController::AnnounceScores() {
    SetTileScore(_tileScore);
    SetWoodScore(_woodScore);
    SetIceScore(_iceScore);
}

void HexaEventController::ResetAllScores() {
    LoadScores(0, 0, 0);
    AnnounceScores();
}

// With goals of 50 tiles and 10 wood, a score of 30 tiles gives 0.5. The check for 0 prevents a
// division by zero.
float HexaEventController::GetPercentageCompleted() const {
    return GoalSum() == 0 ? 0 : static_cast<float>(ScoreSum()) / static_cast<float>(GoalSum());
}

int HexaEventController::Capped(HexaBaseType scoreType, int64_t score) const {
    return static_cast<int>(std::clamp<int64_t>(score, 0, GetGoal(scoreType)));
}

int64_t HexaEventController::GoalSum() const {
    return int64_t{GetGoal(HexaBaseType::NORMAL)} + GetGoal(HexaBaseType::WOOD) + GetGoal(HexaBaseType::ICE);
}
