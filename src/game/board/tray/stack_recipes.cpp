/*
 * Builds the colour strings of offered stacks, one letter for each tile in runs of one colour.
 * RandomStack draws a tile budget, takes a palette from ChoosePalette and spends the budget on
 * runs. RecalculateRandomness sets the limits on runs and colours that later calls use.
 * ChoosePalette counts its calls, and now and then offers colours that match the board instead of
 * the full set.
 */
#include "game/board/tray/stack_recipes.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/board/level/hexa_map_loader.h"
#include "game/board/play/attempt_counters.h"
#include "game/flow/game_master.h"

namespace {

constexpr int MIN_STACK_SIZE = 1;
constexpr int MAX_STACK_SIZE = 6;
constexpr int MIN_COLOR_PER_STACK = 1;
constexpr int MAX_COLOR_PER_STACK = 3;
/// Up to this level, colours are added as stacks are offered.
constexpr int LOW_LEVEL_CAP = 5;
constexpr int STARTING_COLOR_RANGE = 5;
constexpr int COUNT_UNTIL_HELP = 6;
constexpr int MINIMUM_EMPTY_BASE_TO_HELP = 4;
constexpr int MAX_HELP_COUNT = 1;
constexpr int LOSSES_FOR_TALLER_STACKS = 3;

}  // namespace

void StackRecipes::RecalculateRandomness(float playerScorePercent) {
    // The range leaves out its upper end, so this draws 1 or 2, and a stack may have two or three
    // runs.
    _stackColorsCount = playerScorePercent >= RandomColorTypeMilestone
                            ? Random::Game().Range(MIN_COLOR_PER_STACK, MAX_COLOR_PER_STACK)
                            : MIN_COLOR_PER_STACK;
    const GameMaster* master = GameMaster::Instance();
    if (master && master->DisplayLevel() > LOW_LEVEL_CAP) {
        _colorRange = playerScorePercent >= ExtraColorMilestone ? TILE_COLOR_COUNT : STARTING_COLOR_RANGE;
    } else {
        // Whole-number division makes steps of five stacks: 0 to 4 offered give a range of 3, 5 to
        // 9 give 4, and 10 or more give 5.
        _colorRange = std::min(AttemptCounters::SpawnCount.Get() / 5, 2) + 3;
    }
}

std::string StackRecipes::RandomStack() {
    int budget = GetRandomTileCount(MIN_STACK_SIZE, MAX_STACK_SIZE);
    std::vector<HexaTileColor> palette = ChoosePalette();
    std::string text;
    for (int runs = 0; budget >= 1 && runs <= _stackColorsCount; ++runs) {
        const HexaTileColor color = GetRandomUsableColor(palette);
        const std::string run = GetRandomColorString(budget, color, false);
        text += run;
        // A used colour leaves the palette, so that the next run does not simply lengthen this
        // one.
        std::erase(palette, color);
        budget -= static_cast<int>(run.size());
    }
    // Decided after the normal draw, because ChoosePalette moves on the count whose parity
    // alternates the two strings.
    if (AutoStack) return _randomCount % 2 == 0 ? "RRBB" : "BBRR";
    return text;
}

std::vector<HexaTileColor> StackRecipes::ChoosePalette() {
    const int emptyCells = static_cast<int>(HexaMapLoader::GetEmptyBaseTiles().size());
    // The more losses, the sooner help comes: with none it needs 3 empty cells or fewer, with two
    // losses 5 or fewer.
    if (_helpCount > 0 && emptyCells - MINIMUM_EMPTY_BASE_TO_HELP < AttemptCounters::LostCount.Get()) {
        --_helpCount;
        std::vector<HexaTileColor> colors = HexaMapLoader::GetListMatchableColors();
        if (colors.size() >= MAX_COLOR_PER_STACK) colors.erase(colors.begin());
        return colors;
    }

    // Starting from zero, six plain palettes are counted, and the seventh call arms one assisted
    // palette and resets the count. While that help waits unused, the count runs on, so new help
    // can be armed by the first plain call after it is spent.
    if (_randomCount < COUNT_UNTIL_HELP || _helpCount > 0) {
        ++_randomCount;
    } else {
        _helpCount = MAX_HELP_COUNT;
        _randomCount = 0;
    }
    std::vector<HexaTileColor> colors;
    for (const char letter : TILE_LETTERS) colors.push_back(ColorOfLetter(letter));
    return colors;
}

std::string StackRecipes::StackOf(const std::vector<HexaTileColor>& colors) {
    std::string text;
    for (const HexaTileColor color : colors) {
        const int budget = MAX_STACK_SIZE - static_cast<int>(text.size());
        if (budget >= 1) text += GetRandomColorString(budget, color, false);
    }
    return text;
}

std::string StackRecipes::GetRandomColorString(int maxCount, HexaTileColor hexaColor, bool forceMax) {
    const int extra = forceMax ? maxCount : Random::Game().Range(1, maxCount);
    return extra < 0 || hexaColor == HexaTileColor::N ? "" : std::string(extra + 1, LetterOf(hexaColor));
}

HexaTileColor StackRecipes::GetRandomUsableColor(std::vector<HexaTileColor>& colorList) const {
    std::erase_if(colorList, [&](HexaTileColor color) {
        return color == HexaTileColor::N || static_cast<int>(color) > _colorRange;
    });
    // The filter above changes the caller's list. When it leaves nothing, the board's trending
    // colours are used, and these are not held to the colour range.
    const std::vector<HexaTileColor> choice =
        colorList.empty() ? HexaMapLoader::GetTrendingColors() : colorList;
    return choice[Random::Game().Range(0, static_cast<int>(choice.size()))];
}

int StackRecipes::GetRandomTileCount(int min, int max) {
    return Random::Game().Range(min, max) +
           (AttemptCounters::LostCount.Get() >= LOSSES_FOR_TALLER_STACKS ? 1 : 0);
}
