#pragma once

#include <string>
#include <vector>

#include "game/board/cells/hexa_tile_color.h"

/// Decides the colour strings of offered stacks. They get more colours as the level goes on, and now and then
/// one is made to fit a crowded board.
class StackRecipes {
public:
    /// Sets how many runs and colours stacks may have, by the share of the goals that is reached.
    void RecalculateRandomness(float playerScorePercent);

    std::string RandomStack();
    /// A run of each colour in turn, while the largest budget lasts.
    static std::string StackOf(const std::vector<HexaTileColor>& colors);

    /// A run of 2 to `maxCount` letters, or with `forceMax` of `maxCount` + 1.
    static std::string GetRandomColorString(int maxCount, HexaTileColor hexaColor, bool forceMax);
    /// Drops the colours beyond the range from the list, and picks one of the rest or else one of the
    /// board's.
    HexaTileColor GetRandomUsableColor(std::vector<HexaTileColor>& colorList) const;
    /// A number in [min, max), and one more for a player who keeps losing.
    static int GetRandomTileCount(int min, int max);

    /// For developers: every stack is RRBB or BBRR.
    bool AutoStack = false;
    /// The share of the goals from which all colours are offered.
    float ExtraColorMilestone = 0.3f;
    /// The share of the goals from which a stack may have a third run.
    float RandomColorTypeMilestone = 0.5f;

private:
    std::vector<HexaTileColor> ChoosePalette();

    /// The runs allowed beyond the first.
    int _stackColorsCount = 0;
    /// The highest colour that a random run may have.
    int _colorRange = 5;
    /// Assisted stacks that are still allowed.
    int _helpCount = 0;
    /// Plain stacks since the assistance was last armed.
    int _randomCount = 0;
};
