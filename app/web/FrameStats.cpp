/*
 * Keeps the latest frame times in two ring buffers that share one write position, and averages the
 * filled part when asked.
 */
#include "app/web/FrameStats.h"

#include <algorithm>
#include <numeric>

namespace app {
namespace {

template <std::size_t N>
double mean(const std::array<double, N>& values, int count) {
  if (count == 0) return 0.0;
  // Until the ring is full, the filled slots are the first `count`; afterwards they are the whole
  // array, and a mean does not depend on their order.
  return std::accumulate(values.begin(), values.begin() + count, 0.0) / count;
}

}  // namespace

void FrameStats::add(double intervalMs, double workMs) {
  intervals_[static_cast<std::size_t>(next_)] = intervalMs;
  work_[static_cast<std::size_t>(next_)] = workMs;
  next_ = (next_ + 1) % kWindow;
  count_ = std::min(count_ + 1, kWindow);
}

double FrameStats::meanIntervalMs() const { return mean(intervals_, count_); }
double FrameStats::meanWorkMs() const { return mean(work_, count_); }

}  // namespace app
