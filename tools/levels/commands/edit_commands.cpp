/*
 * Shows, checks and rewrites level files through the folder held in the arguments. SaveTileBases
 * and ConvertToScriptable share CenterAndWrite and differ only in where the level comes from, a
 * drawing or the file itself. The result is false only where PrintFlaws has found something;
 * failures to read, parse or write arrive as exceptions.
 */
#include <fmt/core.h>

#include "levels/commands/commands.h"
#include "levels/edit/level_drawing.h"
#include "levels/edit/level_flaws.h"
#include "levels/edit/level_shape.h"
#include "levels/edit/text_file.h"

namespace {

void PrintCenter(const HexaLevelData& level) {
    const Vec2 center = BoundsCenter(level);
    fmt::print("center: ({:.2f}, {:.2f})\n", center.x, center.y);
}

bool PrintFlaws(int number, const HexaLevelData& level) {
    const std::vector<std::string> flaws = FindFlaws(level);
    for (const std::string& flaw : flaws) fmt::print("Level {}: {}\n", number, flaw);
    return flaws.empty();
}

/// A level with flaws is written all the same, since it may be work in progress.
bool CenterAndWrite(const LevelFolder& folder, int number, HexaLevelData level) {
    PrintCenter(level);
    // The offset is set before the flaws are sought, so a level is not called off centre for the
    // offset it came with.
    SetLocalPos(level);
    fmt::print("{}", folder.Write(number, level));
    return PrintFlaws(number, level);
}

}  // namespace

bool Show(const Arguments& arguments) {
    const std::vector<int> levels = arguments.Levels();
    for (const int number : levels) {
        if (levels.size() > 1) fmt::print("\nLevel {}\n", number);
        fmt::print("{}", Draw(arguments.folder.Read(number)));
    }
    return true;
}

// The drawing is parsed before anything is written, so one that cannot be read leaves the level's
// file as it was.
bool SaveTileBases(const Arguments& arguments) {
    return CenterAndWrite(arguments.folder, arguments.Level(), ParseDrawing(ReadText(arguments.File())));
}

bool ConvertToScriptable(const Arguments& arguments) {
    // `&=` evaluates its right side every time, so a flaw in one level does not keep the later
    // ones from being written.
    bool flawless = true;
    for (const int number : arguments.Levels())
        flawless &= CenterAndWrite(arguments.folder, number, arguments.folder.Read(number));
    return flawless;
}

bool ClearSavedMapData(const Arguments& arguments) {
    arguments.folder.ClearSavedMapData(arguments.Level());
    return true;
}

bool ShowBounds(const Arguments& arguments) {
    const HexaLevelData level = arguments.folder.Read(arguments.Level());
    fmt::print("{}", DrawBounds(level));
    // This centre leaves the offset out. For a centred level the offset printed below is therefore
    // its negative, to the hundredth.
    PrintCenter(level);
    fmt::print("offset: ({:.2f}, {:.2f})\nreach: {:.2f}\n", level.fieldOffset.x, level.fieldOffset.y,
               Reach(level));
    return true;
}

bool Check(const Arguments& arguments) {
    bool flawless = true;
    for (const int number : arguments.Levels()) flawless &= PrintFlaws(number, arguments.folder.Read(number));
    return flawless;
}
