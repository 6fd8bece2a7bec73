#pragma once

#include <span>
#include <string>
#include <string_view>

#include "hosts/headless/harness.h"

/// The harness as a language of text lines, which docs/driver.md describes.
namespace Driver {

/// Applies the options of the command line. Throws at one that is wrong.
void Configure(Harness& harness, std::span<const std::string> options);

/// Runs one command and gives the line of JSON that answers it. After `quit` or `kill` there is no run.
std::string Execute(Harness& harness, std::string_view line);

}  // namespace Driver
