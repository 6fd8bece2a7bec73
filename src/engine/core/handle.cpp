#include "engine/core/handle.h"

#include <deque>
#include <utility>

namespace {

struct SlotTable {
    std::deque<Tracked::Slot> slots;
    Tracked::Slot* firstFree = nullptr;
};

// Shared by all runs of the process, so that a handle kept past its run still reads as empty.
SlotTable& Slots() {
    static SlotTable table;
    return table;
}

}  // namespace

Tracked::Tracked() {
    SlotTable& table = Slots();
    _slot = table.firstFree ? std::exchange(table.firstFree, table.firstFree->nextFree)
                            : &table.slots.emplace_back();
}

void Tracked::Invalidate() {
    if (!_slot) return;
    ++_slot->generation;
    _slot->nextFree = std::exchange(Slots().firstFree, _slot);
    _slot = nullptr;
}
