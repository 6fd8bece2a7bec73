/*
 * Gathers one snapshot of the running game from the canvas, the game's singletons and the board,
 * and turns it into JSON. Read() starts with what is in sight and fills in the rest where its
 * source exists; to_json() writes the result out under fixed keys.
 */
#include "hosts/headless/game_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/json.h"
#include "engine/scene/world.h"
#include "game/flow/game.h"
#include "game/flow/game_master.h"
#include "game/flow/lives/heart_system.h"
#include "services/local/test_overlay.h"

using nlohmann::json;

namespace {

// The enumeration starts at -1, so NONE is at index 0. A state beyond the names makes at() throw.
const char* NameOf(Game::State state) {
    constexpr std::array NAMES{"NONE", "PRELOAD", "HOME", "LOAD_LEVEL", "RUNNING", "END_LEVEL", "RESULT"};
    return NAMES.at(static_cast<int>(state) + 1);
}

json ToJson(const Rect& rect) {
    // Rounding the corners, not the size, keeps touching boxes touching: 10.4 to 20.6 gives corner
    // 10 and size 21 - 10 = 11, though the width is 10.2.
    const Vec2Int corner = glm::round(rect.min);
    const Vec2Int size = Vec2Int(glm::round(rect.max)) - corner;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

GameState GameState::Read() {
    // Fills the Sight base; the other fields keep their defaults until set below.
    GameState seen{CanvasProbe::Look()};
    const Game* game = World::Current().Find<Game>();
    seen.state = NameOf(game ? game->GetState() : Game::State::NONE);
    // Without a master, as before the game has made one, level, coins and boosters stay 0.
    if (GameMaster* master = GameMaster::Instance()) {
        const UserProfile& profile = master->GetUserProfile();
        seen.level = master->DisplayLevel();
        seen.coins = profile.InGameCurrency();
        // Bounded by both sizes, so a profile with fewer or more kinds than the array is not read
        // or written past its end.
        for (size_t kind = 0; kind < std::min(profile.Boosters().size(), seen.boosters.size()); ++kind)
            seen.boosters[kind] = profile.Boosters()[kind].amount;
    }
    if (const HeartSystem* hearts = HeartSystem::Instance()) seen.hearts = hearts->CurrentHeart();
    seen.overlay = TestOverlay::Current().ShownKind();
    seen.board = BoardProbe::Look();
    return seen;
}

bool GameState::HasControl(std::string_view name) const {
    return std::any_of(controls.begin(), controls.end(),
                       [name](const CanvasProbe::Control& control) { return control.name == name; });
}

void to_json(json& out, const GameState& state) {
    out = {{"state", state.state},   {"level", state.level},       {"coins", state.coins},
           {"hearts", state.hearts}, {"boosters", state.boosters}, {"views", state.views},
           {"popups", state.popups}, {"overlay", state.overlay},   {"controls", json::array()},
           {"labels", state.labels}, {"texts", json::array()},     {"board", state.board}};
    // Rectangles go through ToJson() for whole pixels, and the order from back to front is kept.
    for (const CanvasProbe::Control& control : state.controls)
        out["controls"].push_back({{"name", control.name}, {"rect", ToJson(control.rect)}});
    for (const CanvasProbe::Text& text : state.texts)
        out["texts"].push_back({{"text", text.text}, {"rect", ToJson(text.rect)}});
}
