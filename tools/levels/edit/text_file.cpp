/*
 * Reads and writes whole files, turning failures into exceptions.
 */
#include "levels/edit/text_file.h"

#include <fstream>
#include <stdexcept>

#include "hosts/common/directory_data_folder.h"

std::string ReadText(const std::filesystem::path& file) {
    auto text = ReadFile(file);
    if (!text) throw std::runtime_error(file.string() + " cannot be read");
    return std::move(*text);
}

void WriteText(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary);
    // Flushing before the check brings out errors that would otherwise surface only when the
    // stream closes, where they would go unnoticed.
    out << text << std::flush;
    if (!out) throw std::runtime_error(file.string() + " cannot be written");
}
