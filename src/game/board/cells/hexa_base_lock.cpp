/*
 * Keeps a cell locked until the score is high enough, then opens it once. The score arrives in two
 * ways: from the gain event heard since Awake, and from the saved progress in Reload.
 */
#include "game/board/cells/hexa_base_lock.h"

#include "engine/animation/particle_system.h"
#include "game/board/chain/merge_chain.h"
#include "game/board/play/hexa_event_controller.h"
#include "game/board/stacks/hexa_stack.h"
#include "game/flow/game_master.h"
#include "game/framework/sound/sound_helper.h"

void HexaBaseLock::Awake() {
    HexaBaseTile::Awake();
    Listen(HexaEventController::onGainScoreEvent(), &HexaBaseLock::CheckAndUnlockScore);
}

void HexaBaseLock::Init(const HexaBaseData& newData) {
    SetData(newData);
    SetLabel(std::to_string(data.C));
    if (!HasTileStack()) return;
    // Set by hand once, because the listener below hears only of later changes in height.
    CanvasHeightUpdate(Stack()->StackHeight());
    Listen(Stack()->onStackHeightChange, &HexaBaseTile::CanvasHeightUpdate);
}

void HexaBaseLock::Reload(const HexaBaseData& oldData) {
    Init(oldData);
    GameMaster* master = GameMaster::Instance();
    if (!master) return;
    if (const auto& saved = master->GetUserProfile().CurrentLevelProgress())
        CheckAndUnlockScore(saved->maxScore);
}

void HexaBaseLock::CheckAndUnlockScore(int score) {
    // Later scores pass the test as well, so the flag keeps the effects from repeating.
    if (!_isUnlocked && OpensAt(score)) UnlockTileBase();
}

HexaBaseData HexaBaseLock::LandedState(int landedTileScore) {
    HexaBaseData record = GetCurrentState();
    // Changes only the returned record; the cell itself stays locked until UnlockTileBase.
    if (OpensAt(landedTileScore)) record.TP = HexaBaseType::NORMAL;
    return record;
}

void HexaBaseLock::UnlockTileBase() {
    _isUnlocked = true;
    SetLabel("");
    if (lockIcon) lockIcon->SetActive(false);
    Dissolve();
    SoundHelper::Instance().TriggerHaptic(HapticType::Light);
    SoundHelper::Instance().PlaySfx(SoundNames::SFX_STACK_UNLOCK);
    if (unlockParticle) unlockParticle->Play();
    MergeChain::InteruptCheckChainNext();
}
