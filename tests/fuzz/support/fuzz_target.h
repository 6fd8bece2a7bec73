#pragma once

#include <string>
#include <string_view>
#include <vector>

// Each file in targets/ defines these two.

/// Sound inputs to begin with. They are made from the game as it is, so they cannot go stale.
std::vector<std::string> Seeds();
/// Hands the game one input. A crash, a sanitizer's report or an exception is a finding.
void Fuzz(std::string_view input);

/// Makes a finding of a broken promise.
void Require(bool holds, const char* promise);
