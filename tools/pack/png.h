#pragma once

#include <cstdint>
#include <string>

/// RGBA pixels as a PNG of at most 256 colours, as small as zlib can make it: the atlas is most of the
/// download. The art is flat enough for that to be invisible.
std::string EncodePalettedPng(const uint8_t* pixels, int width, int height);
