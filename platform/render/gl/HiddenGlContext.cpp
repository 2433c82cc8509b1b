/*
 * Brings up SDL video, a hidden window and a GL context in that order, and the destructor takes
 * them down in reverse. A step that fails undoes the ones before it, so the caller gets a complete
 * object or null.
 */
#include "platform/render/gl/HiddenGlContext.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<HiddenGlContext> HiddenGlContext::create(int width, int height, std::string& error) {
  // The hint only counts when video is not running yet; a running driver is used as it is.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // SDL reads these attributes when it makes the window and context, so they must be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("beadshop", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window == nullptr) {
    // Copied before the clean-up, whose own SDL calls could replace the message.
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<HiddenGlContext>(new HiddenGlContext(window, context, width, height));
}

HiddenGlContext::~HiddenGlContext() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  // Balances the init in create(); SDL counts these, so other users of video keep it running.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
