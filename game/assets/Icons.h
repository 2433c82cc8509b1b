#pragma once

#include "platform/render/Texture.h"

// The little pictures of the screens, drawn at start-up so the game needs no image files: shapes
// with soft edges on a transparent ground, kIconSide pixels square.
namespace game::icons {

inline constexpr int kIconSide = 64;

// A white speaker on a green disc, with sound waves when on; on a grey disc and crossed out when off.
engine::Texture sound(bool on);
// A white gear on a slate disc: the settings.
engine::Texture gear();
// Two white notes on a blue disc when on; on a grey disc and struck through when off.
engine::Texture music(bool on);
// A gold coin with a darker rim and a raised middle.
engine::Texture coin();
// The game's own icon for home screens and browser tabs, `side` pixels square: a heart of red beads
// on a teal tile with rounded corners. Drawn on the same 64-unit grid as the others, scaled.
engine::Texture appIcon(int side);

}  // namespace game::icons
