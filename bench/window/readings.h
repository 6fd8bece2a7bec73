#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

/// What a program with a window leaves in a folder for the benchmark that has started it.
struct Readings {
    /// Seconds on a clock that all processes share.
    static double Now() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    /// Saves `shownAt` with this process's peak of resident memory.
    static void Save(const std::filesystem::path& folder, double shownAt) {
        std::ifstream status("/proc/self/status");
        std::string word;
        while (status >> word && word != "VmHWM:") {
        }
        double kilobytes = 0;
        if (!(status >> kilobytes)) throw std::runtime_error("the system does not tell the peak of memory");
        std::ofstream(folder / FILE_NAME) << std::fixed << shownAt << ' ' << kilobytes / 1024;
    }

    static Readings Load(const std::filesystem::path& folder) {
        Readings readings;
        if (!(std::ifstream(folder / FILE_NAME) >> readings.shownAt >> readings.peakMegabytes))
            throw std::runtime_error("there are no readings");
        std::filesystem::remove(folder / FILE_NAME);
        return readings;
    }

    static constexpr const char* FILE_NAME = "readings.txt";

    /// When the picture that the program is timed to was complete.
    double shownAt = 0;
    double peakMegabytes = 0;
};
