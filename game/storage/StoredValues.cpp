/*
 * Checks stored numbers before the game uses them and keeps later sums within the same bounds.
 * Both typed readers go through one template, which writes any replacement back to the store, so
 * the next read finds a usable value and logs nothing.
 */
#include "game/storage/StoredValues.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/storage/Preferences.h"
#include "platform/core/Log.h"

namespace game {
namespace {

template <typename T>
constexpr std::string_view kTypeName = std::is_same_v<T, int> ? "an int" : "a float";

// `fallback` is returned and stored unchecked, so the caller must pass one that lies within
// `bounds`.
template <typename T, typename Bounds>
T keepStored(engine::Services& services, std::string_view key, T fallback, Bounds bounds) {
  engine::PreferenceStore& store = preferences(services);
  const std::optional<engine::PreferenceValue> stored = store.value(key);
  if (!stored) {
    store.set(key, fallback);
    return fallback;
  }
  std::string why;
  // Matches the stored type exactly: an int under a float key is not converted but replaced.
  if (const T* number = std::get_if<T>(&*stored)) {
    // Written so that NaN, which compares false with everything, is out of range too.
    if (*number >= bounds.least && *number <= bounds.most) return *number;
    // IntBounds has no such member, so this branch is compiled for floats only. With bounds of 0.5
    // to 10, a stored 12.5 becomes 10, while 0.2 or infinity gives way to the fallback.
    if constexpr (requires { bounds.holdAtMost; }) {
      if (bounds.holdAtMost && *number > bounds.most && std::isfinite(*number)) {
        services.lent<engine::Log>().info(
            fmt::format("Stored {} {} is above the top; using {}", key, *number, bounds.most));
        store.set(key, bounds.most);
        return bounds.most;
      }
    }
    why = fmt::format("{} is out of range ({} to {})", *number, bounds.least, bounds.most);
  } else {
    why = std::visit([](auto other) { return fmt::format("{} is not {}", other, kTypeName<T>); }, *stored);
  }
  services.lent<engine::Log>().info(fmt::format("Stored {} {}; using {}", key, why, fallback));
  store.set(key, fallback);
  return fallback;
}

}  // namespace

int keepStoredInt(engine::Services& services, std::string_view key, int fallback, IntBounds bounds) {
  return keepStored(services, key, fallback, bounds);
}

float keepStoredFloat(engine::Services& services, std::string_view key, float fallback, FloatBounds bounds) {
  return keepStored(services, key, fallback, bounds);
}

// Adds in long long, where INT_MAX + 1 does not overflow, and then clamps. With money bounds, 5
// and a step of -8 give 0.
int boundedSum(int value, long long step, IntBounds bounds) {
  return static_cast<int>(std::clamp(static_cast<long long>(value) + step, static_cast<long long>(bounds.least),
                                     static_cast<long long>(bounds.most)));
}

float boundedSum(float value, float step, FloatBounds bounds) {
  return std::clamp(value + step, bounds.least, bounds.most);
}

}  // namespace game
