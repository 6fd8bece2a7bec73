/*
 * Counts a lock's remaining hits down in data.C, which alone decides whether the cell is open.
 * Awake subscribes to stack clears; a clear beside the lock, or null for a hammer blow, takes one
 * hit, and the last hit scores the goal and asks for a new chain. LandedState makes the same count
 * ahead of time, on a copy of the record.
 */
#include "game/board/cells/hexa_base_lock_wood.h"

#include <algorithm>

#include "engine/animation/particle_system.h"
#include "game/board/chain/merge_chain.h"
#include "game/board/chain/under_way.h"
#include "game/board/play/hexa_game_manager.h"
#include "game/board/stacks/hexa_stack.h"
#include "game/framework/sound/sound_helper.h"

void HexaBaseLockWood::Awake() {
    HexaBaseTile::Awake();
    Listen(HexaStack::onHexaStackClear(), &HexaBaseLockWood::CheckAndUnlockBase);
}

void HexaBaseLockWood::Init(const HexaBaseData& newData) {
    SetData(newData);
    // With three pieces, C = 1 becomes 3, while C = 5 stays 5 and the first piece goes only when C
    // falls to 2.
    data.C = std::max(data.C, static_cast<int>(lockPieces.size()));
}

void HexaBaseLockWood::Reload(const HexaBaseData& oldData) {
    // C is taken as saved and not raised as in Init, or hits already taken would come back.
    SetData(oldData);
    ShowPieces();
    if (IsActive()) UnlockTileBase();
}

void HexaBaseLockWood::CheckAndUnlockBase(HexaBaseTile* destroyedBaseTile) {
    if (IsActive() || !IsHitBy(destroyedBaseTile)) return;
    --data.C;
    ShowPieces();
    if (smokeParticle) smokeParticle->Play();
    SoundHelper::Instance().TriggerHaptic(HapticType::Light);
    SoundHelper::Instance().PlaySfx(HitSound());
    if (IsActive()) UnlockTileBase();
}

HexaBaseData HexaBaseLockWood::LandedState(int /*landedTileScore*/) {
    HexaBaseData record = GetCurrentState();
    if (IsActive()) return record;
    // The test of `on` matters because IsHitBy takes null for a blow. With C = 2, one blow and two
    // clears under way give -1, held at 0, so the record says NORMAL.
    const int hits =
        UnderWay::CountOn(UnderWay::Kind::Blow, *this) +
        UnderWay::Count(UnderWay::Kind::Clear, [this](const HexaBaseTile* on) { return on && IsHitBy(on); });
    record.C = std::max(record.C - hits, 0);
    if (record.C <= 0) record.TP = HexaBaseType::NORMAL;
    return record;
}

void HexaBaseLockWood::UnlockTileBase() {
    // Goal is virtual, so an ice lock scores for ICE through this same line.
    if (HexaGameManager* manager = HexaGameManager::Instance()) manager->GainScore(*Goal(), 1);
    MergeChain::InteruptCheckChainNext();
}

void HexaBaseLockWood::ShowPieces() {
    int index = 0;
    for (const auto& piece : lockPieces) piece->SetActive(index++ < data.C);
}
