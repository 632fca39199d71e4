/*
 * Gathers the timed repetitions as Google Benchmark reports them and turns them into one table
 * when all have run. ReportRuns files each repetition under its benchmark in rows, and Finalize
 * works out the statistics from there, so nothing can be printed row by row earlier. Progress and
 * context go to the error stream, which leaves the output stream to the table alone. The ratios at
 * the end rest on the names: what precedes the first slash is the kind, the rest is the input.
 */
#include "bench/median_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace quiravel::bench {

namespace {

// Takes a copy, so that sorting leaves the caller's order alone. The list must not be empty;
// Finalize passes over rows without times. With an even count the middle two are averaged: 4, 1,
// 3, 2 gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Standard deviation over mean.
double Spread(const std::vector<double>& values) {
    // Dividing by n - 1 needs two values at least. For 9, 10 and 11 the mean is 10 and the squares
    // add up to 2, so the result is sqrt(2 / 2) / 10 = 0.1, printed as 10.0%.
    if (values.size() < 2) {
        return 0;
    }
    double sum = 0;
    for (double v : values) {
        sum += v;
    }
    const double mean = sum / static_cast<double>(values.size());
    double squares = 0;
    for (double v : values) {
        squares += (v - mean) * (v - mean);
    }
    return std::sqrt(squares / static_cast<double>(values.size() - 1)) / mean;
}

// Brings the times to one unit, whatever unit a benchmark was registered with: 2500 ns become 2.5.
double ToMicroseconds(double time, benchmark::TimeUnit unit) {
    switch (unit) {
    case benchmark::kNanosecond:
        return time / 1e3;
    case benchmark::kMicrosecond:
        return time;
    case benchmark::kMillisecond:
        return time * 1e3;
    case benchmark::kSecond:
        return time * 1e6;
    }
    return time;
}

// Cuts at the first slash only: "compare/copy_data/vertical_launch" gives
// "copy_data/vertical_launch", which matches no floor and so gets no ratio.
std::string InputOf(const std::string& name) {
    const std::size_t slash = name.find('/');
    return slash == std::string::npos ? std::string() : name.substr(slash + 1);
}

// A name without a slash is returned whole, as find() then gives npos.
std::string KindOf(const std::string& name) {
    return name.substr(0, name.find('/'));
}

} // namespace

bool MedianTable::ReportContext(const Context& context) {
    PrintBasicContext(&GetErrorStream(), context);
    // True lets the library go on to run the benchmarks.
    return true;
}

void MedianTable::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration) {
            continue; // the table works out its own statistics from the repetitions
        }
        // Repetitions of one benchmark share both indexes, so they meet in one row, which the
        // first of them creates.
        Row& row = rows[{static_cast<long>(run.family_index),
                         static_cast<long>(run.per_family_instance_index)}];
        row.name = run.run_name.str();
        if (run.error_occurred) {
            // One failed repetition is enough for Finalize to list the whole row as failed, even
            // if others were timed.
            row.error = run.error_message;
            continue;
        }
        row.times.push_back(ToMicroseconds(run.GetAdjustedRealTime(), run.time_unit));
        // Replaced each time: the table shows the counters of the last repetition.
        row.counters = run.counters;
    }
    GetErrorStream() << '.' << std::flush;
}

void MedianTable::Finalize() {
    std::ostream& out = GetOutputStream();
    GetErrorStream() << '\n';
    std::size_t width = 9;
    for (const auto& [key, row] : rows) {
        width = std::max(width, row.name.size());
    }
    char line[256];
    std::snprintf(line, sizeof line, "%-*s %12s %12s %7s %5s  %s\n", static_cast<int>(width),
                  "benchmark", "median", "min", "cv", "reps", "counters");
    // The columns after the name, with their gaps and the word "counters", take 50 characters.
    out << line << std::string(width + 50, '-') << '\n';
    struct Times {
        double median;
        double minimum;
    };
    std::map<std::string, std::map<std::string, Times>> times; // input -> kind -> its times
    for (const auto& [key, row] : rows) {
        if (!row.error.empty() || row.times.empty()) {
            out << row.name << "  failed: " << row.error << '\n';
            continue;
        }
        const double median = Median(row.times);
        const double minimum = *std::min_element(row.times.begin(), row.times.end());
        times[InputOf(row.name)][KindOf(row.name)] = {median, minimum};
        std::string counters;
        for (const auto& [counter, value] : row.counters) {
            counters += counter + '=' + std::to_string(static_cast<long long>(value.value)) + ' ';
        }
        std::snprintf(line, sizeof line, "%-*s %9.1f us %9.1f us %6.1f%% %5zu  %s\n",
                      static_cast<int>(width), row.name.c_str(), median,
                      *std::min_element(row.times.begin(), row.times.end()),
                      100 * Spread(row.times), row.times.size(), counters.c_str());
        out << line;
    }
    // The minimums show what a press costs when nothing else on the machine gets in its way.
    out << "\nRatios to the floor of the same input, same run: of the medians (of the minimums)\n";
    for (const auto& [input, kinds] : times) {
        const auto floor = kinds.find("floor");
        // Without a floor above zero there is nothing to divide by, so the input is left out. A
        // median of 500 us over a floor of 50 us prints as 10.00 x.
        if (floor == kinds.end() || floor->second.median <= 0 || floor->second.minimum <= 0) {
            continue;
        }
        for (const auto& [kind, t] : kinds) {
            if (kind != "floor") {
                std::snprintf(line, sizeof line, "  %-*s %6.2f x (%.2f x)  %s / floor\n",
                              static_cast<int>(width), input.c_str(),
                              t.median / floor->second.median, t.minimum / floor->second.minimum,
                              kind.c_str());
                out << line;
            }
        }
    }
    out << std::flush;
}

} // namespace quiravel::bench
