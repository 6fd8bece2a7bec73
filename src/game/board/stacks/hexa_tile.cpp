/*
 * Runs the motions of one tile as tweens on two objects: the tile itself, which travels and
 * shrinks, and its prism child, which bounces on the spot. A cleared tile passes through
 * RemoveTween, FlyTo, MoveInCurve and ReturnTile, each reached from the one before. Hops, jolts
 * and flights first call StopMoving, which kills the tweens of both objects and straightens them,
 * so that motions do not pile up.
 */
#include "game/board/stacks/hexa_tile.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/camera.h"
#include "game/board/play/hexa_event_controller.h"
#include "game/board/play/hexa_game_manager.h"
#include "game/board/stacks/object_pool.h"
#include "game/framework/sound/sound_helper.h"
#include "game/framework/utils/common_utils.h"

namespace {

struct TileSettings {
    float tileMoveDelay = 0.5f;
};

Vec3 GoalIconPosition() {
    if (const BoardHud* hud = HexaGameManager::UIController()) return hud->GetTileIconPos();
    // Without a HUD the tile flies to the middle of the top edge of the view, and without a camera
    // to the world origin.
    const Camera* camera = Camera::Main();
    return camera ? camera->ViewportToWorldPoint({0.5f, 1, 0}) : Vec3(0);
}

}  // namespace

float& HexaTile::TileMoveDelay() {
    return PerRun<TileSettings>().tileMoveDelay;
}

SceneObject& HexaTile::Prism() const {
    return meshRenderer->Object();
}

void HexaTile::Init(HexaTileColor tileColor) {
    StopMoving();
    color = tileColor;
    for (const HexaColorWithName& entry : customColors) {
        if (entry.colorName != color) continue;
        meshRenderer->material = entry.tileMaterial;
        break;
    }
    // A cleared tile was shrunk to 0.4, so a reused one has to get its full size back.
    Object().SetLocalScale(Vec3(1));
    Object().name.assign(1, LetterOf(color));
}

void HexaTile::Jump(float height, Action endAction) {
    StopMoving();
    const Vec3 place(0, height, 0);
    // The new stack is already the parent, so the local position is the offset from it to the
    // tile. The axis lies flat across that path: an offset of (1, 0, 0) gives (0, 0, -1). With no
    // sideways offset there is no axis, and the tile is simply put in place.
    const Vec3 axis = Normalized(glm::cross(VEC3_UP, Object().LocalPosition()));
    if (axis == Vec3(0)) return Object().SetLocalPosition(place);

    // The prism starts upside down, so that half a turn leaves it the right way up.
    Prism().SetLocalRotation(AngleAxis(-180, axis));
    Tweens::LocalSpin(Object(), -180, axis, TileMoveDelay()).OnComplete([this] { ResetLocalRotations(); });
    _jump = Tweens::LocalJump(Object(), place, height + 1, TileMoveDelay()).OnComplete(std::move(endAction));
    SoundHelper::Instance().PlaySfx(SoundNames::SFX_MERGE);
}

void HexaTile::Jolt(float strength) {
    // StopMoving would kill the hop halfway and leave the tile short of its new stack.
    if (IsJumping()) return;
    StopMoving();
    const Tweens::Shake shake{.strength = {strength + 10, 0, strength + 10}};
    Tweens::LocalJump(Prism(), Vec3(0), 0.4f * strength, shake.seconds);
    Tweens::ShakeRotation(Prism(), shake);
}

TweenHandle HexaTile::RemoveTween(float duration) {
    constexpr float FLYING_SCALE = 0.4f;
    _randomDirX = Random::Effects().Range(-2.5f, 2.5f) < 0 ? -1 : 1;
    _flight = UnderWay::Begin(UnderWay::Kind::Flight, *this);
    // Noted before the shrink begins, so that RecallTiles also reaches tiles that have not taken
    // off yet.
    if (ObjectPool* pool = ObjectPool::Instance()) pool->NoteLeaving(*this);
    return Tweens::Scale(Object(), FLYING_SCALE, duration)
        .SetEase(removeTileCurve)
        .OnStart([this, duration] { Tweens::LocalSpin(Object(), 720, VEC3_UP, duration); })
        .OnComplete([this, target = GoalIconPosition()] { FlyTo(target); });
}

void HexaTile::FlyTo(Vec3 target) {
    SoundHelper::Instance().PlaySfx(SoundNames::SFX_MERGE);
    const HexaGameManager* manager = HexaGameManager::Instance();
    if (!manager || !manager->CanGainTileScore()) return ReturnTile();

    // This also puts the prism back on the default layer, so the highlight has to be set after it.
    StopMoving();
    Object().SetParent(nullptr, true);
    Prism().layer = RenderLayer::Highlight;
    Tweens::Value(
        &Object(), 0, 1, TILE_REMOVE_TIMER,
        [this, start = Object().Position(), target](float delta) { MoveInCurve(start, target, delta); })
        .SetEase(Ease::InQuad);
}

void HexaTile::MoveInCurve(Vec3 start, Vec3 target, float delta) {
    Object().SetPosition(Quendal::GameFramework::CommonUtils::GetBezierPoints(
        start, start + Vec3(2 * _randomDirX, 1, 0), start + Vec3(_randomDirX, 4, 0), target, delta));
    if (delta < 1) return;
    // Without a pool this destroys the tile, so nothing after it may touch a member.
    ReturnTile();
    if (HexaGameManager* manager = HexaGameManager::Instance())
        manager->GainScore(HexaBaseType::NORMAL, HexaEventController::SCORE_PER_TILE);
}

void HexaTile::ReturnTile() {
    // Killing the flight tween keeps MoveInCurve from reaching 1, which is why a tile recalled on
    // its way does not score.
    StopMoving();
    _flight.End();
    if (ObjectPool* pool = ObjectPool::Instance()) return pool->Return(*this);
    Object().DestroyImmediate();
}

void HexaTile::StopMoving() {
    TweenHandle::KillAll(&Object());
    TweenHandle::KillAll(&Prism());
    Prism().SetLocalPosition(Vec3(0));
    Prism().layer = RenderLayer::Default;
    ResetLocalRotations();
}

void HexaTile::ResetLocalRotations() {
    Prism().SetLocalRotation(NO_ROTATION);
    ResetRotation();
}

void HexaTile::SetActiveIcons(bool isActive) {
    for (const HexaColorWithName& entry : customColors)
        entry.tileMaterial->SetFloat("_TextureOpacity", isActive ? -1 : 0);
}
