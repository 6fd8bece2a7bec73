#pragma once

#include <filesystem>
#include <map>

/// For each level, a seed on which the automatic player wins it. The tests replay them.
using WinningSeeds = std::map<int, int>;

WinningSeeds ReadWinningSeeds(const std::filesystem::path& checkout);
void WriteWinningSeeds(const std::filesystem::path& checkout, const WinningSeeds& seeds);
