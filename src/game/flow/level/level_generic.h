#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/world.h"
#include "game/flow/level/base_level.h"

namespace Base {

/// A level that keeps and ticks a list of items of class C.
template <class C>
class LevelGeneric : public Level {
public:
    void SetWin() override {
        LogLevelFinish();
        Level::SetWin();
    }

    void BeginLevel() override {
        LogLevelStart();
        _startTime = World::Current().TimeSinceSceneLoad();
        if (!autoAddItems) return;
        for (C* item : Object().template GetAllInChildren<C>()) AddItem(*item);
    }

    /// Updates the live items. A deleted one with a live one behind it gives that its place, is ended and is
    /// destroyed; those at the end of the list are only dropped.
    void UpdateLevel(float dt) override {
        Level::UpdateLevel(dt);
        const size_t count = _items.size();
        size_t end = count;
        for (size_t i = 0; i < end; ++i) {
            if (IsLive(i)) {
                _items[i]->UpdateLevel(dt);
                continue;
            }
            do --end;
            while (end > i && !IsLive(end));
            if (end == i) break;
            std::swap(_items[i], _items[end]);
            _items[i]->UpdateLevel(dt);
            if (C* deleted = _items[end].Get()) {
                deleted->EndLevel();
                deleted->Object().Destroy();
            }
        }
        _items.erase(_items.begin() + end, _items.begin() + count);
    }

    virtual void LogLevelStart() {}
    virtual void LogLevelFinish() {}

    /// Begins the item, and adds it unless the level has it already.
    void AddItem(C& item) {
        if (std::find(_items.begin(), _items.end(), Handle<C>(item)) == _items.end()) {
            _items.emplace_back(item);
            item.SetLevel(*this);
        }
        item.BeginLevel();
    }

    /// Whole seconds since the level began.
    int GetDuration() const { return static_cast<int>(World::Current().TimeSinceSceneLoad() - _startTime); }
    void SetLevelNumber(int number) { levelNumber = number; }

    /// Whether beginning the level gathers the items on its object and below it.
    bool autoAddItems = true;

protected:
    int levelNumber = 0;

private:
    bool IsLive(size_t index) const { return _items[index] && !_items[index]->IsDeleted(); }

    std::vector<Handle<C>> _items;
    double _startTime = 0;
};

}  // namespace Base
