#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "hosts/common/directory_data_folder.h"
#include "levels/edit/level_drawing.h"
#include "levels/edit/level_flaws.h"
#include "levels/edit/level_folder.h"
#include "levels/edit/level_shape.h"

int main(int argc, char** argv) try {
    const LevelFolder folder("data");
    if (argc != 3 || std::string(argv[1]) != "show") {
        fmt::print(stderr, "usage: cellvane-levels show NUMBER\n");
        return 2;
    }
    fmt::print("{}", Draw(folder.Read(std::stoi(argv[2]))));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
