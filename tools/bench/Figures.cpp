/*
 * Times work on a steady clock and boils repeated timings down to a median ratio, printed on
 * standard output.
 */
#include "bench/Figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace hm::bench {

void Report(std::string_view name, double value) {
    fmt::print("{} {:.6g}\n", name, std::round(value * 1000) / 1000);
    std::fflush(stdout);
}

double Timed(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double MedianRatio(int rounds, const std::function<void()>& a, const std::function<void()>& b) {
    std::vector<double> ratios;
    for (int i = 0; i < rounds; ++i) {
        const double first = Timed(a);
        ratios.push_back(first / Timed(b));
    }
    return Median(std::move(ratios));
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    // An even count gives the upper of the two middle values, so 1, 2, 3, 4 yields 3. The list
    // must hold at least one value.
    return values[values.size() / 2];
}

}  // namespace hm::bench
