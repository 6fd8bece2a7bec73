/*
 * Leads the player's first drops with an arrow that flies again and again from a tray slot to a
 * cell. GuideTask waits until the board is still, then chooses the slot and the cell; Point starts
 * the flight and RemoveGuide ends it. A drop first updates GuideCount and the slot list, and then
 * spawns the next GuideTask, which does nothing once the count is used up.
 */
#include "game/flow/guide/tutorial_lvl1.h"

#include <algorithm>

#include "engine/core/waits.h"
#include "game/board/cells/hexa_base_tile.h"
#include "game/board/input/hexa_tile_move_controller.h"
#include "game/board/level/hexa_map_loader.h"
#include "game/board/play/hexa_game_manager.h"
#include "game/board/stacks/hexa_stack.h"
#include "game/board/tray/hexa_stack_randomizer.h"
#include "game/flow/game_const.h"
#include "game/screens/support/guide_arrow.h"

void TutorialLvl1::AssignNewSpawnedStack(HexaStack* stack, int slot) {
    // The list grows to reach the slot: slot 2 on an empty list makes three entries, with 0 and 1
    // left empty.
    if (slot >= static_cast<int>(_listStacksSpawned.size())) _listStacksSpawned.resize(slot + 1);
    _listStacksSpawned[slot] = stack;
}

void TutorialLvl1::OnDropStack(HexaStack* stack) {
    OnCompleteStack(stack);
    Spawn(GuideTask());
}

void TutorialLvl1::OnCompleteStack(HexaStack* droppedStack) {
    // A drop uses up one guided drop only if the arrow is flying; one made before it appears
    // leaves the count as it was.
    if (_flights.IsRunning()) {
        RemoveGuide();
        --GuideCount;
    }
    // The entry is emptied, not erased, so that the other indices still match the tray's slots.
    std::replace(_listStacksSpawned.begin(), _listStacksSpawned.end(), Handle<HexaStack>(droppedStack),
                 Handle<HexaStack>());
}

Task<> TutorialLvl1::GuideTask() {
    constexpr int MIDDLE_SLOT = 1;
    const Handle<HexaStackRandomizer> tray = HexaStackRandomizer::Instance();
    if (GuideCount <= 0 || !tray) co_return;
    const std::vector<HexaStack*> offered = tray->GetListStacks();
    _listStacksSpawned.assign(offered.begin(), offered.end());
    // The chain of a drop begins on the frame after it.
    co_await Delay(GameConst::DELAY_BUTTON);
    co_await WaitUntil([&] {
        return !tray->IsSpawning() && !HexaTileMoveController::IsMoving() &&
               !HexaMapLoader::IsAnythingUnderWay();
    });
    // Checked again because a drop during the waits above may have used up the last guided drop.
    if (GuideCount <= 0) co_return;

    const HexaMapLoader::Cells cells = HexaMapLoader::GetListBases();
    if (std::none_of(cells.begin(), cells.end(),
                     [](const HexaBaseTile* cell) { return cell->HasTileStackAndActive(); })) {
        if (const HexaBaseTile* center = HexaMapLoader::GetBaseTile({0, 0})) {
            const auto first = std::find_if(_listStacksSpawned.begin(), _listStacksSpawned.end(),
                                            [](const auto& stack) { return static_cast<bool>(stack); });
            // The middle slot is preferred. With slots 0 and 1 empty and a stack in 2, the first
            // stack left is at 2, so the arrow starts there.
            const bool middleIsGone =
                first != _listStacksSpawned.end() && !_listStacksSpawned.at(MIDDLE_SLOT);
            Point(middleIsGone ? static_cast<int>(first - _listStacksSpawned.begin()) : MIDDLE_SLOT,
                  center->Object());
        }
        co_return;
    }
    // The lowest slot with a match wins, and for it the first matching cell. Emptied slots are
    // skipped.
    for (size_t slot = 0; slot < _listStacksSpawned.size(); ++slot) {
        const HexaStack* stack = _listStacksSpawned[slot].Get();
        for (const HexaBaseTile* cell : cells) {
            if (stack && cell->CanDropAndMatchWith(stack->GetTopColor()))
                co_return Point(static_cast<int>(slot), cell->Object());
        }
    }
    RemoveGuide();
}

void TutorialLvl1::Update() {
    // Leaving play takes the arrow away without using up a guided drop. The check for a running
    // flight keeps onGuiding from being raised on every frame.
    if (_flights.IsRunning() && !HexaGameManager::Instance()->IsPlaying()) RemoveGuide();
}

void TutorialLvl1::Point(int slot, const SceneObject& cell) {
    // Ending the old flight first keeps a single one running; listeners hear false and then true.
    // Both positions are read once, so the flight does not follow later movement.
    RemoveGuide();
    _flights = Spawn(
        RepeatFlight(HexaStackRandomizer::Instance()->stackParents.at(slot)->Position(), cell.Position()));
    onGuiding.Raise(true);
}

Task<> TutorialLvl1::RepeatFlight(Vec3 from, Vec3 to) {
    constexpr int REST = 700;
    for (;;) {
        co_await guideArrow->Guide(from, to);
        co_await Delay(REST);
    }
}

void TutorialLvl1::RemoveGuide() {
    // The flight loop has no end of its own, and uncancelled it would send the arrow out again
    // after its rest.
    _flights.Cancel();
    guideArrow->RemoveGuide();
    onGuiding.Raise(false);
}
