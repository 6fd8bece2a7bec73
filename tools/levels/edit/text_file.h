#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files. A failure is an exception that names the file.

std::string ReadText(const std::filesystem::path& file);
void WriteText(const std::filesystem::path& file, std::string_view text);
