#include "platform/backends/web/WebPictureChooser.h"

#include <emscripten.h>

namespace engine {
namespace {

EM_JS(void, openPagePicker, (), {
  if (Module.choosePicture) Module.choosePicture();
});

}  // namespace

void WebPictureChooser::choose() { openPagePicker(); }

}  // namespace engine
