#include "game/assets/Icons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

namespace game::icons {
namespace {

using engine::Vec2;
using engine::Vec4;

// Coverage of a shape from its signed distance in pixels (negative inside): one pixel of soft edge.
float coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float circle(Vec2 p, Vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float box(Vec2 p, Vec2 centre, Vec2 half, float round = 0.0f) {
  const Vec2 q = glm::abs(p - centre) - half + Vec2(round);
  return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - round;
}

float segment(Vec2 p, Vec2 a, Vec2 b, float width) {
  const Vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t)) - width * 0.5f;
}

// An arc of a ring about `centre`, facing +x, within `halfAngle` radians of the axis.
float arc(Vec2 p, Vec2 centre, float radius, float width, float halfAngle) {
  const Vec2 d = p - centre;
  const float ring = std::abs(glm::length(d) - radius) - width * 0.5f;
  return std::atan2(std::abs(d.y), d.x) <= halfAngle ? ring : std::max(ring, 2.0f);
}

// The speaker: a box and a cone opening to the right.
float speaker(Vec2 p) {
  const float body = box(p, {22, 32}, {6, 7}, 1.5f);
  // The cone: between two slanted edges, from x 24 to x 36.
  const float slant = (p.x - 24.0f) * 0.75f + 7.0f;
  const float cone = std::max({24.0f - p.x, p.x - 36.0f, std::abs(p.y - 32.0f) - slant});
  return std::min(body, cone);
}

template <typename Paint>
engine::Texture draw(Paint&& paint, int side = kIconSide) {
  engine::Texture picture(side, side);
  const float unitsPerPixel = static_cast<float>(kIconSide) / static_cast<float>(side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Pixel centres on the 64-unit grid, y up, so the shapes read as drawn.
      const Vec2 p = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(side - y) - 0.5f} * unitsPerPixel;
      picture.setPixel(x, y, engine::Rgba8::fromColor(paint(p)));
    }
  }
  return picture;
}

// `top` laid over `under` by its alpha.
Vec4 over(Vec4 under, Vec4 top) {
  const float alpha = top.w + under.w * (1.0f - top.w);
  if (alpha <= 0.0f) return Vec4(0.0f);
  const engine::Vec3 rgb = (engine::Vec3(top) * top.w + engine::Vec3(under) * under.w * (1.0f - top.w)) / alpha;
  return {rgb, alpha};
}

Vec4 withCoverage(engine::Vec3 rgb, float amount) { return {rgb, amount}; }

// The icon's heart, one bead a cell, top row first.
constexpr std::array<std::string_view, 6> kHeart{".XX.XX.", "XXXXXXX", "XXXXXXX", ".XXXXX.", "..XXX..", "...X..."};
constexpr float kBeadCell = 7.0f;

// The centre of the heart's bead in whose cell `p` lies, if that cell holds one.
std::optional<Vec2> heartBead(Vec2 p) {
  const float left = 32.0f - kBeadCell * static_cast<float>(kHeart[0].size()) / 2.0f;
  const float top = 32.0f + kBeadCell * static_cast<float>(kHeart.size()) / 2.0f;
  const float column = std::floor((p.x - left) / kBeadCell);
  const float row = std::floor((top - p.y) / kBeadCell);
  if (row < 0.0f || column < 0.0f || row >= static_cast<float>(kHeart.size()) ||
      column >= static_cast<float>(kHeart[0].size()) ||
      kHeart[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] != 'X') {
    return std::nullopt;
  }
  return Vec2{left + (column + 0.5f) * kBeadCell, top - (row + 0.5f) * kBeadCell};
}

}  // namespace

