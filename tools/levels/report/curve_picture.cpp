/*
 * Builds an SVG text with two charts over a common level axis. DrawCurve opens the svg element,
 * lets a Picture append axes, curve, bars and legend to one string, and closes the element last.
 * The order of the calls is also the order of painting, so later elements lie over earlier ones.
 */
#include "levels/report/curve_picture.h"

#include <array>
#include <iterator>
#include <string_view>

#include <fmt/format.h>

namespace {

constexpr int WIDTH = 960, HEIGHT = 500;
constexpr float LEFT = 44, RIGHT = WIDTH - 16;
constexpr std::array<std::string_view, 4> DIFFICULTY_COLORS{"#43C95A", "#3D7BFF", "#F5A623", "#F2545B"};

/// The band of the picture that shows one quantity from 0 to 100.
struct Chart {
    // SVG's y grows downwards, so larger values are subtracted from the bottom: in RATES 0 lies at
    // 290 and 100 at 50.
    float Y(int value) const { return bottom - height * value / 100; }

    float bottom;
    float height;
};

// The bands span 50 to 290 and 340 to 470. The space between them holds the level numbers of the
// upper chart and the title of the lower one.
constexpr Chart RATES{290, 240}, DROPS{470, 130};

class Picture {
public:
    explicit Picture(const std::vector<LevelRating>& ratings) : _ratings(ratings) {}

    // The format string is checked against the values when compiling, so it has to be a constant;
    // texts made at run time go in as values.
    template <class... Values>
    void Add(fmt::format_string<Values...> element, Values&&... values) {
        fmt::format_to(std::back_inserter(svg), element, std::forward<Values>(values)...);
        svg += '\n';
    }

    void Text(float x, float y, std::string_view anchor, std::string_view text) {
        Add(R"(<text x="{:.0f}" y="{:.0f}" text-anchor="{}">{}</text>)", x, y, anchor, text);
    }

    void Dot(float x, float y, LevelDifficulty difficulty) {
        Add(R"(<circle cx="{:.1f}" cy="{:.1f}" r="3.5" fill="{}"/>)", x, y, ColorOf(difficulty));
    }

    void Axes(const Chart& chart, std::string_view title) {
        Text(LEFT, chart.Y(100) - 14, "start", title);
        // Both charts share this scale of five lines, whether they show percent or drops.
        for (int value = 0; value <= 100; value += 25) {
            Add(R"(<path d="M{} {}H{}" stroke="#DDD"/>)", LEFT, chart.Y(value), RIGHT);
            Text(LEFT - 8, chart.Y(value) + 4, "end", std::to_string(value));
        }
        // Labels every tenth level. The number of ratings stands for the last level, so the
        // ratings have to run from level 1 without a break.
        for (int level = 10; level <= std::ssize(_ratings); level += 10)
            Text(X(level), chart.bottom + 17, "middle", std::to_string(level));
    }

    void Rates() {
        std::string points;
        // The line is added before the dots so that they cover it.
        for (const LevelRating& rating : _ratings)
            points += fmt::format("{:.1f},{:.1f} ", X(rating.level), RATES.Y(rating.winRate));
        Add(R"(<polyline points="{}" fill="none" stroke="#999"/>)", points);
        for (const LevelRating& rating : _ratings)
            Dot(X(rating.level), RATES.Y(rating.winRate), rating.Difficulty());
    }

    void Drops() {
        for (const LevelRating& rating : _ratings) {
            // Draws a bar as a thick upright stroke from the base line. A median of 0 gives it no
            // length, so a level that was not won shows no bar.
            Add(R"(<path d="M{:.1f} {}V{:.1f}" stroke="{}" stroke-width="5"/>)", X(rating.level),
                DROPS.bottom, DROPS.Y(rating.medianDrops), ColorOf(rating.Difficulty()));
        }
    }

    void Legend() {
        constexpr float STEP = 76;
        const float y = RATES.Y(100) - 14;
        // Counts back from the right edge: 944 - 4 * 76 = 640 is where the first entry starts.
        float x = RIGHT - STEP * DIFFICULTY_COLORS.size();
        for (size_t i = 0; i < DIFFICULTY_COLORS.size(); ++i, x += STEP) {
            // The index serves as the difficulty, so the colours must stand in the order of the
            // enum's values. Text sits on its base line, and lifting the dot by 4 brings it to the
            // middle of the letters.
            Dot(x, y - 4, static_cast<LevelDifficulty>(i));
            Text(x + 9, y, "start", NameOf(static_cast<LevelDifficulty>(i)));
        }
    }

    std::string svg;

private:
    static std::string_view ColorOf(LevelDifficulty difficulty) {
        return DIFFICULTY_COLORS.at(static_cast<size_t>(difficulty));
    }
    // Puts a level in the middle of its equal share of the width. With 100 levels, level 1 lies at
    // 44 + 900 * 0.5 / 100 = 48.5 and level 100 at 939.5, so neither touches the edge.
    float X(int level) const { return LEFT + (RIGHT - LEFT) * (level - 0.5f) / _ratings.size(); }

    // Only a reference: the ratings must outlive the picture.
    const std::vector<LevelRating>& _ratings;
};

}  // namespace

std::string DrawCurve(const std::vector<LevelRating>& ratings, int seeds) {
    Picture picture(ratings);
    // The font set here is inherited by all the text elements inside.
    picture.Add(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                R"(font-family="sans-serif" font-size="13" fill="#333">)",
                WIDTH, HEIGHT);
    picture.Add(R"(<rect width="100%" height="100%" fill="#FFF"/>)");
    picture.Axes(RATES, fmt::format("Win rate in percent, over {} seeds", seeds));
    picture.Axes(DROPS, "Median drops to win");
    picture.Rates();
    picture.Drops();
    picture.Legend();
    picture.Add("</svg>");
    return picture.svg;
}
