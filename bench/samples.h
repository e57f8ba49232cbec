#pragma once

#include <algorithm>
#include <ctime>
#include <numeric>
#include <vector>

namespace bench {

/// Readings of one quantity.
class Samples {
public:
    void Add(double reading) { _readings.push_back(reading); }

    /// Adds the processor time, in milliseconds, that all threads spend during `work`.
    void Time(const auto& work) {
        const std::clock_t start = std::clock();
        work();
        Add(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    }

    double Median() {
        std::ranges::sort(_readings);
        return _readings.at(_readings.size() / 2);
    }

    double Total() const { return std::accumulate(_readings.begin(), _readings.end(), 0.0); }

private:
    std::vector<double> _readings;
};

} // namespace bench
