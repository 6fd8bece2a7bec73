#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/task.h"
#include "engine/core/weak.h"

/// Links the player's progress to an account, switches the game to the progress that an account holds, and
/// goes back to the install's own progress at a log-out. Nothing on the device changes until all that is
/// needed has been read, and the progress that is being left has been stored. The flows belong to the run,
/// and cover the screen with the loading view while they last.
///
/// The account's side moves by one table, Next(), one flow at a time: a flow may take a step only where the
/// table has one, so a flow asked for while another runs does nothing, and a flow that has been given up
/// changes nothing when its answer comes late. Whichever way the device and a record meet, the rule of
/// Settlement decides between them.
namespace AccountLinking {

enum class Provider { Facebook, Google };

enum class State {
    /// Nothing is mirrored: nobody is logged in, or the log-in has not been taken up.
    NotLinked,
    /// A start takes up the log-in that was kept.
    Resuming,
    /// A log-in is reading the link and the record, and storing what they settle to.
    Linking,
    /// The progress that is left is being stored, before the device takes another record.
    Switching,
    /// The progress is settled with the record of the account, and every change goes to it.
    Mirroring,
    /// A log-out is storing the progress, and going back to the install's own.
    Leaving,
    /// The same for a log-in that was kept but not taken up, which nothing mirrors, and the start that
    /// finishes
    /// a log-out that was under way.
    SigningOut,
};

enum class Event {
    LogInAsked,
    LogOutAsked,
    /// The game has started again, after a quit or a kill.
    Started,
    /// The same, with a log-out under way.
    StartedLeaving,
    /// The link leads to the progress on this device, or there is none yet.
    LinkRead,
    /// The link leads to other progress.
    LinkReadElsewhere,
    RecordRead,
    Stored,
    /// The database or the provider refused, or a step found that the flow cannot go on.
    Failed,
    /// What a start waits for has not come in time.
    Hung,
};

inline constexpr State ALL_STATES[] = {State::NotLinked, State::Resuming, State::Linking,   State::Switching,
                                       State::Mirroring, State::Leaving,  State::SigningOut};
inline constexpr Event ALL_EVENTS[] = {
    Event::LogInAsked,        Event::LogOutAsked, Event::Started, Event::StartedLeaving, Event::LinkRead,
    Event::LinkReadElsewhere, Event::RecordRead,  Event::Stored,  Event::Failed,         Event::Hung};

/// The table: the state that the event leads to, or nothing where the event is refused.
std::optional<State> Next(State state, Event event);
std::string_view NameOf(State state);
std::string_view NameOf(Event event);
State CurrentState();

/// Is told, at the end of a flow, whether the game now runs on other progress.
using Done = std::function<void(bool switched)>;

bool IsLoggedIn(Provider provider);
/// A log-in that cannot be carried through is undone, so that the player can try again. `onRefused` runs
/// first when the provider gives no account at all. Before a log-in takes other progress, the install's own
/// progress is kept on the device.
void LogIn(Provider provider, Action onRefused, Done done);
/// Stores what waits and goes back to the install's own progress, as it was when a log-in took other
/// progress. One whose progress, or the device's mark that it is under way, cannot be stored never begins;
/// one that has begun is finished by the next start, if a kill cuts it short.
void LogOut(Provider provider, Done done);
/// At a start: finishes a log-out that was under way, or takes up the log-in that the provider has kept,
/// when the device and the record settle and the mirroring goes on. A log-in whose link was never finished,
/// or that leads elsewhere, is undone. What is not done within `timeOut` seconds is given up, unchanged,
/// until the next start.
Task<> Resume(double timeOut);

}  // namespace AccountLinking
