#pragma once

#include "engine/core/device.h"

/// A computer: it has a keyboard and a browser, and no motor.
class DesktopDevice : public Device {
public:
    std::string Model() const override;
    std::string Locale() const override;
    void FillRandom(std::span<uint8_t> bytes) override;
    void Vibrate(int /*milliseconds*/, int /*amplitude*/) override {}
    void ShowKeyboard(bool show) override;

private:
    void OpenInBrowser(const std::string& url) override;
};
