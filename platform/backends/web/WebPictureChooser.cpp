#include "platform/backends/web/WebPictureChooser.h"

#include <emscripten.h>

namespace engine {
namespace {

// The page scripts below are JavaScript, which the C++ layout would break.
// clang-format off
EM_JS(void, openPagePicker, (), {
  if (Module.choosePicture) Module.choosePicture();
});
// clang-format on

}  // namespace

void WebPictureChooser::choose() { openPagePicker(); }

}  // namespace engine
