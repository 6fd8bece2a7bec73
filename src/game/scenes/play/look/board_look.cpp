/*
 * Makes the visible parts of the board: meshes, materials, labels, icons and particle bursts.
 * Meshes and most materials are created once in Shared, which is reached through PerRun, and the
 * objects only hold shared pointers to them. A change to a shared material therefore shows on
 * every object that uses it, and a part that must differ takes a material of its own. Most
 * functions add a child to the object they get and return the component or object that the caller
 * needs to control. Heights are measured from the centre of a cell's bottom tile.
 */
#include "game/scenes/play/look/board_look.h"

#include <array>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/render/asset_pack.h"
#include "engine/render/mesh.h"
#include "game/scenes/kit/theme.h"

namespace {

/// The top of a plate, just under a resting tile.
constexpr float FLOOR = -0.1f;

// Each call makes a new material. Sharing comes only from keeping the pointer, as Shared does.
std::shared_ptr<Material> Plain(Color color, bool translucent = false) {
    return std::make_shared<Material>(Material{.color = color, .translucent = translucent});
}

// Changes the given material and returns the same pointer, so pass a fresh one; a material already
// in use would change wherever it is shown. The sprite comes from the current asset pack, which
// must hold it by then.
std::shared_ptr<Material> WithDecal(std::shared_ptr<Material> material, std::string_view sprite, Color color,
                                    float size) {
    material->decal = AssetPack::Current().FindSprite(sprite);
    material->decalColor = color;
    material->decalSize = size;
    return material;
}

/// What all copies share, so that each kind is one draw call.
struct Shared {
    // The symbol must stand out from its tile. A face of (0.3, 0.2, 0.5) sums to 1.0, below 1.2,
    // and gets a white symbol; one of (0.9, 0.7, 0.2) sums to 1.8 and gets a darker shade of
    // itself. Opacity 0 keeps the symbol hidden until it is switched on.
    Shared() {
        for (size_t i = 0; i < tiles.size(); ++i) {
            const Color face = Theme::TILES[i];
            const bool dark = face.r + face.g + face.b < 1.2f;
            tiles[i] = WithDecal(Plain(face), fmt::format("symbol_{}", i),
                                 dark ? Theme::WHITE : Theme::Darker(face, 0.62f), 1.15f);
            tiles[i]->decalOpacity = 0;
        }
    }

    // A tile is the same on both sides, since it flips. The dark seams let a stack be counted.
    std::shared_ptr<const Mesh> tile = Mesh::HexPrism({{0, 0.1f},
                                                       {0.76f, 0.1f},
                                                       {0.78f, 0.1f, 90, 0.3f},
                                                       {0.84f, 0.1f, 80, 0.4f},
                                                       {0.88f, 0.06f, 15},
                                                       {0.88f, -0.05f, -15},
                                                       {0.84f, -0.1f, -80, 0.4f},
                                                       {0.78f, -0.1f, -90, 0.3f},
                                                       {0.76f, -0.1f, -90},
                                                       {0, -0.1f, -90}},
                                                      0.14f);
    // The middle lies 0.01 below FLOOR. A resting tile's underside is at -0.1, exactly FLOOR, and
    // two faces in one plane would flicker.
    std::shared_ptr<const Mesh> plate = Mesh::HexPrism({{0, FLOOR - 0.01f},
                                                        {0.88f, FLOOR - 0.01f, 90, -0.04f},
                                                        {0.9f, FLOOR, 90, 0.25f},
                                                        {0.96f, FLOOR, 80, 0.3f},
                                                        {0.99f, FLOOR - 0.04f, 10, -0.15f},
                                                        {0.99f, FLOOR - 0.16f, 0, -0.3f}},
                                                       0.14f);
    // Starts at the height where the plate's side ends. At a radius of 1.28 it is wider than the
    // spacing of the cells, so the rims of neighbours overlap and read as one board.
    std::shared_ptr<const Mesh> rim = Mesh::HexPrism({{0, FLOOR - 0.16f},
                                                      {1.26f, FLOOR - 0.16f},
                                                      {1.28f, FLOOR - 0.19f, 0, -0.1f},
                                                      {1.28f, FLOOR - 0.55f, 0, -0.2f}},
                                                     0.1f);
    // A flat sheet with no thickness. The last value falls from 0.45 to 0 between radius 0.95 and
    // 1.15, which gives the soft edge.
    std::shared_ptr<const Mesh> shadow =
        Mesh::HexPrism({{0, 0}, {0.8f, 0}, {0.95f, 0, 90, 0, 0.45f}, {1.15f, 0, 90, 0, 0}}, 0.3f);
    std::shared_ptr<const Mesh> slot = Mesh::HexPrism({{0, FLOOR - 0.05f}, {1.1f, FLOOR - 0.05f}}, 0.14f);
    // The ice starts at height 0 and is 0.2 high, the thickness of one tile, so a y scale of n
    // covers n tiles. It has no underside, since it stands on the plate.
    std::shared_ptr<const Mesh> ice = Mesh::HexPrism({{0, 0.2f},
                                                      {0.86f, 0.2f},
                                                      {0.88f, 0.2f, 90, 0.8f, 1.6f},
                                                      {1, 0.2f, 70, 0.8f, 1.6f},
                                                      {1, 0.2f, 0},
                                                      {1, 0, 0}},
                                                     0.08f);

