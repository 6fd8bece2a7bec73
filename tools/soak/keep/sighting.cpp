/*
 * Copies what the game's live objects hold into plain values that can be compared and sent as
 * JSON. Read() takes the player's level, coins, boosters, lives and clocks in one go, and
 * ReadBoard() sums up the level in play. Covers() tells whether a later sighting has lost anything
 * against an earlier one, and the two JSON functions must agree on the same six keys.
 */
#include "soak/keep/sighting.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "game/board/level/landed_board.h"
#include "game/board/play/hexa_game_manager.h"
#include "game/flow/game.h"
#include "game/flow/game_master.h"
#include "game/flow/lives/heart_system.h"
#include "hosts/headless/game_state.h"

std::optional<Sighting> Sighting::Read() {
    GameMaster* master = GameMaster::Instance();
    if (!master) return std::nullopt;
    // The same values as the driver's state.
    Sighting seen;
    const UserProfile& profile = master->GetUserProfile();
    seen.held[0] = master->DisplayLevel();
    seen.held[1] = profile.InGameCurrency();
    // Slots 2 to 4 of `held` take the boosters. The cap of 3 keeps a longer list inside the five
    // entries; a shorter one leaves zeros.
    for (size_t kind = 0; kind < std::min<size_t>(profile.Boosters().size(), 3); ++kind)
        seen.held[2 + kind] = profile.Boosters()[kind].amount;
    const HeartSystem* hearts = HeartSystem::Instance();
    // Start-up loads the hearts just before it sets the game going.
    const Game* game = World::Current().Find<Game>();
    // Until then `hearts` stays -1, which Covers() takes as nothing to judge yet.
    if (hearts && game && game->GetState() != Game::State::NONE) {
        seen.hearts = hearts->CurrentHeart();
        seen.infiniteSeconds = hearts->InfDuration();
        seen.nextHeart = hearts->IsFullHeart() ? 0 : hearts->RemainTime();
    }
    seen.utc = Time::UtcSeconds();
    if (!Runtime::Current().IsPaused()) seen.real = Time::RealSeconds();
    return seen;
}

bool Sighting::Covers(const Sighting& other, double seconds) const {
    // If 100 infinite seconds were shown 30 seconds ago, 30 + 2 may be gone: 68 left still covers
    // them, 67 does not. A negative `seconds` counts as 0.
    const double countedDown = std::max(0.0, seconds) + COUNTDOWN_SLACK;
    // Compared entry by entry, so a gain in coins does not make up for a lost hammer.
    return std::ranges::equal(held, other.held, std::greater_equal()) &&
           (hearts < 0 || hearts >= other.hearts) &&
           (hearts < 0 || infiniteSeconds + countedDown >= other.infiniteSeconds);
}

std::optional<std::string> ReadBoard() {
    const HexaGameManager* manager = HexaGameManager::Instance();
    const std::optional<BoardProbe::Board> probed = BoardProbe::Look();
    if (!manager || !manager->LevelData() || !probed) return std::nullopt;
    // A save may come between two steps of a chain, which move tiles and score them but change neither sum.
    LevelDataProgress board;
    board.maxScore = manager->TileScore();
    RecordLandedBoard(board, *manager->LevelData());
    // With 30 scored and stacks of 4 and 6 on the board this gives 40, and still 40 once the 6 are
    // scored.
    int tiles = board.maxScore;
    for (const HexaBaseData& cell : board.mapData) tiles += static_cast<int>(cell.TS.size());
    return DumpJson(
        {{"level", GameMaster::Instance()->DisplayLevel()}, {"tiles", tiles}, {"tray", probed->tray}});
}

void to_json(nlohmann::json& out, const Sighting& seen) {
    out = {{"held", seen.held},           {"hearts", seen.hearts}, {"infiniteSeconds", seen.infiniteSeconds},
           {"nextHeart", seen.nextHeart}, {"utc", seen.utc},       {"real", seen.real}};
}

void from_json(const nlohmann::json& in, Sighting& seen) {
    // at() throws on a missing key, so an incomplete sighting is not filled up with defaults.
    in.at("held").get_to(seen.held);
    in.at("hearts").get_to(seen.hearts);
    in.at("infiniteSeconds").get_to(seen.infiniteSeconds);
    in.at("nextHeart").get_to(seen.nextHeart);
    in.at("utc").get_to(seen.utc);
    in.at("real").get_to(seen.real);
}
