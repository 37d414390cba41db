#pragma once

#include <QString>
#include <string>

// A ratio of two benchmarks' real times, printed after the run with its target.
struct RatioTarget {
    std::string numerator;
    std::string denominator;
    double target; // the ratio must stay at or below this; 0 for none
    const char* what;
};

// Registers a ratio to print; call before main runs the benchmarks (static initialisers).
bool AddRatio(RatioTarget ratio);

// A folder for the benchmarks' files, made once per run.
QString BenchDir();