    // The pointers are null until the constructor's body fills them, one for each colour of the
    // theme.
    std::array<std::shared_ptr<Material>, Theme::TILES.size()> tiles;
    // Plates are highlighted by swapping between these two materials and not by recolouring one,
    // which would light up the whole board.
    std::shared_ptr<Material> restingPlate = Plain(Theme::PLATE);
    std::shared_ptr<Material> litPlate = Plain(Theme::PLATE_LIT);
    std::shared_ptr<Material> boardRim = Plain(Theme::BOARD_RIM);
    std::shared_ptr<Material> shade = Plain(Theme::SHADOW, true);
    std::shared_ptr<Material> wood =
        WithDecal(Plain(Theme::WOOD), "decal_grain", Theme::Darker(Theme::WOOD, 0.4f), 1.6f);
};

// Position and scale go on the new child, so the parent keeps its own transform and can carry
// other parts.
MeshRenderer& AddMesh(SceneObject& parent, const char* name, const std::shared_ptr<const Mesh>& mesh,
                      std::shared_ptr<Material> material, Vec3 position = Vec3(0), Vec3 scale = Vec3(1)) {
    SceneObject& object = parent.AddChild(name);
    object.SetLocalPosition(position);
    object.SetLocalScale(scale);
    return object.Add<MeshRenderer>(mesh, std::move(material));
}

// The burst starts 0.4 above the origin, clear of the plate and the bottom tile. Style fields that
// a caller leaves out keep the defaults of BurstStyle.
ParticleSystem& AddBurst(SceneObject& parent, BurstStyle style) {
    SceneObject& object = parent.AddChild("Effect");
    object.SetLocalPosition({0, 0.4f, 0});
    return object.Add<ParticleSystem>(std::move(style));
}

}  // namespace

MeshRenderer& BoardLook::AddTile(SceneObject& tile) {
    return AddMesh(tile, "Prism", PerRun<Shared>().tile, TileMaterial(0));
}

// The index is checked: a colour beyond the last throws, and so does a negative one, which turns
// into a huge unsigned index. The pointer is to the shared material, so setting its symbol opacity
// affects all tiles of that colour.
std::shared_ptr<Material> BoardLook::TileMaterial(int color) {
    return PerRun<Shared>().tiles.at(color);
}

void BoardLook::AddStackShadow(SceneObject& stack) {
    const auto& shared = PerRun<Shared>();
    // Lies 0.02 above the plate so that the two don't flicker. Scaled by 0.92, the fade runs from
    // about 0.87 to 1.06, so little more than the soft edge shows around a tile of radius 0.88.
    AddMesh(stack, "Shadow", shared.shadow, shared.shade, {0.03f, FLOOR + 0.02f, -0.04f}, Vec3(0.92f));
}

