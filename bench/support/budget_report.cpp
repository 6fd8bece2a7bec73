/*
 * Collects counters by name while the benchmarks run, then formats them against a fixed list of
 * budgets. The reporter callback fills one map, and both outputs only read it, so they are to be
 * called after the run. A budget without a figure is passed over, which lets a filtered run report
 * just what it measured.
 */
#include "support/budget_report.h"

#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

struct Budget {
    const char* key;
    double most;
    const char* what;
};

// The order here is the order of the rows and of the JSON keys. A key must equal the counter's
// name in its benchmark.
constexpr std::array<Budget, 9> BUDGETS{{
    {"frame_p99_ms", 0.5, "update and draw list on the busiest board"},
    {"commit_frame_p99_ms", 0.5, "a frame that commits the busiest board, in processor time"},
    {"draw_calls", 20, "the most in a frame of the busiest board, home or the shop"},
    {"idle_allocations", 0, "in 600 frames of a board at rest"},
    {"idle_frames_drawn", 0, "of those 600"},
    {"start_ratio", 2, "the time to home over the time to a bare window"},
    {"memory_over_baseline_mb", 40, "peak resident memory in a level, less a bare window's"},
    {"memory_growth_mb", 1, "heap in use, from the 20th level played to the 200th"},
    {"headless_us_per_frame", 20, "the mean over whole levels"},
}};

}  // namespace

void BudgetReport::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // A later run with the same counter name replaces the earlier value.
        for (const auto& [key, counter] : run.counters) _figures[key] = counter.value;
    }
}

std::string BudgetReport::Table() const {
    std::string table = fmt::format("{:<26}{:>10}{:>9}\n", "figure", "measured", "at most");
    std::map<std::string, double> others = _figures;
    for (const Budget& budget : BUDGETS) {
        // Extracting from the copy leaves in `others` just the figures that have no budget.
        const auto figure = others.extract(budget.key);
        if (!figure) continue;
        // A figure equal to its budget passes: 20 draw calls are ok, 21 are OVER.
        table += fmt::format("{:<26}{:>10.4g}{:>9}  {:<6}{}\n", budget.key, figure.mapped(), budget.most,
                             figure.mapped() > budget.most ? "OVER" : "ok", budget.what);
    }
    for (const auto& [key, value] : others) table += fmt::format("\n{:<26}{:>10.4g}", key, value);
    return table;
}

std::string BudgetReport::Json() const {
    auto object = nlohmann::ordered_json::object();
    for (const Budget& budget : BUDGETS) {
        if (_figures.contains(budget.key)) object[budget.key] = _figures.at(budget.key);
    }
    return object.dump();
}
