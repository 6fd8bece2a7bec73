/*
 * Gathers changes from subscribed holders into one batch and writes it at the end of a frame, in
 * covered frames and on leaving. A commit raises onCollect, writes the batch, notes whether that
 * worked, and only then hands the waiting actions to the store. The functions of LastingState
 * share one PendingWrites per run.
 */
#include "engine/storage/lasting_state.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/storage/pending_writes.h"

PendingWrites::PendingWrites() {
    Runtime& runtime = Runtime::Current();
    _moments.push_back(runtime.On(FramePhase::Save).Subscribe([this] { CommitAtTheEndOfFrame(); }));
    // A frame under an ad is a frame too: a reward or a retry does not wait for the ad to close.
    _moments.push_back(runtime.onCoveredFrame.Subscribe([this](double) { CommitAtTheEndOfFrame(); }));
    _moments.push_back(runtime.onLeft.Subscribe([this] { Commit(); }));
}

void PendingWrites::CommitAtTheEndOfFrame() {
    if (!canSave && Time::RealSeconds() < retryAt) return;
    Commit(false);
}

bool PendingWrites::Commit(bool writes) {
    // The first round asks only for changes that call for a write. If the batch then holds
    // something, a second round with true collects the rest, such as tallies, to go along with it.
    onCollect.Raise(writes);
    if (!writes && !batch.empty()) onCollect.Raise(true);
    const bool written = batch.empty() || Use<KeyValueStore>().Write(batch);
    if (written) {
        batch.clear();
    } else {
        // The batch is kept, so a failure at second 10 is tried again from second 11, with what
        // was staged since.
        retryAt = Time::RealSeconds() + LastingState::RETRY_SECONDS;
    }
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
        for (Action& action : std::exchange(whenSaved, {}))
            Use<KeyValueStore>().WhenLasting(std::move(action));
    }
    return written;
}

Subscription LastingState::Hold(std::function<void(bool writes)> stage) {
    return PerRun<PendingWrites>().onCollect.Subscribe(std::move(stage));
}

void LastingState::WhenSaved(Action action) {
    PerRun<PendingWrites>().whenSaved.push_back(std::move(action));
}

bool LastingState::CanSave() {
    return PerRun<PendingWrites>().canSave;
}

Event<bool>& LastingState::onCanSaveChanged() {
    return PerRun<PendingWrites>().onCanSaveChanged;
}
