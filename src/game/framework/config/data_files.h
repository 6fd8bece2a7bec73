#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"

/// The readers of the data folder. Those that are tasks end on a later frame.
namespace Quendal::GameFramework::CommonUtils {

using Bytes = std::vector<uint8_t>;

/// Calls back once, with the file's text or with what went wrong.
Task<> LoadTextFileFromStreamingAsset(std::string filePath,
                                      std::function<void(bool ok, const std::string& text)> callbackDone);
Task<> LoadDataFileFromStreamingAsset(
    std::string filePath, std::function<void(bool ok, const std::optional<Bytes>& data)> callbackDone);

// A file that cannot be read gives the empty text, or no bytes.
Task<std::string> LoadTextFileFromStreamingAssetAsync(std::string fileName);
std::string LoadTextFileFromStreamingAsset(const std::string& fileName);
std::optional<Bytes> LoadDataFileFromStreamingAsset(const std::string& fileName);

}  // namespace Quendal::GameFramework::CommonUtils
