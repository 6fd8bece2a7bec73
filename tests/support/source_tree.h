#pragma once

#include <filesystem>

/// The root of the checkout that the tests were built from.
std::filesystem::path SourceTree();
/// The game's data as the build has laid it out, with the asset pack.
std::filesystem::path BuiltData();
