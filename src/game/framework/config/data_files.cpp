/*
 * Reads whole files of the data folder as text or bytes. The tasks go through Request, which waits
 * a frame before it reads, while the plain functions read at once. Inside, a failed read is an
 * absent value, and each public function turns that into its own kind of answer.
 */
#include "game/framework/config/data_files.h"

#include <fmt/core.h>

#include "engine/core/activity.h"
#include "engine/core/waits.h"
#include "engine/storage/data_folder.h"

namespace Quendal::GameFramework {

namespace {

// The path is taken by value because the coroutine still needs it after the wait, when the
// caller's string may be gone.
Task<std::optional<std::string>> Request(std::string path) {
    // Lives in the coroutine's frame, so it spans the wait as well as the read.
    const Activity activity;
    co_await NextFrame();
    co_return Use<DataFolder>().Read(path);
}

// An empty file gives an empty vector, which differs from the absent value of a failed read.
std::optional<CommonUtils::Bytes> ToBytes(const std::optional<std::string>& file) {
    if (!file) return std::nullopt;
    return CommonUtils::Bytes(file->begin(), file->end());
}

}  // namespace

Task<> CommonUtils::LoadTextFileFromStreamingAsset(
    std::string filePath, std::function<void(bool, const std::string&)> callbackDone) {
    const std::optional<std::string> file = co_await Request(filePath);
    if (!callbackDone) co_return;
    callbackDone(file.has_value(), file ? *file : fmt::format("[ReadError]{} cannot be read", filePath));
}

Task<> CommonUtils::LoadDataFileFromStreamingAsset(
    std::string filePath, std::function<void(bool, const std::optional<Bytes>&)> callbackDone) {
    const std::optional<std::string> file = co_await Request(filePath);
    if (callbackDone) callbackDone(file.has_value(), ToBytes(file));
}

Task<std::string> CommonUtils::LoadTextFileFromStreamingAssetAsync(std::string fileName) {
    const std::optional<std::string> file = co_await Request(fileName);
    // The caller cannot tell a missing file from an empty one here.
    co_return file.value_or("");
}

std::string CommonUtils::LoadTextFileFromStreamingAsset(const std::string& fileName) {
    return Use<DataFolder>().Read(fileName).value_or("");
}

std::optional<CommonUtils::Bytes> CommonUtils::LoadDataFileFromStreamingAsset(const std::string& fileName) {
    return ToBytes(Use<DataFolder>().Read(fileName));
}

}  // namespace Quendal::GameFramework
