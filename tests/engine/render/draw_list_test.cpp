/*
 * Paints scenes of hexagonal tiles into draw lists and checks how instances are batched and when
 * two lists compare equal. Tiles share the fixture's mesh and material, which lets them fall into
 * one batch. A last test gives AssetPack damaged files and reads its complaint from the log.
 */
#include "engine/render/draw_list.h"

#include <memory>
#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/camera.h"
#include "support/engine_test.h"

namespace {

class DrawListTest : public EngineTest {
protected:
    DrawListTest() { Make<Camera>().MakeMain(); }
    MeshRenderer& AddTile() { return SceneObject::Create("Tile").Add<MeshRenderer>(mesh, material); }
    static DrawList Painted() {
        DrawList list;
        PaintFrame(list);
        return list;
    }

    std::shared_ptr<const Mesh> mesh = Mesh::HexPrism({{.radius = 1, .y = 1}, {.radius = 1}}, 0.1f);
    std::shared_ptr<Material> material = std::make_shared<Material>();
};

TEST_F(DrawListTest, CopiesOfAMeshShareOneCallAndOnlyLiveOnesAreDrawn) {
    MeshRenderer& hidden = AddTile();
    // The red goes to this tile's own material: the shared one keeps its colour, and the tile
    // still joins the common batch.
    AddTile().OwnMaterial().color = Color::Hex(0xFF0000);
    MeshRenderer& destroyed = AddTile();
    AddTile();
    hidden.Object().SetActive(false);
    destroyed.Object().DestroyImmediate();
    Frames();
    const DrawList list = Painted();
    EXPECT_EQ(list.DrawCalls(), 1);
    // Of four tiles one is inactive and one destroyed, which leaves two instances.
    EXPECT_EQ(list.batches.at(0).instances.size(), 2u);
    EXPECT_EQ(material->color, Color());
}

TEST_F(DrawListTest, TwoListsAreEqualExactlyWhenTheyShowTheSame) {
    MeshRenderer& tile = AddTile();
    // The changes build on each other in this order. Disabling the tile has to come last, because
    // changes to a tile that is not drawn would not show in the list.
    const std::pair<const char*, Action> changes[] = {
        {"moved",
         [&] {
             tile.Object().SetPosition({0.01f, 0, 0});
         }},
        {"tinted", [&] { material->color.g = 0.5f; }},
        {"raised", [&] { tile.Object().layer = RenderLayer::Highlight; }},
        {"zoomed", [] { Camera::Main()->orthographicSize = 6; }},
        {"gone", [&] { tile.SetEnabled(false); }}};
    DrawList reused;
    PaintFrame(reused);
    for (const auto& [how, change] : changes) {
        change();
        EXPECT_FALSE(reused == Painted()) << how;
        // Painting into a used list must replace what it held, or it would differ from a freshly
        // painted one.
        PaintFrame(reused);
        EXPECT_TRUE(reused == Painted()) << how;
    }
}

using AssetPackTest = EngineTest;

TEST_F(AssetPackTest, ADamagedPackIsEmptyAndSaysSo) {
    const std::string whole = data.Read(AssetPack::FILE_NAME).value();
    // The cases are nothing at all, an index without entries, half of the pack, and the pack
    // without its last byte.
    for (const std::string& damaged : {std::string(), std::string("{}\n"), whole.substr(0, whole.size() / 2),
                                       whole.substr(0, whole.size() - 1)}) {
        data.files[AssetPack::FILE_NAME] = damaged;
        // Clearing the log makes the count below apply to this case alone.
        log.lines.clear();
        EXPECT_FALSE(AssetPack().IsLoaded()) << damaged.size();
        EXPECT_EQ(log.Count("cannot be read"), 1);
    }
}

}  // namespace
