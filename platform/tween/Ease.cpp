/*
 * Holds the easing formulas and the table that ties each to its enum value and name. Callers get a
 * plain function pointer from easeFunction() and apply it to progress themselves. The formulas
 * keep no state and expect progress in [0, 1]. Most InOut curves squeeze an In shape into the
 * first half and an Out shape into the second, meeting at 0.5.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the Back curves swing out: inBack dips to about -0.1 near t = 0.42.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;
// A factor on 10t inside the sine, so one full wave takes 0.3 of the progress.
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;
// The same for 20t, where one wave takes 0.225 of the progress.
constexpr float kElasticPeriodInOut = 2.0f * kPi / 4.5f;

float linear(float t) { return t; }

float inSine(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
float outSine(float t) { return std::sin(t * kPi / 2.0f); }
float inOutSine(float t) { return -(std::cos(kPi * t) - 1.0f) / 2.0f; }

// The polynomial curves differ only in their power.
template <int Power>
float inPower(float t) {
  return std::pow(t, static_cast<float>(Power));
}
template <int Power>
float outPower(float t) {
  // The In curve turned half round: for a power of 2, t = 0.5 gives 1 - 0.25 = 0.75.
  return 1.0f - std::pow(1.0f - t, static_cast<float>(Power));
}
template <int Power>
float inOutPower(float t) {
  const float p = static_cast<float>(Power);
  // The factor 2^(p-1) brings the first half to 0.5 at the middle: for a power of 3, 4 * 0.125 =
  // 0.5.
  return t < 0.5f ? std::pow(2.0f, p - 1.0f) * std::pow(t, p) : 1.0f - std::pow(-2.0f * t + 2.0f, p) / 2.0f;
}

// The power alone would give 2^-10, about 0.001, at the start, so zero is returned outright;
// outExpo needs the same at its end.
float inExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f); }
float outExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }
float inOutExpo(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
}

// Progress above 1 would make the root's argument negative and the result NaN.
float inCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float outCirc(float t) { return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f)); }
float inOutCirc(float t) {
  return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                  : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
}

float inBack(float t) { return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t; }
float outBack(float t) {
  const float u = t - 1.0f;
  return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
}
float inOutBack(float t) {
  const float c = kBackOvershootInOut;
  if (t < 0.5f) return (2.0f * t) * (2.0f * t) * ((c + 1.0f) * 2.0f * t - c) / 2.0f;
  // Runs from -1 at the middle to 0 at the end, so the curve goes from 0.5 to exactly 1.
  const float u = 2.0f * t - 2.0f;
  return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
}

float inElastic(float t) {
  // The formula leaves a residue of about -0.0005 at 0, so the ends are returned exactly.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
}
float outElastic(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
}
float inOutElastic(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  // The offset 11.125 makes the wave -1 at t = 0.5, so both halves give 0.5 there.
  const float wave = std::sin((20.0f * t - 11.125f) * kElasticPeriodInOut);
  return t < 0.5f ? -std::pow(2.0f, 20.0f * t - 10.0f) * wave / 2.0f
                  : std::pow(2.0f, -20.0f * t + 10.0f) * wave / 2.0f + 1.0f;
}

// Four parabolas of equal steepness, each later one centred on a bounce and lifted so that it ends
// at 1. At t = 0.5 the second applies: t becomes about -0.045, giving 0.0156 + 0.75 = 0.7656.
float outBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float inBounce(float t) { return 1.0f - outBounce(1.0f - t); }
float inOutBounce(float t) {
  // Each half runs a whole bounce at double speed: t = 0.25 gives (1 - outBounce(0.5)) / 2, about
  // 0.117.
  return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
}

struct Curve {
  std::string_view name;
  EaseFunction function;
};

// In the order of the enum, which indexes it.
constexpr std::array<Curve, kEaseCount> kCurves{{
    {"Linear", linear},
    {"InSine", inSine},
    {"OutSine", outSine},
    {"InOutSine", inOutSine},
    {"InQuad", inPower<2>},
    {"OutQuad", outPower<2>},
    {"InOutQuad", inOutPower<2>},
    {"InCubic", inPower<3>},
    {"OutCubic", outPower<3>},
    {"InOutCubic", inOutPower<3>},
    {"InQuart", inPower<4>},
    {"OutQuart", outPower<4>},
    {"InOutQuart", inOutPower<4>},
    {"InQuint", inPower<5>},
    {"OutQuint", outPower<5>},
    {"InOutQuint", inOutPower<5>},
    {"InExpo", inExpo},
    {"OutExpo", outExpo},
    {"InOutExpo", inOutExpo},
    {"InCirc", inCirc},
    {"OutCirc", outCirc},
    {"InOutCirc", inOutCirc},
    {"InBack", inBack},
    {"OutBack", outBack},
    {"InOutBack", inOutBack},
    {"InElastic", inElastic},
    {"OutElastic", outElastic},
    {"InOutElastic", inOutElastic},
    {"InBounce", inBounce},
    {"OutBounce", outBounce},
    {"InOutBounce", inOutBounce},
}};

}  // namespace

// The index is not checked, so `ease` must be one of the enumerators.
EaseFunction easeFunction(Ease ease) { return kCurves[static_cast<std::size_t>(ease)].function; }

std::string_view easeName(Ease ease) { return kCurves[static_cast<std::size_t>(ease)].name; }

// Matches the exact spelling, case included; the position in the table is the enum value.
std::optional<Ease> easeNamed(std::string_view name) {
  for (std::size_t i = 0; i < kCurves.size(); ++i) {
    if (kCurves[i].name == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace engine
