#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"

class HexaBaseTile;

/// What has begun on the board and has yet to have its effect. Each thing under way is a token that its
/// holder keeps, and it ends with `End`, with the token, or with the holder. So the board is at rest exactly
/// when no token is held, and a new kind of thing that takes time is a new `Kind`, and nothing more.
class UnderWay {
public:
    enum class Kind {
        /// A clear or removal of a stack, which the locks beside its cell have yet to hear of.
        Clear,
        /// A hammer blow on its way down to a cell's lock.
        Blow,
        /// A cleared tile on its way to the goal, where it scores.
        Flight,
    };

    /// Holds nothing.
    UnderWay() = default;
    UnderWay(UnderWay&&) noexcept = default;
    UnderWay& operator=(UnderWay&&) noexcept = default;
    UnderWay(const UnderWay&) = delete;
    UnderWay& operator=(const UnderWay&) = delete;
    ~UnderWay() = default;

    /// Begins one of `kind` that `holder` carries out, on `cell` when it has one. One on a cell ends with the
    /// cell too.
    static UnderWay Begin(Kind kind, const Tracked& holder, const HexaBaseTile* cell = nullptr);
    void End() { _entry.reset(); }
    bool IsHeld() const { return _entry != nullptr; }

    /// Whether anything at all is under way.
    static bool Any();
    /// How many of `kind` are under way.
    static int Count(Kind kind);
    /// How many of `kind` are under way on `cell`.
    static int CountOn(Kind kind, const HexaBaseTile& cell) {
        return Count(kind, [&cell](const HexaBaseTile* on) { return on == &cell; });
    }
    /// How many of `kind` are under way on cells for which `where(cell)` holds.
    template <class Where>
    static int Count(Kind kind, Where where) {
        int count = 0;
        for (const std::weak_ptr<Entry>& held : Ledger()) {
            const std::shared_ptr<Entry> entry = held.lock();
            if (entry && entry->kind == kind && entry->IsLive() && where(entry->cell.Get())) ++count;
        }
        return count;
    }

private:
    struct Entry {
        bool IsLive() const { return holder && (!onCell || cell); }

        Kind kind;
        Handle<const Tracked> holder;
        bool onCell;
        Handle<const HexaBaseTile> cell;
    };

    struct Book {
        std::vector<std::weak_ptr<Entry>> entries;
    };

    static std::vector<std::weak_ptr<Entry>>& Ledger();

    std::shared_ptr<Entry> _entry;
};
