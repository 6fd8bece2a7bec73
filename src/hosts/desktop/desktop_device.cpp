/*
 * Answers the engine's questions about the machine through SDL, and passes requests for random
 * bytes, text input and web pages on to the system.
 */
#include "hosts/desktop/desktop_device.h"

#include <memory>

#include <SDL.h>

#include "engine/core/log.h"
#include "hosts/common/system_random.h"

std::string DesktopDevice::Model() const {
    return SDL_GetPlatform();
}

std::string DesktopDevice::Locale() const {
    // SDL returns the whole list as one allocation, ended by an entry without a language, so one
    // SDL_free releases it. Language "en" with country "US" gives "en_US", and without a country
    // just "en".
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), &SDL_free);
    if (!first || !first->language) return {};
    return first->country ? fmt::format("{}_{}", first->language, first->country) : first->language;
}

void DesktopDevice::FillRandom(std::span<uint8_t> bytes) {
    SystemRandom::Fill(bytes);
}

void DesktopDevice::ShowKeyboard(bool show) {
    (show ? SDL_StartTextInput : SDL_StopTextInput)();
}

void DesktopDevice::OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Error("Cannot open {}: {}", url, SDL_GetError());
}
