/*
 * Turns one line of text into one action on the harness and one line of JSON. Execute() hands the
 * line to Parse(), which picks the command by its first word, reads its arguments and returns a
 * closure; Execute() then checks that no words are left and runs it. The closures of `state` and
 * `events` leave their result in the `answer` that Execute() owns. An exception on the way becomes
 * an answer with "ok" false.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "game/board/level/level_defects.h"
#include "hosts/headless/driver/driver.h"
#include "hosts/headless/driver/words.h"
#include "services/local/app/local_analytics.h"

using nlohmann::json;

namespace {

// The braces read x before y. The bound also refuses `inf` and `nan`, which fail the range check
// of Number().
Vec2 ReadPosition(Words& words) {
    constexpr float FARTHEST = 1e6f;
    return {words.Number(-FARTHEST, FARTHEST), words.Number(-FARTHEST, FARTHEST)};
}

std::string ReadStack(Words& words) {
    const std::string_view word = words.Next();
    // A missing word throws, so an empty stack needs a sign of its own.
    if (word == "-") return "";
    if (word.size() > MAX_STACK_LETTERS) throw DriveError("a stack has at most {} tiles", MAX_STACK_LETTERS);
    return std::string(word);
}

/// `names` are in the order of the enumeration.
template <class Enum>
Enum ReadChoice(Words& words, std::initializer_list<std::string_view> names) {
    const std::string_view word = words.Next();
    const auto* name = std::find(names.begin(), names.end(), word);
    if (name == names.end()) throw DriveError("{} is not one of {}", word, fmt::join(names, ", "));
    // The place in the list becomes the value: `fail` in ok, fail, hang gives 1.
    return static_cast<Enum>(name - names.begin());
}

json EventsOf(Harness& harness) {
    json events = json::array();
    for (const AnalyticsEvent& event : harness.TakeEvents()) events.push_back(json::parse(ToJsonLine(event)));
    return {{"events", std::move(events)}};
}

/// Reads a command, and gives what it does. Reading comes first so that a faulty line does nothing.
Action Parse(Words& words, Harness& harness, json& answer) {
    const std::string_view command = words.Next();
    if (command == "wait") {
        // The limit of 1e10 ms makes 6e8 frames at 60 a second, which fits the int that Wait()
        // casts to.
        return [&, milliseconds = std::llround(words.Number(0.0, 1e10))] { harness.Wait(milliseconds); };
    }
    if (command == "settle") return [&] { harness.Settle(); };
    if (command == "press") return [&, at = ReadPosition(words)] { harness.Press(at); };
    if (command == "move") return [&, at = ReadPosition(words)] { harness.Move(at); };
    if (command == "release") return [&] { harness.Release(); };
    if (command == "tap") return [&, name = words.Rest()] { harness.Tap(name); };
    if (command == "drop") {
        // Read in a statement of its own so that the slot comes before the cell: `drop 1 3 -2` is
        // slot 1, cell (3, -2).
        const int slot = words.Number(0, 2);
        return
            [&, slot, cell = Vec2Int{words.Number<int>(), words.Number<int>()}] { harness.Drop(slot, cell); };
    }
    if (command == "tray") {
        return [&, stacks = std::vector{ReadStack(words), ReadStack(words), ReadStack(words)}] {
            harness.SetTray(stacks);
        };
    }
    // Spaces within the text are kept. The view points into the line, which must live until the
    // command has run.
    if (command == "type") return [&, text = words.Rest()] { harness.Type(text); };
    if (command == "back") return [&] { harness.Back(); };
    if (command == "pause") return [&] { harness.Pause(); };
    if (command == "resume") return [&] { harness.Resume(); };
    if (command == "skip") return [&, seconds = words.Number(0.0, 1e10)] { harness.Skip(seconds); };
    if (command == "service") {
        const auto id =
            ReadChoice<ServiceId>(words, {"ads", "store", "database", "signin", "remote", "network"});
        const auto mode = ReadChoice<ServiceMode>(words, {"ok", "fail", "hang"});
        return [&, id, mode] { harness.switches.SetMode(id, mode); };
    }
    if (command == "state") return [&] { answer = harness.State(); };
    if (command == "events") return [&] { answer = EventsOf(harness); };
    if (command == "screenshot") return [&, file = words.Rest()] { harness.TakeScreenshot().SavePng(file); };
    if (command == "quit") return [&] { harness.Quit(); };
    if (command == "kill") return [&] { harness.Kill(); };
    throw DriveError("there is no command {}", command);
}

}  // namespace

std::string Driver::Execute(Harness& harness, std::string_view line) {
    // Words splits at spaces and tabs alone, so the `\r` of a CRLF ending would stick to the last
    // word and spoil a number.
    if (line.ends_with('\r')) line.remove_suffix(1);
    json answer = json::object();
    try {
        Words words(line);
        const Action command = Parse(words, harness, answer);
        // Checked before the command runs, so that `press 10 20 30` fails without pressing.
        words.ExpectEnd();
        command();
    } catch (const std::exception& error) {
        // What a command did before it threw stays done: a `settle` that gives up has run its 3600
        // frames.
        return fmt::format(R"({{"ok":false,"error":{}}})", DumpJson(error.what()));
    }
    // Written by hand so that "ok" comes first.
    return fmt::format(R"({{"ok":true{}{})", answer.empty() ? "" : ",", DumpJson(answer).substr(1));
}
