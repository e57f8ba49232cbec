#pragma once

#include <chrono>
#include <fstream>
#include <iostream>
#include <string>

// A probe writes lines of "NAME NUMBER" for the benchmark that started it.

namespace bench {

/// By a clock that all processes share.
inline double MillisecondsNow() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline void ReportReady() {
    std::cout << "ready " << std::fixed << MillisecondsNow() << std::endl;
}

/// In megabytes.
inline void ReportResidentMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmRSS:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    std::cout << "resident " << kilobytes / 1024 << std::endl;
}

} // namespace bench
