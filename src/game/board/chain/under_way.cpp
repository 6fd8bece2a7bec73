/*
 * Keeps a per-run list of weak entries while each token owns its own entry, so dropping a token
 * ends what it stands for without a call to the list.
 */
#include "game/board/chain/under_way.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "game/board/cells/hexa_base_tile.h"

std::vector<std::weak_ptr<UnderWay::Entry>>& UnderWay::Ledger() {
    return PerRun<Book>().entries;
}

UnderWay UnderWay::Begin(Kind kind, const Tracked& holder, const HexaBaseTile* cell) {
    std::vector<std::weak_ptr<Entry>>& entries = Ledger();
    // Expired entries are swept only here; the readers lock each one and skip those that are gone.
    std::erase_if(entries, [](const std::weak_ptr<Entry>& entry) { return entry.expired(); });
    UnderWay token;
    token._entry = std::make_shared<Entry>(Entry{kind, &holder, cell != nullptr, cell});
    entries.push_back(token._entry);
    return token;
}

bool UnderWay::Any() {
    return std::any_of(Ledger().begin(), Ledger().end(), [](const std::weak_ptr<Entry>& held) {
        const std::shared_ptr<Entry> entry = held.lock();
        return entry && entry->IsLive();
    });
}

int UnderWay::Count(Kind kind) {
    return Count(kind, [](const HexaBaseTile*) { return true; });
}
