#pragma once

#include "engine/core/device.h"
#include "hosts/common/system_random.h"
#include "hosts/web/browser.h"

/// The phone or computer, as far as a page can reach it.
class BrowserDevice : public Device {
public:
    std::string Model() const override { return "Browser"; }
    std::string Locale() const override { return *TakeText(DeviceLocale()); }
    void FillRandom(std::span<uint8_t> bytes) override { SystemRandom::Fill(bytes); }
    void Vibrate(int milliseconds, int /*amplitude*/) override { DeviceVibrate(milliseconds); }
    void ShowKeyboard(bool show) override { DeviceShowKeyboard(show); }

private:
    void OpenInBrowser(const std::string& url) override { DeviceOpenUrl(url.c_str()); }
};
