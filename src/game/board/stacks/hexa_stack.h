#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"
#include "game/board/chain/under_way.h"
#include "game/board/stacks/hexa_tile.h"

class HexaBaseTile;

/// A column of tiles, offered in the tray or standing on a cell. Its *top run* is the unbroken run of tiles
/// of the top colour.
class HexaStack : public Component {
public:
    /// The length from which a top run is cleared.
    static constexpr int TILE_REQUIRED_COUNT = 10;
    static constexpr float TILE_HEIGHT = 0.2f;
    /// Milliseconds between two tiles of a transfer.
    static constexpr int BETWEEN_TILE_DELAY = 70;
    /// Milliseconds of a cleared tile's shrink.
    static constexpr int TILE_REMOVE_DELAY = 150;

    /// Raised with the cell on which a run has been cleared or a stack removed.
    static Event<HexaBaseTile*>& onHexaStackClear();

    /// Adds a tile for each letter that names a colour, from the bottom up.
    HexaStack& Init(std::string_view colorString);
    void ChangeBase(HexaBaseTile& baseTile);
    /// Null while the stack is offered.
    HexaBaseTile* CurrentBase() const { return _thisBaseTile.Get(); }
    bool IsFreshSpawned() const { return !_thisBaseTile; }

    /// From the bottom up.
    const std::vector<Handle<HexaTile>>& Tiles() const { return _hexaTiles; }
    HexaTileColor GetTopColor() const;
    int TopRunLength() const;
    /// The top run, from the top down.
    std::vector<Handle<HexaTile>> GetTilesOfTopColor() const;
    /// Each colour once, from the bottom up.
    std::vector<HexaTileColor> GetColorsInStack() const;
    std::string GetColorString() const;
    /// The height of the top tile, at least one step.
    float StackHeight() const;

    /// Whether a clear or a removal is under way.
    bool IsRemoving() const { return _removal.IsHeld(); }
    /// Whether the removal under way takes the whole stack.
    bool IsDoomed() const { return _isDoomed; }
    /// Whether tiles are still landing on it, or leaving it for good.
    bool IsMoving() const;
    bool IsMovable() const;
    bool IsBreakable() const { return !IsFreshSpawned() && IsMovable(); }

    void AddTileToStack(HexaTile& tile);
    void RemoveTileFromStack(HexaTile& tile);

    /// Clears a top run that is long enough and has nowhere to flow, and otherwise lets the stack flow.
    /// Returns the seconds that the clear takes.
    float CheckRemoveAllSameTile(Action onFinishChecking = nullptr);
    /// All tiles fly off and score.
    void RemoveAllTilesAndGainScore();
    /// Takes the stack out of play until RemoveAllTiles takes it away.
    void Doom();
    /// Removes the stack at once; its tiles score nothing.
    void RemoveAllTiles();
    void ForceRemove();
    void PlayMatchVFX();

    /// Raised with the new height.
    Event<float> onStackHeightChange;

    /// The pick volume, which grows with the stack.
    Handle<SceneObject> meshCollider;
    /// For a scene without a pool.
    ObjectTemplate hexaTilePref;

private:
    HexaTile& MakeTile();
    void NoteHeightChange();
    void BeginRemoval();
    void EndRemoval();
    TweenHandle SendOff(const std::vector<Handle<HexaTile>>& tiles);
    void FinishClear(const Action& onFinishChecking);

    std::vector<Handle<HexaTile>> _hexaTiles;
    Handle<HexaBaseTile> _thisBaseTile;
    UnderWay _removal;
    bool _isDoomed = false;
};
