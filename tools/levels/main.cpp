/*
 * Finds the command named by the first word in a table and runs it with the remaining words as its
 * Arguments. The exit status is 0 when the command finds no fault, 1 when it does or when an
 * exception ends it, and 2 when no command matched.
 */
#include <cstdio>
#include <exception>
#include <string_view>

#include <fmt/core.h>

#include "levels/commands/commands.h"

namespace {

// The texts are only printed in the usage; `arguments` checks nothing, which is left to the
// Arguments class.
struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view purpose;
    bool (*run)(const Arguments&);
};

// A new command needs an entry here to be reachable, and the usage lists them in this order.
constexpr Command COMMANDS[] = {
    {"show", "LEVELS", "prints each level as a drawing", Show},
    {"save", "LEVEL --file FILE", "writes a drawing to the level's file, centred", SaveTileBases},
    {"convert", "LEVELS", "centres each level and writes it again", ConvertToScriptable},
    {"clear", "LEVEL", "empties the level's file", ClearSavedMapData},
    {"bounds", "LEVEL", "shows the origin and the centre of the board", ShowBounds},
    {"check", "LEVELS", "lists the flaws that show without playing", Check},
    {"play", "LEVEL [--seed N]", "plays once, and prints the board after every drop", Play},
    {"report", "LEVELS [--seeds N]", "prints win rates and drops, and what misses the targets", Report},
    {"rate", "[--seeds N]", "reports on all, and stores the difficulties and the curve", Rate},
    {"record", "LEVELS", "finds a new winning seed where the recorded one fails", Record},
    {"sheet", "LEVELS --file FILE", "draws the starting boards on one PNG", Sheet},
};

void PrintUsage() {
    fmt::print(stderr, "Usage: cellvane-levels COMMAND ...\n\n");
    for (const Command& command : COMMANDS)
        fmt::print(stderr, "  {:<8} {:<19} {}\n", command.name, command.arguments, command.purpose);
    fmt::print(stderr, "\n{}", Arguments::HELP);
}

}  // namespace

int main(int argc, char** argv) try {
    for (const Command& command : COMMANDS) {
        // The test of argc comes first because argv[1] is null when no command is given. The words
        // are views into argv, which outlives the command.
        if (argc > 1 && command.name == argv[1])
            return command.run(Arguments(SOURCE_DIR, {argv + 2, argv + argc})) ? 0 : 1;
    }
    PrintUsage();
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "cellvane-levels: {}\n", error.what());
    return 1;
}
