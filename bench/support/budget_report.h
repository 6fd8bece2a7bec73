#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

/// Gathers the benchmarks' counters and sets them beside their budgets.
class BudgetReport : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;

    /// The figures that have a budget, then those that explain them.
    std::string Table() const;
    /// One object of the figures that have a budget.
    std::string Json() const;

private:
    std::map<std::string, double> _figures;
};
