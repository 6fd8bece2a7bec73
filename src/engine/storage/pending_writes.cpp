/*
 * Carries staged records and announcements to the store and tells the announcements once they are
 * stored. A commit lets the holders stage, writes the batch, marks the messages that went with it
 * when the store reports them lasting, tells those that have a teller, and writes their removal. A
 * message thus leaves the storage only after its telling, and one left by an earlier run is loaded
 * at the start. The SaveStore functions below act on the run's one PendingWrites.
 */
#include "engine/storage/pending_writes.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/storage/save_store.h"

namespace {

constexpr std::string_view OUTBOX_PREFIX = "outbox.";

template <class Entry>
void Prune(std::vector<std::shared_ptr<Entry>>& entries) {
    std::erase_if(entries, [](const auto& entry) { return !entry->isOpen; });
}

}  // namespace

PendingWrites::PendingWrites() {
    LoadOutbox();
    Runtime& runtime = Runtime::Current();
    _moments.push_back(runtime.On(FramePhase::Save).Subscribe([this] { CommitAtTheEndOfFrame(); }));
    // A frame under an ad is a frame too: a reward or a retry does not wait for the ad to close.
    _moments.push_back(runtime.onCoveredFrame.Subscribe([this](double) { CommitAtTheEndOfFrame(); }));
    _moments.push_back(runtime.onLeft.Subscribe([] { SaveStore::Commit(SaveStore::SaveMoment::Leave); }));
}

void PendingWrites::LoadOutbox() {
    const KeyValueStore::Entries stored = Use<KeyValueStore>().ReadRange(OUTBOX_PREFIX);
    // The highest key comes first, and the oldest message is told first.
    for (auto entry = stored.rbegin(); entry != stored.rend(); ++entry) {
        const auto& [key, text] = *entry;
        try {
            const nlohmann::json record = ParseJson(text);
            outbox.push_back({key, record.at("kind").get<std::string>(), record.at("message"), true});
        } catch (const std::exception& error) {
            Log::Error("[Storage] The announcement {} cannot be read and is dropped: {}", key, error.what());
            // The removal goes with the next write, so the message is not met again at the next
            // start.
            batch[key] = std::nullopt;
        }
        // Numbering goes on after the highest stored key, dropped ones included:
        // outbox.000000000041 makes the next message 42, so that no new key collides with a stored
        // one. A suffix without digits leaves `last` at 0.
        const std::string_view number = std::string_view(key).substr(OUTBOX_PREFIX.size());
        uint64_t last = 0;
        std::from_chars(number.data(), number.data() + number.size(), last);
        _nextMessage = std::max(_nextMessage, last + 1);
    }
}

void PendingWrites::CommitAtTheEndOfFrame() {
    if (!canSave && Time::RealSeconds() < retryAt) return;
    Commit(false);
}

bool PendingWrites::IsDue() const {
    return !batch.empty() || std::any_of(holders.begin(), holders.end(), [](const auto& holder) {
        return holder->isOpen && holder->isDue();
    });
}

bool PendingWrites::Commit(bool always) {
    if (always || IsDue()) {
        Prune(holders);
        // Staging may add holders and so move the vector's items. The index and the size read anew
        // allow for that, and the copied pointer keeps the holder alive while it stages.
        for (size_t i = 0; i < holders.size(); ++i) {
            // A holder may stop holding while another stages.
            if (const std::shared_ptr<Holder> holder = holders[i]; holder->isOpen) holder->stage();
        }
    }
    bool written = batch.empty() || Use<KeyValueStore>().Write(batch);
    if (written) {
        batch.clear();
        // What was not stored yet went with the batch, and is told once the store has it lasting.
        std::vector<std::string> sent;
        for (const Message& message : outbox) {
            if (!message.isStored) sent.push_back(message.key);
        }
        if (!sent.empty()) {
            std::sort(sent.begin(), sent.end());
            // The answer may come at once or in a later frame. The noted keys keep newer,
            // unwritten messages from being marked, and the weak pointer stops an answer that
            // comes after this object is gone.
            Use<KeyValueStore>().WhenLasting([this, alive = std::weak_ptr(_alive), sent = std::move(sent)] {
                if (alive.expired()) return;
                for (Message& message : outbox) {
                    if (std::binary_search(sent.begin(), sent.end(), message.key)) message.isStored = true;
                }
            });
        }
        // Messages are told in this commit if the store answered at once, otherwise in a later
        // one. If their removal cannot be written, the batch is due again and the whole commit
        // counts as failed.
        written = TellStored();
    }
    if (!written) retryAt = Time::RealSeconds() + SaveStore::RETRY_SECONDS;
    if (written != canSave) {
        canSave = written;
        if (written) {
            Log::Warning("[Storage] Writing works again");
        } else {
            Log::Error("[Storage] Writing failed; {} records stay due and are tried again", batch.size());
        }
        onCanSaveChanged.Raise(written);
    }
    if (written && !whenSaved.empty()) {
        // The list is emptied first, so an action that calls WhenSaved waits for the next commit
        // instead of changing the list under this loop.
        for (Action& action : std::exchange(whenSaved, {}))
            Use<KeyValueStore>().WhenLasting(std::move(action));
    }
    return written;
}

