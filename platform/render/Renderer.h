#pragma once

namespace engine {

class Camera;
class RenderTexture;
class Scene;

// Draws the scene. A backend (the null one for headless runs and tests, a GPU one for the window)
// implements both calls; the engine calls render once per frame, after destroys and reloads.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // Draws the active, enabled renderers of `scene` through the cameras that target the screen.
  virtual void render(Scene& scene) = 0;
  // Renders the view of `camera` once into `target`, whose pixels can be read when this returns.
  virtual void renderCamera(Camera& camera, RenderTexture& target) = 0;
};

}  // namespace engine
