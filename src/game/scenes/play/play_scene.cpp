/*
 * Builds the scene of the puzzle in code and connects its parts. The camera, pool, field, tray,
 * hand and level are separate objects, and HexaGameManager on the level object holds the
 * references that join them. Order matters in places: the camera is made main before the play area
 * asks for its size to be calculated, and the manager's map loader is set before the event
 * controller takes it over. The Add functions each build one part and return the component that
 * the manager needs.
 */
#include "game/scenes/play/play_scene.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "engine/scene/camera.h"
#include "engine/scene/hex_grid.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "game/board/boosters/booster_modes.h"
#include "game/board/input/field_rotation.h"
#include "game/board/input/hexa_play_rect.h"
#include "game/board/input/hexa_tile_move_controller.h"
#include "game/board/level/hexa_map_loader.h"
#include "game/board/play/board_hud.h"
#include "game/board/play/hexa_event_controller.h"
#include "game/board/play/hexa_game_manager.h"
#include "game/board/stacks/object_pool.h"
#include "game/board/tray/hexa_stack_randomizer.h"
#include "game/flow/level/level.h"
#include "game/scenes/play/board_templates.h"
#include "game/scenes/play/look/board_look.h"

namespace {

/// The angle whose cotangent the play area reckons with, so that a carried stack follows the pointer exactly.
constexpr float CAMERA_PITCH = 52.5897f;
// Rows of regular hexagons lie 0.866 of the column spacing apart, and 1.92 * 0.866 is about 1.66.
// Change both values together or gaps appear.
constexpr Vec2 CELL_SPACING{1.92f, 1.66f};
constexpr Vec3 TRAY_POSITION{0, 0, -9.2f};
constexpr float SLOT_SPACING = 3.1f;
/// Beyond the right edge of the widest screen.
constexpr Vec3 SPAWN_OFFSET{14, 0, 0};

// Only the rotation is set here: the camera is tilted to look down on the board at the pitch
// above.
void AddCamera(SceneObject& object) {
    object.SetLocalRotation(AngleAxis(CAMERA_PITCH, VEC3_RIGHT));
    object.Add<Camera>().MakeMain();
}

HexaMapLoader& AddBoard(SceneObject& object) {
    auto& grid = object.Add<HexGrid>();
    grid.spacing = CELL_SPACING;
    // A hexagon of nineteen cells.
    for (int y = -2; y <= 2; ++y) {
        // Odd rows are shifted by half a cell, so their range is lopsided. Row 0 runs from -2 to
        // 2, five cells; rows -1 and 1 from -2 to 1, four each; rows -2 and 2 from -1 to 1, three
        // each. That makes 5 + 8 + 6 = 19.
        for (int x = std::abs(y) / 2 - 2; x <= 2 - (std::abs(y) + 1) / 2; ++x) grid.Paint({x, y});
    }
    auto& loader = object.Add<HexaMapLoader>();
    loader.hexaBasePrefs = BoardTemplates::Cells();
    return loader;
}

HexaStackRandomizer& AddTray(SceneObject& object) {
    object.SetLocalPosition(TRAY_POSITION);
    auto& tray = object.Add<HexaStackRandomizer>();
    tray.hexaStackPref = BoardTemplates::Stack();
    // The slots stand at x -3.1, 0 and 3.1 and enter stackParents from left to right.
    for (const float column : {-1.0f, 0.0f, 1.0f}) {
        SceneObject& slot = object.AddChild("Slot");
        slot.SetLocalPosition({column * SLOT_SPACING, 0, 0});
        BoardLook::AddTraySlot(slot);
        tray.stackParents.emplace_back(slot);
    }
    // The spawn point is a child of the tray, so its offset counts from the tray: new stacks start
    // at x 14 in line with the slots.
    tray.spawnPos = object.AddChild("Spawn");
    tray.spawnPos->SetLocalPosition(SPAWN_OFFSET);
    return tray;
}

HexaTileMoveController& AddHand(SceneObject& object, SceneObject& field) {
    auto& hand = object.Add<HexaTileMoveController>();
    // Index 0 is the resting material and index 1 the highlighted one.
    hand.baseTileMaterials = {BoardLook::PlateMaterial(false), BoardLook::PlateMaterial(true)};
    // The rotation goes on the field and not on the hand, since the field is what turns.
    hand.rotation = field.Add<FieldRotation>();

    auto& boosters = object.Add<BoosterModes>();
    // The hand and the booster modes refer to each other, so both must exist before either link is
    // set.
    hand.boosters = boosters;
    boosters.hand = hand;
    boosters.hammer = object.AddChild("Hammer");
    // Switched off before the clip is added, because an active hammer strikes. It waits for a
    // booster to activate it.
    boosters.hammer->SetActive(false);
    BoardLook::BuildHammer(*boosters.hammer, Weak(&boosters, &BoosterModes::OnAnimEventHammerDown));
    return hand;
}

// It lies under all else on the canvas, and so gets the presses that nothing else wants.
void AddPlayArea(SceneObject& fieldCenter) {
    RectTransform& area = RectTransform::Create(Canvas::Main()->Object(), "PlayArea");
    area.raycastTarget = true;
    area.Object().SetSiblingIndex(0);
    auto& playRect = area.Object().Add<HexaPlayRect>();
    playRect.fieldCenter = fieldCenter;
    // The HUD is looked up at each press and not captured, since it may not exist when the scene
    // is built. Without one the press does nothing.
    playRect.Listen(area.Object().Add<BackTarget>().onBack, [] {
        if (BoardHud* hud = HexaGameManager::UIController()) hud->OnBackPressed();
    });
    // Comes last, when the play area already has its field centre.
    playRect.CalculateAndAplyCamSize();
}

void BuildPlayScene() {
    AddCamera(SceneObject::Create("Camera"));
    auto& pool = SceneObject::Create("Pool").Add<ObjectPool>();
    pool.hexaTilePref = BoardTemplates::Tile();
    pool.vfxMatchPref = {"Match", BoardLook::BuildMatchEffect};

    // The field is a grid in its own XY plane, laid flat.
    SceneObject& fieldCenter = SceneObject::Create("FieldCenter");
    // The turn maps the grid's y axis to the world's z axis, so higher rows lie farther away and
    // the tray, at negative z, is on the near side. The child below takes the player's rotation,
    // which leaves this tilt untouched.
    fieldCenter.SetLocalRotation(AngleAxis(90, VEC3_RIGHT));
    SceneObject& field = fieldCenter.AddChild("Field");
    AddPlayArea(fieldCenter);

    SceneObject& level = SceneObject::Create("Level");
    auto& manager = level.Add<HexaGameManager>();
    manager.level = level.Add<Cellvane::Level>();
    manager.mapLoader = AddBoard(field.AddChild("Board"));
    manager.stackRandomizer = AddTray(SceneObject::Create("Tray"));
    manager.tileMoveController = AddHand(SceneObject::Create("Hand"), field);
    manager.eventController = level.Add<HexaEventController>();
    manager.eventController->mapLoader = manager.mapLoader;
}

}  // namespace

void RegisterPlayScene() {
    World::Current().RegisterScene("Demo", BuildPlayScene);
}
