#include "pack/png.h"

#include <cstdlib>
#include <stdexcept>

#include <zlib.h>

namespace {

unsigned char* Deflate(const unsigned char* bytes, int size, int* deflatedSize, int /*quality*/) {
    uLongf room = compressBound(size);
    auto* deflated = static_cast<unsigned char*>(std::malloc(room));
    if (compress2(deflated, &room, bytes, size, Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("the atlas cannot be compressed");
    *deflatedSize = static_cast<int>(room);
    return deflated;
}

}  // namespace

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBIW_ZLIB_COMPRESS Deflate
#include <stb/stb_image_write.h>

std::string EncodePng(const uint8_t* pixels, int width, int height) {
    // Flat colours compress best unfiltered.
    stbi_write_force_png_filter = 0;
    std::string png;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<char*>(data), size);
    };
    stbi_write_png_to_func(append, &png, width, height, 4, pixels, 0);
    return png;
}
