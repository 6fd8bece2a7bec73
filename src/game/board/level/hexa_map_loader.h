#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/world.h"
#include "game/board/cells/hexa_tile_color.h"
#include "game/board/level/hexa_level_data.h"

class HexaBaseTile;

/// Turns the player's level, or their unfinished board of it, into cells, and answers the questions about the
/// board as a whole. Its object carries the HexGrid. Lists are in the order of the level file.
class HexaMapLoader : public Component {
public:
    using Cells = std::vector<HexaBaseTile*>;

    /// The number of the file that the player's level is played from. The looped levels leave out the first
    /// five.
    static int CalculateLevel();
    int LevelNumb() const { return CalculateLevel(); }

    /// Replaces the board; the cells come on the next frame. A file that cannot be played gives the grid's
    /// painted cells, and a saved board that cannot is dropped.
    Task<> SpawnTileBases();
    /// Lets the cells of a board that waits for its first stacks grow into place, from the middle outwards.
    static void EaseIn(Action onDone);
    /// Destroys the cells, and ends their chain, their flights and a build that is under way.
    static void CleanTiles();
    /// The level as it was built: its goals always come from the file. Absent before the first build.
    const std::optional<HexaLevelData>& CurrentLevelData() const { return _currentLevelData; }
    /// Whether the last build took its cells from the profile's saved board.
    bool IsRestored() const { return _isRestored; }
    /// Stores the board in the profile as it will be once all that is under way has landed.
    void SaveCurrentFieldState(int tileScore, int woodScore, int iceScore) const;

    /// The height of the level's tallest starting stack, and room for its goals.
    static float HighestHeight();
    /// The box around the plates and the world's origin.
    static Bounds GetBounds();

    static Cells GetListBases();
    static std::vector<Vec2Int> GetListBasePosition();
    static HexaBaseTile* GetBaseTile(Vec2Int coordinate);
    static HexaBaseTile* GetBaseTileAtWorldPos(Vec3 position);
    static Cells GetAdjancedTiles(Vec2Int coordinate);
    static Cells GetEmptyBaseTiles();
    /// The active cells that are empty or whose stack can move.
    static Cells GetMovableBases();
    /// Whether anything has begun that has yet to have its effect: a clear, a flight or a hammer blow.
    static bool IsAnythingUnderWay();
    static void RemoveAllStacks();

    /// What each empty cell needs most, each colour once.
    static std::vector<HexaTileColor> GetListMostNeededColors();
    /// The colours around the first stackless cell that borders the most, in reverse neighbour order.
    static std::vector<HexaTileColor> GetListMatchableColors();
    /// The colours that the board shows, the most frequent first; R and B when it shows none.
    static std::vector<HexaTileColor> GetTrendingColors();

    /// Indexed by HexaBaseType.
    std::array<ObjectTemplate, 5> hexaBasePrefs;
    /// The tile goal of the painted board.
    int paintedBoardGoal = 60;

private:
    static constexpr float EXTRA_TOP_VALUE = 0.5f;

    /// Nothing, and a line in the log, for a file that cannot be played.
    std::optional<HexaLevelData> ReadLevel() const;
    HexaLevelData PaintedLevel() const;
    static void CalculateHighestHeight(const HexaLevelData& level);
    const LevelDataProgress* FindSavedBoard() const;
    /// A cell of the record's kind in the record's place, which has yet to be given the record.
    HexaBaseTile& CreateCell(const HexaBaseData& record);
    void SetValuesUsingData(HexaLevelData level);

    std::optional<HexaLevelData> _currentLevelData;
    int _builtLevelNumb = 0;
    bool _isRestored = false;
};
