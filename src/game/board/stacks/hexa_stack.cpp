/*
 * Builds a column of tiles from colour letters, keeps its height known to the pick volume and
 * listeners, and takes tiles off when they clear. A settled stack is either handed to its cell to
 * flow or has its top run shrunk away; afterwards it flows again or, if empty, is destroyed. While
 * _removal is held the stack counts as moving and not movable, and further clears are refused.
 */
#include "game/board/stacks/hexa_stack.h"

#include <algorithm>
#include <utility>

#include "engine/animation/particle_system.h"
#include "game/board/cells/hexa_base_tile.h"
#include "game/board/stacks/object_pool.h"

namespace {

struct StackEvents {
    Event<HexaBaseTile*> onHexaStackClear;
};

}  // namespace

Event<HexaBaseTile*>& HexaStack::onHexaStackClear() {
    return PerRun<StackEvents>().onHexaStackClear;
}

HexaStack& HexaStack::Init(std::string_view colorString) {
    for (const char letter : colorString) {
        const HexaTileColor color = ColorOfLetter(letter);
        if (color == HexaTileColor::N) continue;
        HexaTile& tile = MakeTile();
        tile.Object().SetParent(&Object());
        // The size before adding gives the position, so the third tile lies at 2 × 0.2 = 0.4.
        // Letters without a colour are skipped and leave no gap.
        tile.Object().SetLocalPosition({0, static_cast<float>(_hexaTiles.size()) * TILE_HEIGHT, 0});
        tile.Init(color);
        _hexaTiles.emplace_back(tile);
    }
    NoteHeightChange();
    return *this;
}

HexaTile& HexaStack::MakeTile() {
    if (ObjectPool* pool = ObjectPool::Instance()) return pool->GetTile();
    return *Instantiate(hexaTilePref, &Object()).Get<HexaTile>();
}

void HexaStack::ChangeBase(HexaBaseTile& baseTile) {
    _thisBaseTile = baseTile;
    // A tween still running on the stack would pull it away from the cell centre set below.
    TweenHandle::KillAll(&Object());
    Object().SetParent(&baseTile.Object());
    Object().SetLocalPosition(Vec3(0));
    Object().SetLocalRotation(NO_ROTATION);
}

HexaTileColor HexaStack::GetTopColor() const {
    return _hexaTiles.empty() ? HexaTileColor::N : _hexaTiles.back()->color;
}

// From the bottom up, red, red, blue, blue, blue gives 3. An empty stack gives 0, as the search
// ends where it begins.
int HexaStack::TopRunLength() const {
    const auto below = std::find_if(_hexaTiles.rbegin(), _hexaTiles.rend(),
                                    [top = GetTopColor()](const auto& tile) { return tile->color != top; });
    return static_cast<int>(below - _hexaTiles.rbegin());
}

std::vector<Handle<HexaTile>> HexaStack::GetTilesOfTopColor() const {
    return {_hexaTiles.rbegin(), _hexaTiles.rbegin() + TopRunLength()};
}

std::vector<HexaTileColor> HexaStack::GetColorsInStack() const {
    std::vector<HexaTileColor> colors;
    for (const auto& tile : _hexaTiles) AddDistinct(colors, tile->color);
    return colors;
}

std::string HexaStack::GetColorString() const {
    std::string letters;
    for (const auto& tile : _hexaTiles) letters += LetterOf(tile->color);
    return letters;
}

// Five tiles give 4 × 0.2 = 0.8, while none, one or two give 0.2. Converting the size to float
// first keeps an empty stack from wrapping below zero.
float HexaStack::StackHeight() const {
    return std::max(static_cast<float>(_hexaTiles.size()) - 1, 1.0f) * TILE_HEIGHT;
}

bool HexaStack::IsMoving() const {
    return IsRemoving() || std::any_of(_hexaTiles.begin(), _hexaTiles.end(),
                                       [](const auto& tile) { return tile->IsJumping(); });
}

bool HexaStack::IsMovable() const {
    return !IsRemoving() && (!_thisBaseTile || _thisBaseTile->IsActive());
}

void HexaStack::AddTileToStack(HexaTile& tile) {
    tile.Object().SetParent(&Object(), true);
    // Added before the jump, because StackHeight must already count the tile: landing on two
    // others, it aims at 0.4.
    _hexaTiles.emplace_back(tile);
    tile.Jump(StackHeight());
    NoteHeightChange();
}

