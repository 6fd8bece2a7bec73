/*
 * Reads the packs into memory and looks things up in them by name. The constructor parses the
 * first file's index into sprites, glyphs and blobs, then tries the second file, which ReadLater
 * can also add in a later call. Blobs are views into the two byte strings, so those strings must
 * stay unchanged once they are indexed.
 */
#include "engine/render/asset_pack.h"

#include <optional>
#include <stdexcept>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/data_folder.h"

using nlohmann::json;

namespace {

// A missing number makes at() throw, which the constructor catches.
Rect ReadRect(const json& numbers, size_t first) {
    return {{numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()},
            {numbers.at(first + 2).get<float>(), numbers.at(first + 3).get<float>()}};
}

}  // namespace

const Glyph& Font::Find(char32_t character) const {
    static constexpr Glyph NOTHING;
    auto glyph = glyphs.find(character);
    if (glyph == glyphs.end()) glyph = glyphs.find('?');
    return glyph == glyphs.end() ? NOTHING : glyph->second;
}

AssetPack::AssetPack() : _bytes(Use<DataFolder>().Read(FILE_NAME).value_or("")) {
    try {
        ReadIndex();
    } catch (const std::exception& error) {
        _blobs.clear();
        Log::Error("{} cannot be read: {}", FILE_NAME, error.what());
    }
    if (IsLoaded()) ReadLater();
}

void AssetPack::ReadLater() {
    if (_hasLater) return;
    std::optional<std::string> bytes = Use<DataFolder>().Read(LATER_FILE_NAME);
    if (!bytes) return;
    // Set before parsing, so a damaged file is reported once and its bytes are never replaced
    // under existing views. A file that is not there yet leaves the flag off, and the next call
    // tries again.
    _hasLater = true;
    _laterBytes = std::move(*bytes);
    try {
        const size_t indexEnd = _laterBytes.find('\n');
        AddBlobs(_laterBytes, indexEnd, json::parse(std::string_view(_laterBytes).substr(0, indexEnd)));
    } catch (const std::exception& error) {
        Log::Error("{} cannot be read: {}", LATER_FILE_NAME, error.what());
    }
}

void AssetPack::AddBlobs(std::string_view bytes, size_t indexEnd, const json& index) {
    // Collected apart first, so that a file with one bad entry adds none of its blobs.
    std::map<std::string, std::string_view, std::less<>> found;
    for (const auto& blob : index.at("blobs").items()) {
        const auto size = blob.value().at(1).get<size_t>();
        // Offsets count from the byte after the line break: with the break at 200, offset 50 is
        // byte 251. Since substr shortens a view that runs past the end, the size is checked next.
        const std::string_view view = bytes.substr(indexEnd + 1 + blob.value().at(0).get<size_t>(), size);
        if (view.size() != size) throw std::out_of_range("it is cut short");
        found[blob.key()] = view;
    }
    // A name that is already known keeps its first blob.
    _blobs.merge(found);
}

void AssetPack::ReadIndex() {
    const std::string_view bytes = _bytes;
    const size_t indexEnd = bytes.find('\n');
    const json index = json::parse(bytes.substr(0, indexEnd));
    _atlasSize = {index.at("width").get<int>(), index.at("height").get<int>()};
    _laterAtlasTop = index.at("laterTop").get<int>();
    const Vec2 atlas(_atlasSize);
    const auto readUv = [&](const json& entry) {
        const Rect pixels = ReadRect(entry, 0);
        return Rect{pixels.min / atlas, pixels.max / atlas};
    };
    for (const auto& sprite : index.at("sprites").items()) {
        // Going from the bottom left to the top right can run against the pixel rows and give a
        // negative height, hence abs.
        _sprites[sprite.key()] = {readUv(sprite.value()), glm::abs(ReadRect(sprite.value(), 0).Size())};
    }
    const auto em = index.at("em").get<float>();
    for (const json& glyph : index.at("glyphs")) {
        const Rect box = ReadRect(glyph, 4);
        _font.glyphs[glyph.at(9).get<char32_t>()] = {
            readUv(glyph), {box.min / em, box.max / em}, glyph.at(8).get<float>() / em};
    }
    _font.capHeight = index.at("capHeight").get<float>() / em;
    // Comes last because IsLoaded goes by the blobs: an error further up leaves the pack unloaded.
    AddBlobs(bytes, indexEnd, index);
}

const Sprite* AssetPack::FindSprite(std::string_view name) const {
    const auto sprite = _sprites.find(name);
    if (sprite != _sprites.end()) return &sprite->second;
    Log::Error("There is no sprite named {}", name);
    return nullptr;
}

std::string_view AssetPack::Blob(std::string_view name) const {
    const auto blob = _blobs.find(name);
    return blob == _blobs.end() ? std::string_view() : blob->second;
}
