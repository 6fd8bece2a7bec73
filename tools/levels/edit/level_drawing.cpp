/*
 * Converts levels to and from the text drawings and plots where their cells lie. ParseDrawing
 * gathers rows of words, then PlaceRows gives them coordinates and has ParseCell read each word;
 * Draw goes the other way with WordOf. Both directions share SIGNS, whose order must match the
 * values of HexaBaseType. A drawing holds no coordinates, so a level that is drawn and parsed
 * again may have its cells renumbered around the middle.
 */
#include "levels/edit/level_drawing.h"

#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "levels/edit/level_shape.h"

namespace {

// The indent counts the spaces before the first word. It serves only to tell whether the middle
// row is shifted against the one above it.
struct Row {
    size_t indent = 0;
    std::vector<std::string> words;
};

/// The sign that begins the word of a cell, indexed by its kind.
constexpr std::array<std::string_view, 5> SIGNS{"", "ad", "@", "#", "*"};

// A word is an optional sign, a number and the stack's letters: "*3:BB" gives the kind of "*", a C
// of 3 and a TS of "BB". A number is accepted only after a sign of one character, so "3RG" and
// "ad5" are refused. Six digits at most keep std::stoi within range.
HexaBaseData ParseCell(const std::string& word) {
    static const std::regex grammar(R"((ad|[@#*](?=\d))?(\d{0,6}):?([RBGMCYWL]*))");
    HexaBaseData cell;
    if (word == ".") return cell;
    std::smatch parts;
    if (!std::regex_match(word, parts, grammar) || (parts[2].length() > 0 && parts[1].length() != 1))
        throw std::invalid_argument(fmt::format("\"{}\" is no cell", word));
    // A word without a sign has an empty first part, which matches the empty entry at index 0. The
    // grammar admits no sign outside the table, so the search always succeeds.
    cell.TP = static_cast<HexaBaseType>(std::find(SIGNS.begin(), SIGNS.end(), parts.str(1)) - SIGNS.begin());
    if (parts[2].length() > 0) cell.C = std::stoi(parts[2]);
    cell.TS = parts[3];
    return cell;
}

std::string WordOf(const HexaBaseData& cell) {
    // The C of a normal cell is not written, as the grammar has no number without a sign.
    if (cell.TP == HexaBaseType::NORMAL) return cell.TS.empty() ? "." : cell.TS;
    std::string word(SIGNS.at(static_cast<size_t>(cell.TP)));
    if (cell.TP != HexaBaseType::ADS) word += std::to_string(cell.C);
    return cell.TS.empty() ? word : word + ':' + cell.TS;
}

/// Gives the words their coordinates, from the lowest row up.
std::vector<HexaBaseData> PlaceRows(const std::vector<Row>& rows) {
    const int count = static_cast<int>(rows.size());
    const int middle = count / 2;
    // Odd rows are the shifted ones, so a shifted middle row must move its neighbours instead.
    const bool middleShifted = count > 1 && rows[middle].indent > rows[middle - 1].indent;
    // Centres the middle row on column 0: five words start at -2 and end at 2, four start at -2
    // and end at 1.
    const int firstColumn = -static_cast<int>(rows[middle].words.size()) / 2;

    std::vector<HexaBaseData> cells;
    for (int row = count - 1; row >= 0; --row) {
        const int y = middle - row;
        // Row 0 counts as unshifted. If the drawing shows it to the right of its neighbours, the
        // odd rows start one column earlier, and their half-cell shift then puts them half a cell
        // to its left.
        int x = firstColumn - (middleShifted && (y & 1) ? 1 : 0);
        for (const std::string& word : rows[row].words) {
            // A "-" makes no cell but still uses up its column, so gaps keep the words after them
            // in place.
            if (word != "-") cells.emplace_back(ParseCell(word)).CP = {x, y};
            ++x;
        }
    }
    return cells;
}

}  // namespace

HexaLevelData ParseDrawing(std::string_view text) {
    HexaLevelData level;
    std::vector<Row> rows;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        // On a blank line the indent is npos, but such a row has no words and is dropped below, as
        // is a line that holds only the goal.
        Row row{line.find_first_not_of(' ')};
        for (std::string word; words >> word;) {
            if (word != "goal") {
                row.words.push_back(word);
            } else if (!(words >> level.maxScore >> level.maxWood >> level.maxIce)) {
                throw std::invalid_argument("a goal has three numbers: tiles, wood and ice");
            }
        }
        if (!row.words.empty()) rows.push_back(std::move(row));
    }
    if (rows.empty()) throw std::invalid_argument("the drawing has no cells");
    level.mapData = PlaceRows(rows);
    SetLocalPos(level);
    return level;
}

std::string Draw(const HexaLevelData& level) {
    std::map<std::pair<int, int>, std::string> words;
    // A level without cells gives a single "-" and the goal line.
    Vec2Int low = level.mapData.empty() ? Vec2Int(0) : level.mapData.front().CP;
    Vec2Int high = low;
    size_t halfWidth = 2;
    for (const HexaBaseData& cell : level.mapData) {
        const std::string& word = words[{cell.CP.x, cell.CP.y}] = WordOf(cell);
        // A column is twice this wide, so the longest word is always followed by a space: five
        // letters give 5 / 2 + 1 = 3, a column of six.
        halfWidth = std::max(halfWidth, word.size() / 2 + 1);
        low = glm::min(low, cell.CP);
        high = glm::max(high, cell.CP);
    }

    std::string text;
    for (int y = high.y; y >= low.y; --y) {
        text.append(y & 1 ? halfWidth : 0, ' ');
        for (int x = low.x; x <= high.x; ++x) {
            const auto word = words.find({x, y});
            text += fmt::format("{:<{}}", word == words.end() ? "-" : word->second, 2 * halfWidth);
        }
        text.erase(text.find_last_not_of(' ') + 1);
        text += '\n';
    }
    return text + fmt::format("goal {} {} {}\n", level.maxScore, level.maxWood, level.maxIce);
}

std::string DrawBounds(const HexaLevelData& level) {
    // A character is about half as wide as it is high.
    const Vec2 characterSize = CELL_SPACING / Vec2(4, 2);
    // Cells lie four characters and two lines apart. The grid reaches from the origin past the
    // outermost cell on each side, so the marks fall inside it.
    const Vec2Int middle = glm::ceil((Reach(level) + CELL_RADIUS) / characterSize);
    std::vector<std::string> lines(2 * middle.y + 1, std::string(2 * middle.x + 1, ' '));
    const auto mark = [&](Vec2 point, char sign) {
        const Vec2Int at = glm::floor(point / characterSize + 0.5f);
        // Lines count downwards while y points up, hence the subtraction.
        lines.at(middle.y - at.y).at(middle.x + at.x) = sign;
    };
    // Later marks replace earlier ones, so the order decides what shows where they coincide.
    for (const HexaBaseData& cell : level.mapData) mark(CellPosition(cell.CP) + level.fieldOffset, 'o');
    if (!level.mapData.empty()) mark(BoundsCenter(level) + level.fieldOffset, 'x');
    mark(Vec2(0), '+');

    std::string text;
    for (const std::string& line : lines) text += line.substr(0, line.find_last_not_of(' ') + 1) + '\n';
    return text;
}
