/*
 * Builds tiles, stacks and the five kinds of cell from code. A template is a name with a builder,
 * and the builder adds the rule component to the root, fills in its references and gets its
 * visible parts from BoardLook. Templates nest: a cell holds the one for stacks and a stack the
 * one for tiles, so building a cell builds neither. The cell builders share AddCell and then add
 * what their kind needs.
 */
#include "game/scenes/play/board_templates.h"

#include "engine/scene/collider.h"
#include "game/board/cells/hexa_base_ads.h"
#include "game/board/cells/hexa_base_lock.h"
#include "game/board/cells/hexa_base_lock_ice.h"
#include "game/board/stacks/hexa_stack.h"
#include "game/scenes/play/look/board_look.h"

namespace {

/// Tiles are centred on their objects, so a plate's top lies this far below its cell.
constexpr float HALF_TILE = HexaStack::TILE_HEIGHT / 2;

// The volume is given in the object's own space, with bottom and top as heights from its origin.
void AddPickVolume(SceneObject& object, float radius, float bottom, float top) {
    auto& collider = object.Add<Collider>();
    collider.radius = radius;
    collider.bottom = bottom;
    collider.top = top;
}

void BuildTile(SceneObject& root) {
    auto& tile = root.Add<HexaTile>();
    tile.meshRenderer = BoardLook::AddTile(root);
    // The enum value doubles as the index of the material. TileMaterial throws for an index
    // without a colour, so TILE_COLOR_COUNT must not exceed the theme's tile colours.
    for (int color = 0; color < TILE_COLOR_COUNT; ++color)
        tile.customColors.push_back({static_cast<HexaTileColor>(color), BoardLook::TileMaterial(color)});
    // It swells for a moment before it shrinks.
    tile.removeTileCurve = {{0, 0}, {0.3f, -0.25f}, {1, 1}};
}

void BuildStack(SceneObject& root) {
    auto& stack = root.Add<HexaStack>();
    stack.hexaTilePref = BoardTemplates::Tile();
    BoardLook::AddStackShadow(root);
    // The stack doubles this volume, and multiplies its height by the number of tiles.
    stack.meshCollider = root.AddChild("PickVolume");
    // The child sits at the underside of the bottom tile and its volume starts at 0, so scaling
    // only raises the top. With 5 tiles the height is HALF_TILE * 2 * 5, which is five whole
    // tiles. The doubled radius is 1.04.
    stack.meshCollider->SetLocalPosition({0, -HALF_TILE, 0});
    AddPickVolume(*stack.meshCollider, 0.52f, 0, HALF_TILE);
}

// Cell can be any component with the four fields set here. The concrete type is returned so that a
// builder can go on to set the fields of its own kind.
template <class Cell>
Cell& AddCell(SceneObject& root, bool darkPlate) {
    auto& cell = root.Add<Cell>();
    cell.hexaStackPref = BoardTemplates::Stack();
    cell.baseRenderer = BoardLook::AddPlate(root, darkPlate);
    cell.canvasTrans = root.AddChild("Label");
    cell.tilePos = BoardLook::AddCountLabel(*cell.canvasTrans);
    // The bottom tile reaches down to -HALF_TILE, so this volume is one tile thick and ends right
    // below it. The plate can then be picked without covering the tiles that rest on it.
    AddPickVolume(root, 1.1f, -3 * HALF_TILE, -HALF_TILE);
    return cell;
}

void BuildPlainCell(SceneObject& root) {
    AddCell<HexaBaseTile>(root, false);
}

void BuildAdCell(SceneObject& root) {
    auto& cell = AddCell<HexaBaseADS>(root, true);
    cell.buttonADS = BoardLook::AddAdIcon(*cell.canvasTrans);
}

void BuildScoreCell(SceneObject& root) {
    auto& cell = AddCell<HexaBaseLock>(root, true);
    cell.lockIcon = BoardLook::AddLockIcon(*cell.canvasTrans);
    // The lock and the count share one carrier, so the lock moves up, replacing the offset
    // AddLockIcon gave it, and a smaller count moves down to make room.
    cell.lockIcon->Get<WorldSprite>()->offset.y = 0.26f;
    cell.tilePos->offset.y = -0.36f;
    cell.tilePos->size = 0.56f;
    cell.unlockParticle = BoardLook::AddUnlockEffect(root);
}

void BuildWoodCell(SceneObject& root) {
    auto& cell = AddCell<HexaBaseLockWood>(root, false);
    cell.lockPieces = BoardLook::AddWoodPieces(root);
    // Each plank gets a volume of its own, since the cell's volume ends below them and would not
    // catch a press on a plank.
    for (const auto& plank : cell.lockPieces) AddPickVolume(*plank, 0.95f, -HALF_TILE, HALF_TILE);
    cell.smokeParticle = BoardLook::AddSplinterEffect(root);
}

void BuildIceCell(SceneObject& root) {
    auto& cell = AddCell<HexaBaseLockIce>(root, false);
    // The ice has its own group so that it can be stretched to the height of a stack without
    // stretching the label or the plate.
    cell.iceGroupTrans = root.AddChild("Ice");
    cell.lockPieces = BoardLook::AddIcePieces(*cell.iceGroupTrans);
    cell.smokeParticle = BoardLook::AddCrackEffect(root);
}

}  // namespace

ObjectTemplate BoardTemplates::Tile() {
    return {"Tile", BuildTile};
}

ObjectTemplate BoardTemplates::Stack() {
    return {"Stack", BuildStack};
}

// The position in the array selects the kind, so a new kind must be placed to match the enum and
// the array size raised with it.
std::array<ObjectTemplate, 5> BoardTemplates::Cells() {
    return {{{"Cell", BuildPlainCell},
             {"AdCell", BuildAdCell},
             {"ScoreCell", BuildScoreCell},
             {"WoodCell", BuildWoodCell},
             {"IceCell", BuildIceCell}}};
}