engine::Texture sound(bool on) {
  const engine::Vec3 disc = on ? engine::Vec3(0.24f, 0.74f, 0.40f) : engine::Vec3(0.55f, 0.57f, 0.62f);
  return draw([&](Vec2 p) {
    Vec4 colour = withCoverage(disc, coverage(circle(p, {32, 32}, 30)));
    float mark = speaker(p);
    if (on) {
      mark = std::min({mark, arc(p, {34, 32}, 8, 3, 0.8f), arc(p, {34, 32}, 15, 3, 0.8f)});
    } else {
      mark = std::min({mark, segment(p, {40, 26}, {52, 38}, 3.5f), segment(p, {40, 38}, {52, 26}, 3.5f)});
    }
    return over(colour, withCoverage(engine::Vec3(1.0f), coverage(mark) * colour.w));
  });
}

engine::Texture gear() {
  constexpr float kTeeth = 8.0f;
  constexpr float kWholeTurn = 2.0f * std::numbers::pi_v<float>;
  return draw([](Vec2 p) {
    Vec4 colour = withCoverage({0.30f, 0.34f, 0.44f}, coverage(circle(p, {32, 32}, 30)));
    const Vec2 d = p - Vec2(32.0f);
    // The teeth: a ring whose outer edge steps out where the angle falls on a tooth.
    const float turn = std::atan2(d.y, d.x) / kWholeTurn * kTeeth;
    const float onTooth = std::abs(turn - std::round(turn)) < 0.25f ? 1.0f : 0.0f;
    const float outer = glm::length(d) - (15.0f + 5.0f * onTooth);
    const float wheel = std::max(outer, -(glm::length(d) - 6.0f));
    return over(colour, withCoverage(engine::Vec3(1.0f), coverage(wheel) * colour.w));
  });
}

engine::Texture music(bool on) {
  const engine::Vec3 disc = on ? engine::Vec3(0.24f, 0.52f, 0.80f) : engine::Vec3(0.55f, 0.57f, 0.62f);
  return draw([&](Vec2 p) {
    Vec4 colour = withCoverage(disc, coverage(circle(p, {32, 32}, 30)));
    // Two beamed eighth notes.
    float mark = std::min({circle(p, {23, 21}, 5), circle(p, {40, 18}, 5), segment(p, {27, 22}, {27, 44}, 3),
                           segment(p, {44, 19}, {44, 41}, 3), segment(p, {27, 44}, {44, 41}, 5)});
    if (!on) mark = std::min(mark, segment(p, {14, 14}, {50, 50}, 3.5f));
    return over(colour, withCoverage(engine::Vec3(1.0f), coverage(mark) * colour.w));
  });
}

engine::Texture coin() {
  return draw([](Vec2 p) {
    const float rim = circle(p, {32, 32}, 30);
    Vec4 colour = withCoverage({0.86f, 0.58f, 0.10f}, coverage(rim));
    colour = over(colour, withCoverage({1.0f, 0.82f, 0.22f}, coverage(circle(p, {32, 32}, 24))));
    // A bright glint up and to the left.
    return over(colour, withCoverage({1.0f, 0.95f, 0.7f}, 0.8f * coverage(circle(p, {24, 42}, 5))));
  });
}
engine::Texture appIcon(int side) {
  // Edges stay one pixel soft at every size: distances on the grid are scaled to pixels.
  const float pixelsPerUnit = static_cast<float>(side) / static_cast<float>(kIconSide);
  const auto soft = [pixelsPerUnit](float distance) { return coverage(distance * pixelsPerUnit); };
  return draw(
      [&](Vec2 p) {
        const Vec4 tile = withCoverage({0.13f, 0.58f, 0.62f}, soft(box(p, {32, 32}, {32, 32}, 12)));
        const std::optional<Vec2> bead = heartBead(p);
        if (!bead) return tile;
        // A ring around the bead's hole, with a shine up and to the left.
        const float ring = std::max(circle(p, *bead, 3.1f), -circle(p, *bead, 1.1f));
        const Vec4 red = over(tile, withCoverage({0.90f, 0.18f, 0.24f}, soft(ring)));
        return over(red, withCoverage(engine::Vec3(1.0f), 0.5f * soft(circle(p, *bead + Vec2(-1.6f, 1.6f), 0.7f))));
      },
      side);
}

}  // namespace game::icons
