/*
 * Sets up a harness from command line options, read from left to right, before a run begins. Most
 * values go straight into the harness's fields, where a later option overrides an earlier one; the
 * two storage folders are opened after the last option has been read.
 */
#include <algorithm>
#include <filesystem>
#include <optional>

#include "hosts/headless/driver/driver.h"
#include "hosts/headless/driver/words.h"

namespace {

std::string FileText(const std::string& file) {
    std::optional<std::string> text = ReadFile(file);
    if (!text) throw DriveError("cannot read {}", file);
    return *text;
}

// Takes a copy, because it edits the text and Words keeps a view of it. `540x1170` becomes `540
// 1170`, and a third number is refused by ExpectEnd().
Vec2Int ParseSize(std::string text) {
    constexpr int LARGEST = 8192;
    std::replace(text.begin(), text.end(), 'x', ' ');
    Words words(text);
    const Vec2Int size{words.Number(1, LARGEST), words.Number(1, LARGEST)};
    words.ExpectEnd();
    return size;
}

}  // namespace

void Driver::Configure(Harness& harness, std::span<const std::string> options) {
    std::string home;
    std::string online;
    for (auto next = options.begin(); next != options.end();) {
        const std::string& option = *next++;
        // Moves the loop's own iterator on, so a value is not read again as an option.
        const auto value = [&] {
            if (next == options.end()) throw DriveError("{} needs a value", option);
            return *next++;
        };
        if (option == "--home") {
            home = value();
        } else if (option == "--online") {
            online = value();
        } else if (option == "--data") {
            const std::string folder = value();
            if (!std::filesystem::is_directory(folder)) throw DriveError("{} is not a folder", folder);
            harness.data = EditableDataFolder({folder, ShippedData()});
        } else if (option == "--profile") {
            harness.profile = FileText(value());
        } else if (option == "--remote") {
            harness.remote = FileText(value());
        } else if (option == "--seed") {
            const std::string seed = value();
            // A negative seed wraps round to unsigned: -1 becomes 2^64 - 1. Reading the others as
            // unsigned admits the upper half of the range.
            harness.seed =
                seed.starts_with('-') ? Words(seed).Number<int64_t>() : Words(seed).Number<uint64_t>();
        } else if (option == "--now") {
            harness.clock.utcAtStart = Words(value()).Number(-1e12, 1e12);
        } else if (option == "--size") {
            harness.screenSize = ParseSize(value());
        } else if (option == "--notch") {
            harness.notch = true;
        } else {
            throw DriveError("there is no option {}", option);
        }
    }
    // With `--home` alone the online records share its folder; with `--online` alone the device's
    // storage stays in memory.
    if (online.empty()) online = home;
    if (!home.empty()) harness.UseHomeFolder(home);
    if (!online.empty()) harness.UseOnlineFolder(online);
}
