/*
 * Converts sRGB colours to CIELAB and compares them by squared distance: channels are made linear,
 * mixed into XYZ relative to white, then passed through labCurve.
 */
#include "platform/render/CieLab.h"

#include <cmath>

namespace engine {
namespace {

float linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float labCurve(float t) {
  // The straight line used up to kEdge meets the cube root there: both give 24 / 116, about 0.207.
  constexpr float kEdge = 216.0f / 24389.0f;
  constexpr float kSlope = 24389.0f / 27.0f;
  return t > kEdge ? std::cbrt(t) : (kSlope * t + 16.0f) / 116.0f;
}

}  // namespace

Lab labFromSrgb(Vec3 rgb) {
  const float r = linear(rgb.x);
  const float g = linear(rgb.y);
  const float b = linear(rgb.z);
  // sRGB to XYZ, each divided by the D65 white's own value.
  const float x = labCurve((0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f);
  const float y = labCurve(0.2126f * r + 0.7152f * g + 0.0722f * b);
  const float z = labCurve((0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f);
  // Greys have nearly equal x, y and z, so a and b come out near 0.
  return {116.0f * y - 16.0f, 500.0f * (x - y), 200.0f * (y - z)};
}

float labDistanceSquared(const Lab& p, const Lab& q) {
  const float dL = p.L - q.L;
  const float da = p.a - q.a;
  const float db = p.b - q.b;
  return dL * dL + da * da + db * db;
}

}  // namespace engine