MeshRenderer& BoardLook::AddPlate(SceneObject& cell, bool locked) {
    const auto& shared = PerRun<Shared>();
    MeshRenderer& plate = AddMesh(cell, "Plate", shared.plate, shared.restingPlate);
    // The rim and shadow hang from the plate's object, so they follow when the plate moves.
    AddMesh(plate.Object(), "Rim", shared.rim, shared.boardRim);
    // The rim ends at FLOOR - 0.55, so this shadow lies below it. Scaled by 1.3 it reaches a
    // radius of about 1.5, past the rim's 1.28.
    AddMesh(plate.Object(), "Shadow", shared.shadow, shared.shade, {0, FLOOR - 0.7f, 0}, Vec3(1.3f));
    if (locked) {
        // OwnMaterial separates this plate from the shared one first. Setting the veil on the
        // shared material would make every resting plate look locked.
        plate.OwnMaterial().veil = Theme::PLATE_LOCKED;
        plate.OwnMaterial().dissolve = 1;
    }
    return plate;
}

// Returns the very materials the plates share, so use them for swapping and don't modify them.
std::shared_ptr<Material> BoardLook::PlateMaterial(bool highlighted) {
    return highlighted ? PerRun<Shared>().litPlate : PerRun<Shared>().restingPlate;
}

void BoardLook::AddTraySlot(SceneObject& slot) {
    AddMesh(slot, "Hollow", PerRun<Shared>().slot, PerRun<Shared>().shade);
}

// The label gets a child of its own, so one carrier can hold a count and an icon and move both
// together.
WorldLabel& BoardLook::AddCountLabel(SceneObject& carrier) {
    auto& label = carrier.AddChild("Count").Add<WorldLabel>();
    label.ink = {Theme::WHITE, Theme::NAVY, 0.09f, 0.05f};
    return label;
}

SceneObject& BoardLook::AddLockIcon(SceneObject& carrier) {
    // The offset belongs to the sprite and not to its object, so a caller can move the icon by
    // replacing the offset.
    auto& icon = carrier.AddChild("Lock").Add<WorldSprite>("lock", 0.66f);
    icon.offset.y = 0.14f;
    return icon.Object();
}

SceneObject& BoardLook::AddAdIcon(SceneObject& cell) {
    return cell.AddChild("Ad").Add<WorldSprite>("ad", 1.05f).Object();
}

std::vector<Handle<SceneObject>> BoardLook::AddWoodPieces(SceneObject& cell) {
    const auto& shared = PerRun<Shared>();
    std::vector<Handle<SceneObject>> pieces;
    // The tile mesh is 0.2 high and is stretched by 1.5 to 0.3, the same as the step between
    // planks. The first spans -0.1 to 0.2 and the next 0.2 to 0.5, so they stack without gaps from
    // the plate up.
    for (const float y : {0.05f, 0.35f, 0.65f})
        pieces.emplace_back(
            AddMesh(cell, "Plank", shared.tile, shared.wood, {0, y, 0}, {1.06f, 1.5f, 1.06f}).Object());
    return pieces;
}

// Moves the group to the plate, replacing any position it had. Scaling the group in y then
// stretches the ice upwards from the plate and not in both directions.
std::vector<Handle<SceneObject>> BoardLook::AddIcePieces(SceneObject& group) {
    // Each piece is a shell around the one before, so that the ice clears as it breaks.
    group.SetLocalPosition({0, FLOOR, 0});
    std::vector<Handle<SceneObject>> pieces;
    for (int layer = 0; layer < 3; ++layer) {
        // Only the innermost piece keeps the full alpha of the ice; the outer ones are fainter, so
        // the tile stays visible through all three. Each piece has a new material, so a change to
        // one leaves the others alone.
        const auto material = WithDecal(Plain(Theme::ICE.WithAlpha(layer == 0 ? Theme::ICE.a : 0.24f), true),
                                        "decal_frost", Theme::WHITE, 1.3f);
        // Widths run 0.9, 0.95, 1.0 and heights 1.03, 1.07, 1.11. The growing size keeps the
        // shells apart, and even the smallest rises just above the tile inside it.
        const float width = 0.9f + 0.05f * layer;
        pieces.emplace_back(AddMesh(group, "Ice", PerRun<Shared>().ice, material, Vec3(0),
                                    {width, 1.03f + 0.04f * layer, width})
                                .Object());
    }
    return pieces;
}

