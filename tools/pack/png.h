#pragma once

#include <cstdint>
#include <string>

/// RGBA pixels as a PNG file that is as small as zlib can make it: the atlas is most of the download.
std::string EncodePng(const uint8_t* pixels, int width, int height);
