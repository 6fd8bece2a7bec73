#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/render/asset_pack.h"
#include "support/game_test.h"

namespace {

using testing::IsEmpty;

/// A browser shows the first screens before the later part of the atlas has arrived, and until then its
/// pixels are transparent: nothing that they draw may come from there.
class FirstScreensTest : public GameTest {
protected:
    /// From now on, every frame is painted and what it takes from the later part noted.
    void WatchFrames() {
        afterFrame = [this] {
            const AssetPack& pack = AssetPack::Current();
            const auto laterTop =
                static_cast<float>(pack.LaterAtlasTop()) / static_cast<float>(pack.AtlasSize().y);
            const DrawList& list = Paint();
            for (const std::vector<Quad>* quads : {&list.backdrop, &list.worldQuads, &list.canvas}) {
                for (const Quad& quad : *quads) {
                    const bool seen = quad.color.a > 0 || quad.secondColor.a > 0;
                    if (quad.kind == static_cast<float>(Quad::BOX) || !seen) continue;
                    if (std::max(quad.uv.min.y, quad.uv.max.y) > laterTop) Note(quad.uv);
                }
            }
            for (const MeshBatch& batch : list.batches) {
                for (const MeshInstance& instance : batch.instances) {
                    if (instance.decalColor.a > 0 &&
                        std::max(instance.decalUv.min.y, instance.decalUv.max.y) > laterTop)
                        Note(instance.decalUv);
                }
            }
        };
    }

    /// The frames that come before the later part: those until all rests, and a few seconds more.
    void PlayFirstSeconds() {
        constexpr int SECONDS = 3;
        Settle();
        Wait(SECONDS * 1000);
    }

    void Note(const Rect& uv) {
        const Vec2 size(AssetPack::Current().AtlasSize());
        const std::string where =
            fmt::format("the atlas's pixels from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", uv.min.x * size.x,
                        uv.max.y * size.y, uv.max.x * size.x, uv.min.y * size.y);
        if (std::find(_later.begin(), _later.end(), where) == _later.end()) _later.push_back(where);
    }

    /// Home, and then the level that Play starts. Boosters are offered as they are unlocked, at levels 4, 7
    /// and 9, as the level starts; past the first levels with ads, home may offer to remove them.
    void ExpectHomeAndLevelTakeNothingFromTheLaterPart() {
        WatchFrames();
        Start();
        PlayFirstSeconds();
        EXPECT_THAT(TakeLater(), IsEmpty()) << "at home";
        afterFrame = nullptr;
        while (!State().popups.empty()) Click("Close");
        WatchFrames();
        Click("Play");
        PlayFirstSeconds();
        ASSERT_EQ(State().state, "RUNNING");
        EXPECT_THAT(TakeLater(), IsEmpty()) << "in the level";
        afterFrame = nullptr;
    }

    void ReturnAt(int level) {
        profile = fmt::format(R"({{"isOldUser": true, "currentLevel": {}}})", level - 1);
    }

    std::vector<std::string> TakeLater() { return std::exchange(_later, {}); }

private:
    std::vector<std::string> _later;
};

TEST_F(FirstScreensTest, ANewPlayersFirstLevelTakesNothingFromTheLaterPart) {
    WatchFrames();
    Start();
    PlayFirstSeconds();
    ASSERT_EQ(State().state, "RUNNING");
    EXPECT_THAT(TakeLater(), IsEmpty());
}

TEST_F(FirstScreensTest, AReturningPlayersHomeAndLevelTakeNothingFromTheLaterPart) {
    for (const int level : {2, 4, 6, 7, 9, 30, 100}) {
        SCOPED_TRACE(level);
        ReturnAt(level);
        ExpectHomeAndLevelTakeNothingFromTheLaterPart();
    }
}

// Then the tiles show the symbols of their colours from the start.
TEST_F(FirstScreensTest, APlayerWhoTurnedOnColourSymbolsSeesThemAtOnce) {
    ReturnAt(6);
    Launch();
    Click("Settings");
    Click("ColorBlind");
    ExpectHomeAndLevelTakeNothingFromTheLaterPart();
}

}  // namespace
