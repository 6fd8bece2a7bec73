#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/world.h"
#include "game/board/cells/hexa_tile_color.h"
#include "game/board/level/hexa_level_data.h"

class HexaStack;
class MeshRenderer;
class WorldLabel;
struct Material;

/// A cell of the board: a plate, perhaps a stack, and its neighbours. Every rule of play is a question put to
/// a cell. It *shows* a colour when it is active and has that colour on top.
class HexaBaseTile : public Component {
public:
    /// Whether cells show their count of like tiles while a stack hovers beside them.
    static bool& showTopTileCount();
    /// The pause after each transfer of a chain, in seconds.
    static float& TileChainDelay();

    /// For a cell of a level file.
    virtual void Init(const HexaBaseData& newData) { SetData(newData); }
    /// For a cell of a saved board.
    virtual void Reload(const HexaBaseData& oldData) { Init(oldData); }
    /// For a cell of the painted board, which has no record in any file.
    virtual void InitByMapper(const HexaBaseData& newData) { Init(newData); }
    void SetData(const HexaBaseData& newData);
    /// The record, brought up to date. An opened lock is a NORMAL cell.
    const HexaBaseData& GetCurrentState();

    /// An inactive cell takes no part in play.
    virtual bool IsActive() const { return true; }
    /// Whether the hammer may strike it.
    virtual bool IsBreakable() const { return IsActive(); }
    virtual void UnlockTileBase() {}
    /// Hears of a clear on `destroyedBaseTile`, or with null of a hammer blow on this cell.
    virtual void CheckAndUnlockBase(HexaBaseTile* /*destroyedBaseTile*/) {}
    /// The record as it will be once all that is under way has had its effect, when the tile score will
    /// then be `landedTileScore`. A lock that will have opened by then is a NORMAL cell.
    virtual HexaBaseData LandedState(int /*landedTileScore*/) { return GetCurrentState(); }
    /// The goal that opening this cell counts towards, if any.
    virtual std::optional<HexaBaseType> Goal() const { return std::nullopt; }

    /// The stack, or null. A stack that has lost its last tile disappears when it is next asked for.
    HexaStack* Stack() const;
    bool HasTileStack() const { return Stack() != nullptr; }
    bool HasTileStackAndActive() const { return HasTileStack() && IsActive(); }
    /// Whether a stack can be dropped here.
    bool IsFree() const { return !HasTileStack() && IsActive(); }
    /// Moves a stack onto this cell, from the tray or from another cell.
    void ChangeStack(HexaStack& target);
    void RemoveStack();

    bool IsNeighbour(const HexaBaseTile* other) const;
    /// The colour that the cell shows, or N.
    HexaTileColor GetTopColor() const;
    /// The colour just below the top run, or N.
    HexaTileColor GetNextColor() const;
    int GetColorsCount() const;
    /// Also true of two inactive cells with stacks, which both show N.
    bool SameColorAs(const HexaBaseTile& dest) const;
    bool IsCompatibleStack(const HexaBaseTile& target) const;
    /// Whether a neighbour shows what this cell shows.
    bool CanMoveStack() const;
    bool IsMatchable() const { return IsActive() && CanMoveStack(); }
    bool NextToStack() const;
    bool CanDropAndMatchWith(HexaTileColor color) const;
    /// The neighbours that show `color`, which for N is this cell's own. With `includeReleasable`, also those
    /// that are about to show this cell's colour or to be cleared.
    std::vector<HexaBaseTile*> AdjancedSameColorBases(HexaTileColor color = HexaTileColor::N,
                                                      bool includeReleasable = false) const;
    /// How many colours of this stack, at any depth, some neighbour shows.
    int GetMatchingColorCount() const;
    bool NeedRelease() const { return GetMatchingColorCount() > 1; }
    /// Whether this cell can pour off its top run and will then show `comparedColor`.
    bool IsNextColorMatch(HexaTileColor comparedColor) const;
    /// Whether a neighbour is about to uncover the colour that this cell shows.
    bool NeedToWaitForRelease() const;
    bool CanBeReleasedToMatchWithColor(HexaTileColor color) const;
    /// The tiles that would lie here if every like neighbour poured its top run onto this cell.
    int GetTotalSameColorTiles() const;
    /// The colours that the neighbours show, each once, in their order.
    std::vector<HexaTileColor> GetListMatchableColors() const;
    /// The colour of the first neighbour with the most like tiles around it, or N.
    HexaTileColor GetMostNeededColor() const;
    /// The first like neighbour that has no other like neighbour, else the first, else null.
    HexaBaseTile* GetMatchableBase() const;

    /// Posts a chain step from this cell, if its stack can move.
    void CheckAndMoveTiles(bool isContinued);
    /// Pours the top run onto `dest`, and ends when it has landed. Moves nothing while either stack is busy.
    Task<> MoveTo(Handle<HexaBaseTile> dest);

    /// Hears, in every frame of a drag, which cell is under the carried stack.
    void CheckShowTopCount(HexaBaseTile* target);
    void CanvasHeightUpdate(float height);
    void ShakeAdjancedBases();
    void ShakeBase();
    void SetBaseMaterial(std::shared_ptr<Material> material);
    void SetRendererLayer(RenderLayer layer);
    bool IsVisible() const;

    void Awake() override;

    Handle<MeshRenderer> baseRenderer;
    Handle<WorldLabel> tilePos;
    /// Carries the label above the stack.
    Handle<SceneObject> canvasTrans;
    ObjectTemplate hexaStackPref;

    HexaBaseData data;
    /// The row below from the left, the left and the right cell, the row above from the left. Wherever a rule
    /// takes "the first neighbour", it means this order.
    std::vector<Handle<HexaBaseTile>> adjancedTiles;

protected:
    void SetLabel(std::string text);
    /// Fades a closed cell's plate into an open one.
    void Dissolve();

private:
    static constexpr float DELAY_CHECK_COUNT = 0.5f;

    int TopRunLength() const;

    mutable Handle<HexaStack> _hexaStack;
    float _delayCount = 0;
};
