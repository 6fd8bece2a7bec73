#pragma once

#include "game/flow/level/base_level.h"

namespace Base {

/// Something that a level ticks, until it is marked as deleted.
class LevelItem : public Component {
public:
    virtual void SetLevel(Level& /*owner*/) {}
    virtual void BeginLevel() {}
    virtual void UpdateLevel(float /*dt*/) {}
    virtual void EndLevel() {}

    bool IsDeleted() const { return isDeleted; }
    void Deleted() { isDeleted = true; }

protected:
    bool isDeleted = false;
};

/// An item that knows its level, of class T, and can end it.
template <class T>
class LevelItemGeneric : public LevelItem {
public:
    void SetLevel(Level& owner) override { level = dynamic_cast<T*>(&owner); }

    void SetWin() {
        if (level) level->SetWin();
    }
    void SetLose() {
        if (level) level->SetLose();
    }

protected:
    Handle<T> level;
};

}  // namespace Base
