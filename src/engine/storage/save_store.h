#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/event.h"
#include "engine/core/weak.h"

/// What keeps the player's progress: JSON records by key on the device's storage, and one rule for all of
/// them.
///
/// Whatever changes the player's lasting state (the profile, the lives, the board, the grants, and every
/// preference) is staged here, and at the end of that frame all that is due is committed in one batch,
/// whole or not at all: the storage always holds a state that the game was in, and what the player was
/// shown is on it by the end of the frame that showed it. A holder that keeps its record in memory and
/// changes it often stages it only when a commit is about to write (Hold).
///
/// A commit that fails keeps all of it due. The game goes on, tells the player that progress cannot be
/// saved, and tries again every second; the first write that succeeds carries everything shown meanwhile.
/// The save moments commit at once: the start, a won level, the new player's grant, and leaving, which is
/// focus lost, then a pause, then perhaps a quit, and commits once all of them have been heard, so that the
/// board that a lost focus records goes with the rest.
///
/// What must be told to others exactly once, such as a purchase to analytics, waits in the same batch
/// (Outbox): it is told once that batch is stored and lasting, marked as told by a later one, and told at the
/// next start if the process died in between.
namespace SaveStore {

/// The moments at which the game commits at once, whatever the frame has still to do.
enum class SaveMoment {
    Start,
    WonLevel,
    NewPlayerGrant,
    /// Before another account's progress takes the player's place, or a record is given the device's.
    AccountSwitch,
    /// Focus lost, then a pause, then perhaps a quit. The store itself commits at it.
    Leave,
};

/// Hands the stored record to `read` and answers true. A record that does not parse, or at which `read`
/// throws, is set aside under another key and counts as absent.
bool Load(std::string_view key, const std::function<void(const nlohmann::json&)>& read);

template <class Record>
std::optional<Record> Load(std::string_view key) {
    std::optional<Record> record;
    Load(key, [&](const auto& json) { record = json.template get<Record>(); });
    return record;
}

/// Keeps a copy of the record as it is stored now under another key, which the next commit writes, so that
/// nothing can replace the record before it is kept, and tells the player that a part of it could not be
/// read. For a reader that takes what it can of a record, and goes on without a member that it cannot read.
void KeepAsFound(std::string_view key);

/// Replaces the record, to be written by the next commit: at the latest at the end of this frame. The one
/// way to put anything on the storage.
void Stage(std::string_view key, const nlohmann::json& record);

/// Keeps a holder of lasting state asked, before each commit that writes, to `stage` what it has changed.
/// `isDue` says whether it has a change that calls for a write of its own; one that has only a count that
/// changes by the second (Preferences::SetTally) goes with the next write.
Subscription Hold(std::function<bool()> isDue, Action stage);

/// Writes all that is due now, and answers whether nothing is due any more. A won level and leaving are quiet
/// moments, at which the storage also settles (KeyValueStore::Settle).
bool Commit(SaveMoment moment);

/// Runs `action` once all that is due now, and whatever the holders have still to stage, is on the storage:
/// after the next commit that succeeds, once the store has it lasting (KeyValueStore::WhenLasting). For what
/// must follow the saving, such as telling others of it.
void WhenSaved(Action action);

/// While one lives, what is announced (Announce) waits in the batch that stores what the announcing code
/// changed, so that a change which the process loses, and which therefore comes again, is told only once.
class Outbox {
public:
    Outbox();
    ~Outbox();
    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;
};

/// Inside an Outbox, stages `message` to be told by the teller of `kind` and answers true. Otherwise, and
/// while a teller tells, answers false: the caller tells at once.
bool Announce(std::string_view kind, const nlohmann::json& message);

/// Tells, in their order, the messages of `kind` that are stored: those that wait from an earlier run at the
/// end of this frame, and each later one once its batch is stored.
Subscription Tell(std::string kind, std::function<void(const nlohmann::json&)> tell);

/// False from a write that failed until the next one succeeds.
bool CanSave();
/// Raised with CanSave() when it changes.
Event<bool>& onCanSaveChanged();

/// How long a failed commit waits for the next try, in real seconds.
inline constexpr double RETRY_SECONDS = 1;

}  // namespace SaveStore
