/*
 * Requests pictures by index and records the sprites in the order of the answers. A picture that
 * is not loaded yet is answered in a later frame, a loaded one within the call itself, and Release
 * makes the next request load again.
 */
#include "game/screens/assets/game_asset_ref.h"

#include <vector>

#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class GameAssetRefTest : public EngineTest {
protected:
    GameAssetRefTest() {
        AssetCatalog::Current().Add("first", &first);
        AssetCatalog::Current().Add("second", &second);
        pictures.avatars = {"first", "second"};
        // "missing" is not in the catalog, so its load finds no sprite.
        pictures.boosterIcons = {"second", "missing"};
    }

    const Sprite first{}, second{};
    GameAssetRef pictures;
    std::vector<const Sprite*> received;
    AssetLoad::Callback receive = [this](const AssetLoad& load) {
        received.push_back(GameAssetRef::SpriteOf(load));
    };
};

TEST_F(GameAssetRefTest, RequestsShareALoadAndAreAnsweredAtOnceWhenItIsDone) {
    pictures.GetAvatarIcon(1, receive);
    pictures.GetAvatarIcon(1, receive);
    EXPECT_TRUE(received.empty());
    Frames();
    pictures.GetAvatarIcon(1, receive);
    EXPECT_THAT(received, ElementsAre(&second, &second, &second));
}

TEST_F(GameAssetRefTest, ABadIndexGivesTheFirstOfItsOwnListAndAMissingPictureNone) {
    pictures.GetAvatarIcon(7, receive);
    pictures.GetBoosterIcon(-1, receive);
    pictures.GetBoosterIcon(1, receive);
    pictures.GetHintIcon(0, receive);
    Frames();
    // Each bad index falls back to the first of its own list: avatar 7 to "first", booster -1 to
    // "second".
    EXPECT_THAT(received, ElementsAre(&first, &second, nullptr));
    EXPECT_EQ(log.Count("====[AssetRef|a7]=====Index 7 is out of bound 2. Reset to default!"), 1);
}

TEST_F(GameAssetRefTest, ReleaseDropsWhatHasLoadedAndKeepsWhatIsLoading) {
    pictures.GetAvatarIcon(0, receive);
    Frames();
    pictures.GetAvatarIcon(1, receive);
    pictures.GetAvatarIcon(0, [&](const AssetLoad& load) {
        // Avatar 0 is loaded, so this runs inside the request, and Release takes the load away
        // from its own callback. Avatar 1 is still loading and is answered later all the same.
        pictures.Release();
        EXPECT_FALSE(load.IsValid());
    });
    pictures.GetAvatarIcon(0, receive);
    EXPECT_THAT(received, ElementsAre(&first));
    Frames();
    EXPECT_THAT(received, ElementsAre(&first, &second, &first));
}

}  // namespace
