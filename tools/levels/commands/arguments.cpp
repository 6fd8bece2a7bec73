/*
 * Turns the words after a command's name into level numbers and options. The constructor walks the
 * words once: one that begins with "--" takes the next word as its value through SetOption, and
 * anything else is a number or a range for the level list. Level, Levels and File check what a
 * command needs only when it asks, so a missing --file matters only to a command that calls File.
 */
#include "levels/commands/arguments.h"

#include <charconv>
#include <numeric>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace {

int ParseNumber(std::string_view text) {
    constexpr int LARGEST = 1'000'000;
    int number = 0;
    const char* end = text.data() + text.size();
    // Comparing with the end rejects trailing text such as "12x". Empty text and a number too
    // large for an int leave `number` at 0, which the lower bound rejects.
    if (std::from_chars(text.data(), end, number).ptr != end || number < 1 || number > LARGEST)
        throw std::invalid_argument(fmt::format("\"{}\" is not a number from 1 to {}", text, LARGEST));
    return number;
}

/// One number alone stands for both.
Vec2Int ParsePair(std::string_view text, char separator) {
    // Without a separator `at` is npos, so the first substr takes the whole text and "7" gives (7,
    // 7), while "11-20" gives (11, 20).
    const size_t at = text.find(separator);
    return {ParseNumber(text.substr(0, at)), ParseNumber(at == text.npos ? text : text.substr(at + 1))};
}

}  // namespace

Arguments::Arguments(std::filesystem::path checkoutRoot, const std::vector<std::string_view>& words)
    : checkout(std::move(checkoutRoot)), folder(checkout / "data") {
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word.starts_with("--")) {
            // Moves on to the value, so that the loop does not read it as a level.
            if (++i == words.size()) throw std::invalid_argument(fmt::format("{} needs a value", word));
            SetOption(word, words[i]);
            continue;
        }
        const Vec2Int range = ParsePair(word, '-');
        if (range.x > range.y) throw std::invalid_argument(fmt::format("{} runs backwards", word));
        // Order and repeats are kept: "3 1-3" gives 3, 1, 2, 3.
        for (int level = range.x; level <= range.y; ++level) _levels.push_back(level);
    }
}

int Arguments::Level() const {
    if (_levels.size() != 1) throw std::invalid_argument("this command takes one level");
    return _levels.front();
}

std::vector<int> Arguments::Levels() const {
    if (!_levels.empty()) return _levels;
    std::vector<int> all(folder.Count());
    if (all.empty()) throw std::invalid_argument(fmt::format("{} holds no levels", folder.Path().string()));
    std::iota(all.begin(), all.end(), 1);
    return all;
}

const std::filesystem::path& Arguments::File() const {
    if (_file.empty()) throw std::invalid_argument("this command needs --file");
    return _file;
}

void Arguments::SetOption(std::string_view name, std::string_view value) {
    if (name == "--data") {
        folder = LevelFolder(value);
    } else if (name == "--file") {
        _file = value;
    } else if (name == "--seed") {
        seed = ParseNumber(value);
    } else if (name == "--seeds") {
        seeds = ParseNumber(value);
    } else if (name == "--jobs") {
        jobs = ParseNumber(value);
    } else if (name == "--size") {
        screenSize = ParsePair(value, 'x');
    } else {
        throw std::invalid_argument(fmt::format("there is no option {}", name));
    }
}
