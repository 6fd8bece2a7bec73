/*
 * Reads the state of the running level for a driver that plays without seeing the screen, and
 * finds where to press. Look copies cells, tray and counters into a Board, which to_json then
 * writes out. ReachSlot reads the live scene instead, because whether a stack can be picked up
 * depends on what is there at that moment.
 */
#include "hosts/headless/board_probe.h"

#include "engine/core/json.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "game/board/cells/hexa_base_tile.h"
#include "game/board/input/hexa_play_rect.h"
#include "game/board/level/hexa_map_loader.h"
#include "game/board/play/hexa_event_controller.h"
#include "game/board/play/hexa_game_manager.h"
#include "game/board/stacks/hexa_stack.h"
#include "game/board/tray/hexa_stack_randomizer.h"
#include "hosts/headless/canvas_probe.h"
#include "hosts/headless/drive_error.h"

namespace {

Vec2 OnScreen(const SceneObject& object) {
    return Camera::Main()->WorldToScreenPoint(object.Position());
}

nlohmann::json ToJson(Vec2 position) {
    // Positions are rounded to whole pixels, so (12.6, 40.2) is written as [13, 40].
    const Vec2Int pixel = glm::round(position);
    return {pixel.x, pixel.y};
}

}  // namespace

// The reference points into this board's own cells, so it must not outlive the board.
const BoardProbe::Cell& BoardProbe::Board::At(Vec2Int coordinate) const {
    for (const Cell& cell : cells) {
        if (cell.CP == coordinate) return cell;
    }
    throw DriveError("there is no cell ({}, {})", coordinate.x, coordinate.y);
}

std::optional<BoardProbe::Board> BoardProbe::Look() {
    const HexaGameManager* manager = HexaGameManager::Instance();
    if (!manager) return std::nullopt;
    Board board{.tray = manager->stackRandomizer->GetColorStrings()};
    for (HexaBaseTile* cell : HexaMapLoader::GetListBases())
        board.cells.push_back(
            {cell->GetCurrentState(), cell->IsActive(), CanvasProbe::Flip(OnScreen(cell->Object()))});
    // A manager can exist before the map has any cells, and that too counts as being outside a
    // level.
    if (board.cells.empty()) return std::nullopt;
    for (const Handle<SceneObject>& slot : manager->stackRandomizer->stackParents)
        board.trayAt.push_back(CanvasProbe::Flip(OnScreen(*slot)));

    constexpr std::array COUNTERS{HexaBaseType::NORMAL, HexaBaseType::WOOD, HexaBaseType::ICE};
    // One index serves the counter, its score and its goal, so the order of COUNTERS is also the
    // order in both arrays.
    for (size_t i = 0; i < COUNTERS.size(); ++i) {
        board.score[i] = manager->eventController->GetScore(COUNTERS[i]);
        board.goal[i] = manager->eventController->GetGoal(COUNTERS[i]);
    }
    return board;
}

std::optional<Vec2> BoardProbe::ReachSlot(int slot) {
    const HexaStackRandomizer* tray = HexaStackRandomizer::Instance();
    const HexaStack* stack = tray ? tray->GetListStacks().at(slot) : nullptr;
    if (!stack) throw DriveError("slot {} is empty", slot);
    // A stack at rest sits exactly on its slot's origin. Any other local position means that it is
    // still moving, and the caller can ask again later.
    if (stack->Object().LocalPosition() != Vec3(0)) return std::nullopt;

    const Canvas& canvas = *Canvas::Main();
    // The hit test wants the point as the camera gives it, counted from the bottom; only the
    // returned point is flipped. An object without a HexaPlayRect at that point means that some
    // other part of the interface would take the press.
    const SceneObject* hit = canvas.HitTest(canvas.ScreenToCanvas(OnScreen(stack->Object())));
    if (!hit || !hit->Get<HexaPlayRect>()) throw DriveError("slot {} is covered", slot);
    return CanvasProbe::Flip(OnScreen(stack->Object()));
}

void BoardProbe::to_json(nlohmann::json& out, const Board& board) {
    out = {{"cells", nlohmann::json::array()},
           {"tray", board.tray},
           {"score", board.score},
           {"goal", board.goal}};
    for (const Cell& cell : board.cells) {
        // The cast picks the conversion of the base data, and the two fields that the probe adds
        // go into the same object.
        nlohmann::json& entry = out["cells"].emplace_back(static_cast<const HexaBaseData&>(cell));
        entry["active"] = cell.active;
        entry["at"] = ToJson(cell.at);
    }
    for (const Vec2 slot : board.trayAt) out["trayAt"].push_back(ToJson(slot));
}
