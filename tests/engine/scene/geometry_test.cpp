/*
 * Checks where points end up in the world after Euler turns, a change of parent, a trip through
 * grid cells or a projection through a camera. Each test builds its objects on the EngineTest
 * fixture, asks for a place or a hit, and compares it with fixed numbers.
 */
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/hex_grid.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace {

using GeometryTest = EngineTest;

TEST_F(GeometryTest, EulerAnglesTurnAboutZThenXThenY) {
    // Z takes right to up, X takes up to forward and Y takes forward to right again; another order
    // of the three turns ends elsewhere.
    EXPECT_THAT(FromEuler({90, 90, 90}) * VEC3_RIGHT, IsNear(VEC3_RIGHT));
    EXPECT_THAT(FromEuler({90, 90, 90}) * VEC3_UP, IsNear(VEC3_FORWARD));
}

TEST_F(GeometryTest, ReparentingCanKeepTheWorldPlacement) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalRotation(FromEuler({90, 0, 30}));
    parent.SetLocalScale(Vec3(2));
    SceneObject& child = SceneObject::Create("Child");
    child.SetPosition({4, 0, 0});
    child.SetParent(&parent, true);
    // A point off the child's origin also shows that turn and scale were kept, which Position
    // alone would miss.
    EXPECT_THAT(child.TransformPoint({0, 1, 0}), IsNear(Vec3(4, 1, 0)));
    parent.SetLocalPosition({1, 2, 13});
    EXPECT_THAT(child.Position(), IsNear(Vec3(4, 0, 10)));
}

TEST_F(GeometryTest, TheGridFindsTheCellAroundEveryCentre) {
    auto& grid = Make<HexGrid>();
    grid.spacing = {1.92f, 1.66f};
    grid.Object().SetLocalRotation(FromEuler({90, 0, 0}));
    // Odd rows are shifted by half a cell, 1.92 / 2 = 0.96, and the turn about X lays the grid's Y
    // along world Z.
    EXPECT_THAT(grid.CellToWorld({0, -1}), IsNear(Vec3(0.96f, 0, -1.66f)));
    for (const Vec2Int cell : {Vec2Int(0, 0), Vec2Int(-2, -1), Vec2Int(3, 1), Vec2Int(-1, -4)}) {
        // The offsets stay just inside the cell's borders, as 0.9 is below 0.96; the height of 1
        // in the first must not matter.
        for (const Vec3 offset :
             {Vec3(0.9f, 1, 0), Vec3(-0.9f, 0, 0.5f), Vec3(0, 0, 1.05f), Vec3(0, 0, -1.05f)}) {
            EXPECT_EQ(grid.WorldToCell(grid.CellToWorld(cell) + offset), cell);
        }
    }
}

TEST_F(GeometryTest, ARayFromTheScreenPicksTheNearestCollider) {
    auto& camera = Make<Camera>();
    camera.Object().SetPosition({0, 10, -10});
    camera.Object().SetRotation(FromEuler({52.6f, 0, 0}));
    camera.orthographicSize = 12;
    auto& low = Make<Collider>();
    auto& tall = Make<Collider>();
    tall.Object().SetPosition({0, 0, -1});
    tall.Object().SetLocalScale({1, 4, 1});
    const auto pick = [&](Vec3 point) {
        return Collider::Raycast(camera.ScreenPointToRay(camera.WorldToScreenPoint(point)), 100);
    };

    // Both stand in the ray's way, and the tall one is nearer to the camera.
    EXPECT_EQ(pick({0, 1, 0}), &tall);
    EXPECT_EQ(pick({0.45f, 1, 0}), nullptr);
    tall.Object().SetActive(false);
    EXPECT_EQ(pick({0, 1, 0}), &low);
}

}  // namespace
