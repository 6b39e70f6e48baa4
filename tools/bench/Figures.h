#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace hm::bench {

/// Prints one `name value` line.
void Report(std::string_view name, double value);

/// The seconds that `work` takes on the wall clock.
double Timed(const std::function<void()>& work);
/// The median of `a`'s time over `b`'s, run in turn `rounds` times so that both meet the same machine.
double MedianRatio(int rounds, const std::function<void()>& a, const std::function<void()>& b);
double Median(std::vector<double> values);

void MeasureFrames();
void MeasurePhysics();
void MeasureStore();
/// The shipped town: speed, drawing, allocations, hitches, loading and memory. `views` also prints each
/// view's drawing figures on the error stream; the hitches are measured over `playSeconds` of play.
void MeasureGame(bool views, int playSeconds);

}  // namespace hm::bench
