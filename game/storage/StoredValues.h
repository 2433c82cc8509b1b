#pragma once

#include <climits>
#include <string_view>

#include "platform/core/Services.h"

// Stored values are outside input: another program, an old build or a damaged disk may have put
// anything there. Each one the game relies on is checked once per scene load against these bounds,
// and every sum and product on them saturates at its bound, so nothing built on them overflows.
namespace game {

struct IntBounds {
  int least = INT_MIN;
  int most = INT_MAX;
};

struct FloatBounds {
  float least;
  float most;
  // A finite value above `most` is held at `most` rather than replaced, keeping what the player earned.
  bool holdAtMost = false;
};

inline constexpr IntBounds kMoneyBounds{0, INT_MAX};
inline constexpr IntBounds kPriceBounds{0, INT_MAX};
// A million beads a trip is far past any design, and keeps every count built on it within an int.
inline constexpr IntBounds kStackSizeBounds{1, 1'000'000};
// World units per second. Up to the top the character stays within the borders and out of the
// machines whatever the frame time; upgrades stop there, and an older build's faster speed is held
// at it.
inline constexpr FloatBounds kSpeedBounds{0.5f, 10.0f, true};
inline constexpr FloatBounds kColliderRadiusBounds{0.01f, 10.0f};

// The int stored under `key`. A missing key gets `fallback` stored; a float in its place or an int
// outside `bounds` is replaced by `fallback`, with one log line.
int keepStoredInt(engine::Services& services, std::string_view key, int fallback, IntBounds bounds = {});
// The same for a float key; NaN and infinities are out of any bounds.
float keepStoredFloat(engine::Services& services, std::string_view key, float fallback, FloatBounds bounds);

// `value` + `step`, held within `bounds`.
int boundedSum(int value, long long step, IntBounds bounds);
float boundedSum(float value, float step, FloatBounds bounds);

}  // namespace game