// STRIKE sets both the furthest point of the swing, 125 degrees, and the moment onDown is called,
// so the blow and its effect stay together. Times are fractions of the clip: 0.55 of 0.7 comes to
// 0.385.
void BoardLook::BuildHammer(SceneObject& hammer, Action onDown) {
    constexpr float STRIKE = 0.55f;
    SceneObject& grip = hammer.AddChild("Grip");
    grip.SetLocalPosition({2.1f, 1.2f, 0});
    auto& picture = grip.Add<WorldSprite>("booster_hammer", 3.4f);
    picture.offset = {0.85f, 1.1f};
    picture.nearer = 100;
    const Curve swing{{0, 70}, {0.35f, 25}, {STRIKE, 125}, {0.7f, 112}, {1, 100}};
    const Curve presence{{0, 0}, {0.15f, 1}, {0.8f, 1}, {1, 0}};
    // The curves are locals and so are copied. The sprite is held by reference, which works
    // because it sits on a child of the hammer that carries the clip.
    const auto pose = [&picture, swing, presence](float t) {
        picture.degrees = swing(t);
        // The clamp keeps alpha between 0 and 1 whatever the curve yields between its keys.
        picture.color.a = Clamp01(presence(t));
    };
    auto& animator = hammer.Add<Animator>();
    animator.AddClip(
        "Strike",
        {0.7f, pose, false, {{STRIKE, std::move(onDown)}, {1, [&hammer] { hammer.SetActive(false); }}}});
    animator.defaultClip = "Strike";
}

// Two styles need two particle systems: the hexagons go on a child and the sparks on the object
// itself. The sparks are what the caller gets.
ParticleSystem& BoardLook::BuildMatchEffect(SceneObject& effect) {
    AddBurst(effect, {.sprite = "fx_hexagon",
                      .colors = {Theme::WHITE.WithAlpha(0.7f)},
                      .count = 8,
                      .seconds = 0.5f,
                      .size = 0.4f,
                      .reach = 1.6f});
    return effect.Add<ParticleSystem>(BurstStyle{.sprite = "fx_spark",
                                                 .colors = {Theme::WHITE, Theme::GOLD},
                                                 .count = 14,
                                                 .size = 0.75f,
                                                 .reach = 2.4f});
}

// The negative fall lets these sparks drift upwards, while splinters and ice shards drop.
ParticleSystem& BoardLook::AddUnlockEffect(SceneObject& cell) {
    return AddBurst(cell, {.sprite = "fx_spark",
                           .colors = {Theme::GOLD, Theme::WHITE},
                           .seconds = 0.9f,
                           .size = 0.7f,
                           .fall = -0.8f});
}

ParticleSystem& BoardLook::AddSplinterEffect(SceneObject& cell) {
    return AddBurst(cell, {.sprite = "fx_shard",
                           .colors = {Theme::WOOD, Theme::Darker(Theme::WOOD, 0.3f), Theme::SAND},
                           .size = 0.8f,
                           .fall = 1.4f});
}

ParticleSystem& BoardLook::AddCrackEffect(SceneObject& cell) {
    // The ice colour is translucent, so its alpha is set to 1 here to make the shards solid.
    return AddBurst(cell, {.sprite = "fx_shard",
                           .colors = {Theme::WHITE, Theme::ICE.WithAlpha(1)},
                           .count = 16,
                           .size = 0.7f,
                           .fall = 1.1f});
}
