#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// What the game may ask of the machine it runs on. The host provides it.
class Device {
public:
    virtual ~Device() = default;

    virtual std::string Model() const = 0;
    /// The player's language and region, such as "en_GB"; empty when unknown.
    virtual std::string Locale() const = 0;
    /// Fills `bytes` from the cryptographic random source.
    virtual void FillRandom(std::span<uint8_t> bytes) = 0;

    /// One vibration; `amplitude` is 1 to 255. A device without a motor does nothing.
    virtual void Vibrate(int milliseconds, int amplitude) = 0;
    /// Asks for the on-screen keyboard and for text input, or ends both.
    virtual void ShowKeyboard(bool show) = 0;

    /// Opens an https address in the browser; any other is refused with a log line.
    void OpenUrl(std::string_view url);

protected:
    virtual void OpenInBrowser(const std::string& url) = 0;
};
