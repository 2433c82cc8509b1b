/*
 * Simulates how a colour looks with a colour-vision deficiency and uses that to judge whether bead
 * colours can be confused. A colour is made linear, multiplied by the deficiency's matrix and
 * encoded as sRGB again; two colours treated this way are then compared by their distance in
 * CIELAB. Nothing is kept between calls.
 */
#include "game/art/ColourVision.h"

#include <algorithm>
#include <cmath>

#include "platform/render/CieLab.h"

namespace game {
namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

// Each row sums to 1 within rounding, so greys come through all three matrices practically
// unchanged.
constexpr Matrix kProtanopia{
    {{0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix kDeuteranopia{
    {{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix kTritanopia{
    {{1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f}, {0.004733f, 0.691367f, 0.303900f}}};

const Matrix& matrixOf(Deficiency deficiency) {
  switch (deficiency) {
    case Deficiency::Protanopia:
      return kProtanopia;
    case Deficiency::Deuteranopia:
      return kDeuteranopia;
    case Deficiency::Tritanopia:
      break;
  }
  return kTritanopia;
}

float toLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float toSrgb(float c) {
  // The matrices have negative entries and some above 1, so a mixed channel can leave 0 to 1: pure
  // green under protanopia gives red 1.05 and blue -0.05, which become 1 and 0.
  c = std::clamp(c, 0.0f, 1.0f);
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

}  // namespace

std::string_view nameOf(Deficiency deficiency) {
  switch (deficiency) {
    case Deficiency::Protanopia:
      return "protanopia";
    case Deficiency::Deuteranopia:
      return "deuteranopia";
    case Deficiency::Tritanopia:
      break;
  }
  return "tritanopia";
}

engine::Vec3 seenWith(Deficiency deficiency, engine::Vec3 srgb) {
  const engine::Vec3 linear{toLinear(srgb.x), toLinear(srgb.y), toLinear(srgb.z)};
  const Matrix& m = matrixOf(deficiency);
  engine::Vec3 seen;
  for (int row = 0; row < 3; ++row) {
    const auto& r = m[static_cast<std::size_t>(row)];
    seen[row] = toSrgb(r[0] * linear.x + r[1] * linear.y + r[2] * linear.z);
  }
  return seen;
}

bool lookAlike(Deficiency deficiency, engine::Vec3 a, engine::Vec3 b) {
  const float distance = std::sqrt(engine::labDistanceSquared(engine::labFromSrgb(seenWith(deficiency, a)),
                                                              engine::labFromSrgb(seenWith(deficiency, b))));
  return distance < kLookAlikeDistance;
}

// Tries each unordered pair once per deficiency and stops at the first match. Fewer than two
// colours give false; a repeated colour gives true, its distance being 0.
bool anyLookAlike(std::span<const engine::Vec3> colours) {
  for (std::size_t i = 0; i < colours.size(); ++i) {
    for (std::size_t j = i + 1; j < colours.size(); ++j) {
      for (const Deficiency deficiency : kDeficiencies) {
        if (lookAlike(deficiency, colours[i], colours[j])) return true;
      }
    }
  }
  return false;
}

}  // namespace game
