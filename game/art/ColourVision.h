#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/core/Math.h"

namespace game {

// The common colour-vision deficiencies, each at full strength: no long-wavelength cones
// (protanopia), no middle (deuteranopia), no short (tritanopia).
enum class Deficiency { Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Deficiency, 3> kDeficiencies{Deficiency::Protanopia, Deficiency::Deuteranopia,
                                                         Deficiency::Tritanopia};
std::string_view nameOf(Deficiency deficiency);

// An sRGB colour as a player with `deficiency` sees it, in sRGB: the linear colour through the
// simulation matrix of Machado, Oliveira and Fernandes (2009) at full severity.
engine::Vec3 seenWith(Deficiency deficiency, engine::Vec3 srgb);

// Two bead colours that a deficiency brings within this CIELAB distance are hard to tell apart
// on a small tile.
inline constexpr float kLookAlikeDistance = 15.0f;
bool lookAlike(Deficiency deficiency, engine::Vec3 a, engine::Vec3 b);
// Whether any two of `colours` look alike to a player with any of the deficiencies.
bool anyLookAlike(std::span<const engine::Vec3> colours);

}  // namespace game
