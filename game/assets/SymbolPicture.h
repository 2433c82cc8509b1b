#pragma once

#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace game {

// A tile's face with its colour's letter on it, for the symbols setting: the tile's colour all
// over, the letter across most of it in bold strokes of dark or light ink, whichever stands out
// more from the tile, so that it reads in grey too. Made once per letter and colour and shared. Without the UI font
// there is no letter: the face is the plain colour, after one log line.
std::shared_ptr<const engine::Texture> symbolPicture(char letter, engine::Vec4 tile, engine::Log& log);

}  // namespace game
