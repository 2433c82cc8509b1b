/*
 * Converts sRGB to CIELAB and measures how far apart two Lab colours are. labFromSrgb undoes the
 * sRGB transfer curve, mixes the channels into XYZ relative to white, then bends each through
 * labCurve. One difference comes back squared and the other does not, so their values must not be
 * compared with each other.
 */
#include "platform/render/CieLab.h"

#include <cmath>

namespace engine {
namespace {

float linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float labCurve(float t) {
  constexpr float kEdge = 216.0f / 24389.0f;
  constexpr float kSlope = 24389.0f / 27.0f;
  // The straight piece avoids the cube root's endless steepness at zero; both pieces give 6/29 at
  // kEdge.
  return t > kEdge ? std::cbrt(t) : (kSlope * t + 16.0f) / 116.0f;
}

}  // namespace

Lab labFromSrgb(Vec3 rgb) {
  const float r = linear(rgb.x);
  const float g = linear(rgb.y);
  const float b = linear(rgb.z);
  // sRGB to XYZ (the matrix to seven places, so white comes out grey), each divided by the D65
  // white's own value.
  const float x = labCurve((0.4124564f * r + 0.3575761f * g + 0.1804375f * b) / 0.95047f);
  // White's Y is 1, so this row needs no division.
  const float y = labCurve(0.2126729f * r + 0.7151522f * g + 0.0721750f * b);
  const float z = labCurve((0.0193339f * r + 0.1191920f * g + 0.9503041f * b) / 1.08883f);
  return {116.0f * y - 16.0f, 500.0f * (x - y), 200.0f * (y - z)};
}

float labDistanceSquared(const Lab& p, const Lab& q) {
  const float dL = p.L - q.L;
  const float da = p.a - q.a;
  const float db = p.b - q.b;
  return dL * dL + da * da + db * db;
}

double deltaE2000(const Lab& p, const Lab& q) {
  constexpr double kPi = 3.14159265358979323846;
  constexpr double kDegrees = 180.0 / kPi;
  constexpr double kRadians = kPi / 180.0;
  // Climbs from 0 for greys toward 1 for vivid colours; at chroma 25 it is about 0.71.
  const auto seventh = [](double c) {
    const double c7 = std::pow(c, 7.0);
    return std::sqrt(c7 / (c7 + 6103515625.0));  // 25^7
  };
  const double L1 = p.L, a1 = p.a, b1 = p.b;
  const double L2 = q.L, a2 = q.a, b2 = q.b;
  // a* is stretched for near-neutral colours, whose hue the eye reads more finely.
  const double g = 0.5 * (1.0 - seventh((std::hypot(a1, b1) + std::hypot(a2, b2)) / 2.0));
  const double a1p = (1.0 + g) * a1;
  const double a2p = (1.0 + g) * a2;
  const double c1 = std::hypot(a1p, b1);
  const double c2 = std::hypot(a2p, b2);
  const auto hue = [&](double b, double a) {
    if (a == 0.0 && b == 0.0) return 0.0;
    const double h = std::atan2(b, a) * kDegrees;
    return h < 0.0 ? h + 360.0 : h;
  };
  const double h1 = hue(b1, a1p);
  const double h2 = hue(b2, a2p);
  const bool grey = c1 * c2 == 0.0;

  double dh = grey ? 0.0 : h2 - h1;
  // Takes the short way round the hue circle: from 350 to 10 degrees is -340, which becomes 20.
  if (dh > 180.0) dh -= 360.0;
  if (dh < -180.0) dh += 360.0;
  const double dL = L2 - L1;
  const double dC = c2 - c1;
  const double dH = 2.0 * std::sqrt(c1 * c2) * std::sin(dh * kRadians / 2.0);

  const double meanL = (L1 + L2) / 2.0;
  const double meanC = (c1 + c2) / 2.0;
  // A grey has hue 0, so the plain sum is already the other colour's hue and must not be halved.
  double meanH = h1 + h2;
  if (!grey) {
    if (std::abs(h1 - h2) <= 180.0) {
      meanH /= 2.0;
    } else {
      // Averages across the 0 degree seam: 350 and 20 sum to 370 and give 5, not 185.
      meanH = meanH < 360.0 ? (meanH + 360.0) / 2.0 : (meanH - 360.0) / 2.0;
    }
  }
  const double t = 1.0 - 0.17 * std::cos((meanH - 30.0) * kRadians) + 0.24 * std::cos(2.0 * meanH * kRadians) +
                   0.32 * std::cos((3.0 * meanH + 6.0) * kRadians) - 0.20 * std::cos((4.0 * meanH - 63.0) * kRadians);
  const double lightOffset = (meanL - 50.0) * (meanL - 50.0);
  const double sL = 1.0 + 0.015 * lightOffset / std::sqrt(20.0 + lightOffset);
  const double sC = 1.0 + 0.045 * meanC;
  const double sH = 1.0 + 0.015 * meanC * t;
  // The blue region's chroma and hue differences are rotated against each other.
  const double rotation = 30.0 * std::exp(-std::pow((meanH - 275.0) / 25.0, 2.0));
  const double rT = -std::sin(2.0 * rotation * kRadians) * 2.0 * seventh(meanC);
  const double l = dL / sL;
  const double c = dC / sC;
  const double h = dH / sH;
  return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

}  // namespace engine
