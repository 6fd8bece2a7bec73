/*
 * Passes an address to the host's browser only if it starts with lowercase https and holds nothing
 * but printable ASCII without spaces.
 */
#include "engine/core/device.h"

#include <algorithm>

#include "engine/core/log.h"

void Device::OpenUrl(std::string_view url) {
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c <= '~'; });
    if (printable && url.starts_with("https://")) {
        OpenInBrowser(std::string(url));
    } else {
        Log::Error("Refused to open an address that is not plain https: {}", url);
    }
}
