/*
 * Runs the registered benchmarks and prints their figures as a table or as JSON, exiting with 2 on
 * wrong usage and 1 on an exception.
 */
#include <cstdio>
#include <exception>
#include <string_view>

#include <benchmark/benchmark.h>

#include "hosts/native/paths.h"
#include "support/budget_report.h"

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it recognises, so only `--json` may remain.
    const bool asJson = argc == 2 && std::string_view(argv[1]) == "--json";
    if (argc > 1 && !asJson) {
        std::fputs("usage: cellvane-bench [--json] [--benchmark_filter=REGEX]\n", stderr);
        return 2;
    }
    RequireShippedData();
    BudgetReport report;
    benchmark::RunSpecifiedBenchmarks(&report);
    std::puts((asJson ? report.Json() : report.Table()).c_str());
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "cellvane-bench: %s\n", error.what());
    return 1;
}