void PendingWrites::Announce(std::string_view kind, const nlohmann::json& message) {
    // The padding to twelve digits makes the order of the keys the order of the numbers, which
    // LoadOutbox relies on: 9 sorts before 10.
    std::string key = fmt::format("{}{:012}", OUTBOX_PREFIX, _nextMessage++);
    batch[key] = DumpJson({{"kind", kind}, {"message", message}});
    outbox.push_back({std::move(key), std::string(kind), message, false});
}

bool PendingWrites::TellStored() {
    if (outbox.empty()) return true;
    Prune(tellers);
    const auto tellerOf = [this](const Message& message) {
        const auto teller = std::find_if(tellers.begin(), tellers.end(),
                                         [&](const auto& entry) { return entry->kind == message.kind; });
        return teller == tellers.end() ? nullptr : *teller;
    };
    std::vector<std::pair<std::shared_ptr<Teller>, Message>> due;
    // One pass, in which what stays moves up once, however long the outbox.
    std::vector<Message> waiting = TakeIf(outbox, [&](Message& message) {
        std::shared_ptr<Teller> teller = message.isStored ? tellerOf(message) : nullptr;
        if (teller) due.emplace_back(std::move(teller), std::move(message));
        return teller != nullptr;
    });
    // Due messages have left the outbox before the first is told, so a commit made by a teller
    // cannot tell them again.
    outbox = std::move(waiting);
    if (due.empty()) return true;
    KeyValueStore::Batch told;
    isTelling = true;
    for (auto& [teller, message] : due) {
        // A teller may stop telling while another tells.
        if (!teller->isOpen) {
            outbox.push_back(std::move(message));
            continue;
        }
        teller->tell(message.message);
        told[message.key] = std::nullopt;
    }
    isTelling = false;
    // Should this fail, a kill before the next write that works tells them again.
    if (told.empty() || Use<KeyValueStore>().Write(told)) return true;
    // The removals stay due and go with the next write that works.
    batch.merge(told);
    return false;
}

Subscription SaveStore::Hold(std::function<bool()> isDue, Action stage) {
    auto holder = std::make_shared<PendingWrites::Holder>();
    holder->isDue = std::move(isDue);
    holder->stage = std::move(stage);
    PerRun<PendingWrites>().holders.push_back(holder);
    return Subscription(holder);
}

bool SaveStore::Commit(SaveMoment moment) {
    // Passing true stages tallies too, and unlike the end of a frame this does not wait for the
    // retry time.
    const bool written = PerRun<PendingWrites>().Commit(true);
    if (written && (moment == SaveMoment::WonLevel || moment == SaveMoment::Leave))
        Use<KeyValueStore>().Settle();
    return written;
}

void SaveStore::WhenSaved(Action action) {
    PerRun<PendingWrites>().whenSaved.push_back(std::move(action));
}

SaveStore::Outbox::Outbox() {
    // A count, so that scopes can nest: with two open, closing one leaves 1 and Announce still
    // stages.
    ++PerRun<PendingWrites>().outboxes;
}

SaveStore::Outbox::~Outbox() {
    --PerRun<PendingWrites>().outboxes;
}

bool SaveStore::Announce(std::string_view kind, const nlohmann::json& message) {
    PendingWrites& pending = PerRun<PendingWrites>();
    if (pending.outboxes == 0 || pending.isTelling) return false;
    pending.Announce(kind, message);
    return true;
}

Subscription SaveStore::Tell(std::string kind, std::function<void(const nlohmann::json&)> tell) {
    auto teller = std::make_shared<PendingWrites::Teller>();
    teller->kind = std::move(kind);
    teller->tell = std::move(tell);
    PerRun<PendingWrites>().tellers.push_back(teller);
    return Subscription(teller);
}

bool SaveStore::CanSave() {
    return PerRun<PendingWrites>().canSave;
}

Event<bool>& SaveStore::onCanSaveChanged() {
    return PerRun<PendingWrites>().onCanSaveChanged;
}
