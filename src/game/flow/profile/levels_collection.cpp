/*
 * Reads one level's catalogue entry from JSON, field by field through ReadField.
 */
#include "game/flow/profile/levels_collection.h"

#include "engine/core/json.h"

void from_json(const nlohmann::json& in, LevelData& level) {
    ReadField(in, "BoardName", level.BoardName);
    ReadField(in, "Difficulty", level.Difficulty);
}
