#pragma once

#include "platform/render/Texture.h"

namespace game {

// `picture` in shades of grey (luminance), transparency kept: the preview of an art still to make.
engine::Texture greyPicture(const engine::Texture& picture);

}  // namespace game
