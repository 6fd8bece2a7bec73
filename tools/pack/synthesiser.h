#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

/// Turns a recipe into samples. A recipe is JSON:
///
///     {"seconds": 1, "peak": 0.4, "loops": false, "beat": 0.5, "echo": [0.12, 0.3],
///      "voices": [{"partials": [[1, 1], [2, 0.3]], "attack": 0.005, "decay": 0.2, "glide": 0, "noise": 0,
///                  "gain": 1, "notes": "0:72 0.5:76"}]}
///
/// A note is its start in beats and its MIDI number. A partial is a multiple of the note's frequency and a
/// level. The pitch starts `glide` octaves off. `echo` is a delay and a level, and `peak` the level of the
/// loudest sample.
std::vector<int16_t> Synthesise(const nlohmann::json& recipe);
