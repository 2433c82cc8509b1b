#include "platform/backends/web/WebHaptics.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstddef>

namespace engine {
namespace {

// Longer patterns are cut here; the game's own are a few steps.
constexpr std::size_t kMaxSteps = 32;

// The page scripts below are JavaScript, which the C++ layout would break.
// clang-format off
// The browser's patterns start with a vibration and ours with a wait, so a zero-length buzz leads.
EM_JS(void, vibratePattern, (const double* steps, int count), {
  if (!navigator.vibrate) return;
  var pattern = [0];
  for (var i = 0; i < count; ++i) pattern.push(HEAPF64[(steps >> 3) + i]);
  try {
    navigator.vibrate(pattern);
  } catch (e) {
  }
});
// clang-format on

}  // namespace

void WebHaptics::vibrate(std::span<const std::int64_t> patternMs) {
  std::array<double, kMaxSteps> steps{};
  const std::size_t count = std::min(patternMs.size(), kMaxSteps);
  for (std::size_t i = 0; i < count; ++i) steps[i] = static_cast<double>(std::max<std::int64_t>(patternMs[i], 0));
  if (count > 0) vibratePattern(steps.data(), static_cast<int>(count));
}

}  // namespace engine
