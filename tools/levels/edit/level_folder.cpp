/*
 * Stores each level as JSON in a numbered file of one folder. FileOf alone decides the file's
 * name, and the other methods go through it. Write lays out the JSON by hand, so its field names
 * must stay those that the conversion in Read expects.
 */
#include "levels/edit/level_folder.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "levels/edit/text_file.h"

int LevelFolder::Count() const {
    // Counting stops at the first gap: with files 1, 2 and 4 the result is 2.
    int count = 0;
    while (std::filesystem::exists(FileOf(count + 1))) ++count;
    return count;
}

HexaLevelData LevelFolder::Read(int number) const {
    const std::string text = ReadText(FileOf(number));
    // Parse errors get the file's path put in front here. ReadText stays outside the try, since
    // its message already names the file.
    try {
        return ParseJson(text).get<HexaLevelData>();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", FileOf(number).string(), error.what()));
    }
}

std::string LevelFolder::Write(int number, const HexaLevelData& level) const {
    std::vector<std::string> cells;
    for (const HexaBaseData& cell : level.mapData) {
        // The kind is stored as the number of its enumerator, so reordering HexaBaseType would
        // change the meaning of existing files.
        cells.push_back(fmt::format(R"(  {{"CP":{{"x":{},"y":{}}},"TS":{},"TP":{},"C":{}}})", cell.CP.x,
                                    cell.CP.y, DumpJson(cell.TS), static_cast<int>(cell.TP), cell.C));
    }
    const std::string text = fmt::format(
        "{{\"mapData\":[\n{}\n],\n"
        R"("maxScore":{},"maxWood":{},"maxIce":{},"fieldOffset":{{"x":{},"y":{}}},"difficulty":{}}})"
        "\n",
        fmt::join(cells, ",\n"), level.maxScore, level.maxWood, level.maxIce, level.fieldOffset.x,
        level.fieldOffset.y, static_cast<int>(level.difficulty));
    WriteText(FileOf(number), text);
    return text;
}

// The file itself remains, so Count still includes this number and the levels after it.
void LevelFolder::ClearSavedMapData(int number) const {
    WriteText(FileOf(number), "");
}

std::filesystem::path LevelFolder::FileOf(int number) const {
    return _folder / fmt::format("Level{}.dat", number);
}
