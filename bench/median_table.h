#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace quiravel::bench {

// Collects every repetition of every benchmark and, at the end, prints one line per benchmark
// (median, minimum and spread of the real time, and its counters), then how each press compares
// with the floor of the same input. Benchmarks are named "press/<input>", "model/<input>" and
// "floor/<input>".
class MedianTable : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Row {
        std::string name;
        std::vector<double> times; // microseconds, one per repetition
        benchmark::UserCounters counters;
        std::string error;
    };
    // In the order the benchmarks were registered, whatever order they ran in.
    std::map<std::tuple<long, long>, Row> rows;
};

} // namespace quiravel::bench