void HexaStack::RemoveTileFromStack(HexaTile& tile) {
    std::erase(_hexaTiles, Handle(tile));
    NoteHeightChange();
}

void HexaStack::NoteHeightChange() {
    if (meshCollider) meshCollider->SetLocalScale({2, 2 * std::max<size_t>(_hexaTiles.size(), 1), 2});
    onStackHeightChange.Raise(StackHeight());
}

// A run of 9 flows, and so does one of 10 or more while its cell can still move it; otherwise the
// run clears. When the stack flows, the callback runs at once. It does not run when the stack is
// empty, already removing or without a cell, so a caller that waits for it must rule these out.
float HexaStack::CheckRemoveAllSameTile(Action onFinishChecking) {
    if (_hexaTiles.empty() || IsRemoving() || !_thisBaseTile) return 0;
    const int run = TopRunLength();
    if (run < TILE_REQUIRED_COUNT || _thisBaseTile->CanMoveStack()) {
        _thisBaseTile->CheckAndMoveTiles(false);
        if (onFinishChecking) onFinishChecking();
        return 0;
    }

    BeginRemoval();
    const TweenHandle shrink = SendOff({_hexaTiles.end() - run, _hexaTiles.end()});
    // The run leaves the list while it is still shrinking, so height and top colour already
    // describe what remains. SendOff was given its own copy of the handles.
    _hexaTiles.erase(_hexaTiles.end() - run, _hexaTiles.end());
    NoteHeightChange();
    return shrink.OnComplete([this, onFinishChecking] { FinishClear(onFinishChecking); }).Duration();
}

void HexaStack::FinishClear(const Action& onFinishChecking) {
    if (_hexaTiles.empty()) {
        // The callback goes first because ForceRemove destroys this stack, and no member may be
        // used after that.
        if (onFinishChecking) onFinishChecking();
        return ForceRemove();
    }
    // The hold has to end before the cell is asked to move tiles, since a stack under removal is
    // not movable.
    EndRemoval();
    _thisBaseTile->CheckAndMoveTiles(false);
    onHexaStackClear().Raise(_thisBaseTile.Get());
}

// Unlike a cleared run, the tiles stay listed until the shrink ends. IsDoomed tells others
// meanwhile that nothing of the stack will remain.
void HexaStack::RemoveAllTilesAndGainScore() {
    if (_hexaTiles.empty() || IsRemoving()) return;
    Doom();
    SendOff(_hexaTiles).OnComplete([this] {
        _hexaTiles.clear();
        ForceRemove();
    });
}

// The tiles shrink together for 0.15 seconds, after a delay of a third of that, 0.05 seconds.
TweenHandle HexaStack::SendOff(const std::vector<Handle<HexaTile>>& tiles) {
    constexpr float SECONDS = TILE_REMOVE_DELAY / 1000.0f;
    const TweenHandle sequence = TweenHandle::Sequence(this).SetDelay(SECONDS / 3);
    for (const auto& tile : tiles) sequence.Join(tile->RemoveTween(SECONDS));
    PlayMatchVFX();
    return sequence;
}

void HexaStack::Doom() {
    BeginRemoval();
    _isDoomed = true;
}

void HexaStack::RemoveAllTiles() {
    // The list is emptied before the first tile is returned, so the loop runs over its own copy
    // whatever happens to the member.
    for (const auto& tile : std::exchange(_hexaTiles, {})) tile->ReturnTile();
    ForceRemove();
}

void HexaStack::ForceRemove() {
    EndRemoval();
    // The cell is fetched before the stack is destroyed, as members are gone afterwards. Listeners
    // are told once the stack no longer exists; an offered stack has no cell and raises nothing.
    HexaBaseTile* cell = _thisBaseTile.Get();
    Object().DestroyImmediate();
    if (cell) onHexaStackClear().Raise(cell);
}

void HexaStack::BeginRemoval() {
    // A hold that already exists is kept, so dooming a stack in the middle of a clear does not
    // begin a second one.
    if (!IsRemoving()) _removal = UnderWay::Begin(UnderWay::Kind::Clear, *this, _thisBaseTile.Get());
}

void HexaStack::EndRemoval() {
    _removal.End();
}

void HexaStack::PlayMatchVFX() {
    ObjectPool* pool = ObjectPool::Instance();
    if (!pool || !_thisBaseTile) return;
    ParticleSystem& effect = pool->GetVFXMatch();
    effect.Object().SetPosition(_thisBaseTile->Object().Position());
    effect.Play();
}
