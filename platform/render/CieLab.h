#pragma once

#include "platform/core/Math.h"

namespace engine {

// A colour in CIELAB (D65 white): L from 0 (black) to 100 (white), a green to red, b blue to yellow.
// Distances in it follow what the eye sees far better than distances between RGB values.
struct Lab {
  float L = 0.0f;
  float a = 0.0f;
  float b = 0.0f;
};

// `rgb` holds sRGB channels in [0, 1].
Lab labFromSrgb(Vec3 rgb);
// The squared CIE76 colour difference: cheap, and what a mean of colours minimises.
float labDistanceSquared(const Lab& p, const Lab& q);
// The CIEDE2000 colour difference, which weighs lightness, chroma and hue as the eye does (blues
// and greys above all, where CIE76 misjudges). Worked in double precision throughout.
double deltaE2000(const Lab& p, const Lab& q);

}  // namespace engine
