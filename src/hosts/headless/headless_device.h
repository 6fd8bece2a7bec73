#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/random.h"

/// A device that only remembers what it was asked to do.
class HeadlessDevice : public Device {
public:
    std::string Model() const override { return model; }
    std::string Locale() const override { return locale; }
    void FillRandom(std::span<uint8_t> bytes) override {
        for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(entropy.Next());
    }
    void Vibrate(int milliseconds, int amplitude) override {
        vibrations.emplace_back(milliseconds, amplitude);
    }
    void ShowKeyboard(bool show) override { keyboardShown = show; }

    std::string model = "Headless";
    std::string locale = "en_GB";
    /// Seeded, so that a run can be repeated.
    Random entropy;
    std::vector<std::pair<int, int>> vibrations;
    std::vector<std::string> openedUrls;
    bool keyboardShown = false;

private:
    void OpenInBrowser(const std::string& url) override { openedUrls.push_back(url); }
};
