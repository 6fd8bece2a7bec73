#pragma once

#include <string>

#include "engine/core/random.h"

/// A text a little unlike the given one. JSON mostly stays JSON, also where it is nested in a string: changed
/// byte by byte it would seldom get past the parser.
std::string Mutate(std::string text, Random& random);
