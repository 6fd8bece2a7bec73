#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

/// A frame's pixels as RGBA, top row first.
struct Screenshot {
    /// Draws the list with a GL context that needs no display, which the first call of a process makes.
    static Screenshot Take(const DrawList& list, Vec2Int size);
    void SavePng(const std::filesystem::path& file) const;

    Vec2Int size{0};
    std::vector<uint8_t> pixels;
};
