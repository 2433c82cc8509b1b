#pragma once

#include <array>

namespace app {

// The page's frame counter: the mean time between frames and the mean time the game's own work
// took in each, over the last kWindow frames.
class FrameStats {
 public:
  static constexpr int kWindow = 120;

  // One frame that began `intervalMs` after the one before and took `workMs` of work.
  void add(double intervalMs, double workMs);
  int frames() const { return count_; }
  double meanIntervalMs() const;
  double meanWorkMs() const;

 private:
  std::array<double, kWindow> intervals_{};
  std::array<double, kWindow> work_{};
  int next_ = 0;
  int count_ = 0;
};

}  // namespace app
