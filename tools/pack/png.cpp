#include "pack/png.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include <libimagequant.h>
#include <zlib.h>
#include <zopfli/zopfli.h>

namespace {

void AppendNumber(std::string& out, uint32_t number) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(number >> shift);
}

void AppendChunk(std::string& png, const char* type, std::string_view data) {
    AppendNumber(png, static_cast<uint32_t>(data.size()));
    const size_t start = png.size();
    png.append(type, 4).append(data);
    const auto* checked = reinterpret_cast<const Bytef*>(png.data() + start);
    AppendNumber(png, static_cast<uint32_t>(crc32(0, checked, static_cast<uInt>(png.size() - start))));
}

/// Zopfli spends seconds where zlib spends milliseconds looking for a shorter deflate stream, which any
/// inflater reads as it would zlib's: the atlas comes out a tenth smaller, and looks the same.
std::string Deflate(const std::vector<uint8_t>& bytes) {
    ZopfliOptions options;
    ZopfliInitOptions(&options);
    // Its default of 15 passes takes twice as long, to gain less than a hundred bytes.
    options.numiterations = 5;
    unsigned char* deflated = nullptr;
    size_t size = 0;
    ZopfliCompress(&options, ZOPFLI_FORMAT_ZLIB, bytes.data(), bytes.size(), &deflated, &size);
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(deflated, &std::free);
    if (!deflated || !size) throw std::runtime_error("the atlas cannot be compressed");
    return {reinterpret_cast<const char*>(deflated), size};
}

template <typename T, void (*Destroy)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Destroy), Destroy>>;

}  // namespace

std::string EncodePalettedPng(const uint8_t* pixels, int width, int height) {
    const Owned<liq_attr, liq_attr_destroy> options(liq_attr_create());
    liq_set_speed(options.get(), 1);
    const Owned<liq_image, liq_image_destroy> image(
        liq_image_create_rgba(options.get(), pixels, width, height, 0));
    liq_result* made = nullptr;
    if (!image || liq_image_quantize(image.get(), options.get(), &made) != LIQ_OK)
        throw std::runtime_error("the atlas cannot be quantised");
    const Owned<liq_result, liq_result_destroy> result(made);
    // Dithering would roughen the flat colours and the edges of the letters' distance fields.
    liq_set_dithering_level(result.get(), 0);
    const auto size = static_cast<size_t>(width) * height;
    std::vector<uint8_t> indices(size);
    if (liq_write_remapped_image(result.get(), image.get(), indices.data(), size) != LIQ_OK)
        throw std::runtime_error("the atlas cannot be quantised");

    // Each row starts with its filter, none: flat colours compress best unfiltered.
    std::vector<uint8_t> rows;
    rows.reserve(size + height);
    for (int y = 0; y < height; ++y) {
        rows.push_back(0);
        rows.insert(rows.end(), indices.begin() + ptrdiff_t{y} * width,
                    indices.begin() + ptrdiff_t{y + 1} * width);
    }
    const liq_palette& palette = *liq_get_palette(result.get());
    std::string colours;
    std::string alphas;
    for (unsigned i = 0; i < palette.count; ++i) {
        // The quantiser takes the colours for straight ones, and may give a transparent entry any colour;
        // premultiplied, it would then add light where nothing is.
        const liq_color& colour = palette.entries[i];
        for (const unsigned char channel : {colour.r, colour.g, colour.b})
            colours += static_cast<char>(std::min(channel, colour.a));
        alphas += static_cast<char>(colour.a);
    }

    std::string header;
    AppendNumber(header, width);
    AppendNumber(header, height);
    // Eight bits an index into a palette, compressed with deflate, filtered per row, not interlaced.
    header += {8, 3, 0, 0, 0};
    std::string png = "\x89PNG\r\n\x1a\n";
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "PLTE", colours);
    AppendChunk(png, "tRNS", alphas);
    AppendChunk(png, "IDAT", Deflate(rows));
    AppendChunk(png, "IEND", "");
    return png;
}
