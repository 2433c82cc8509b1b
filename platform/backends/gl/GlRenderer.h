#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/backends/BackendGuard.h"
#include "platform/backends/gl/GlDisc.h"
#include "platform/backends/gl/GlDrawBatches.h"
#include "platform/backends/gl/GlFramebufferCache.h"
#include "platform/backends/gl/GlMeshCache.h"
#include "platform/backends/gl/GlProgram.h"
#include "platform/backends/gl/GlStreamBuffer.h"
#include "platform/backends/gl/GlTextureCache.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiMesh.h"

namespace engine {

class Camera;
class Font;
class ParticleEffect;

// The scene's one light: a sun from above and in front, with enough ambient and sky tint that
// colours stay bright and readable on every side.
struct GlLighting {
  // The way the light travels.
  Vec3 direction = glm::normalize(Vec3(0.3f, -1.0f, 0.45f));
  Vec3 diffuse{0.45f};
  float ambient = 0.55f;
  // Added on faces turned up and down respectively, blended by the normal's y.
  Vec3 skyTint{0.05f, 0.05f, 0.07f};
  Vec3 groundTint{0.03f, 0.02f, 0.0f};
};

// The OpenGL 3.3 core (and GLES 3) backend. Needs a current context for its whole life. Each frame
// it draws, through every active screen camera (the main one first): opaque meshes in instanced
// batches, blob shadows, see-through meshes, sprites, firework sparks and world-space UI; then the
// screen-space UI over everything. Geometry, textures, buffers and scratch storage are kept from
// frame to frame, so a steady scene allocates nothing.
class GlRenderer : public Renderer {
 public:
  // The renderer's shaders handed to the GPU's compiler: started as soon as the context is made,
  // they compile while the caller builds the rest, and create() waits for them only then.
  struct StartedShaders {
    GlProgram::Pending mesh;
    GlProgram::Pending plainMesh;
    GlProgram::Pending disc;
    GlProgram::Pending ui;
  };
  static StartedShaders startShaders();

  // Null, with one log line, when a shader does not compile or link. `font` may be null (no text).
  static std::unique_ptr<GlRenderer> create(const FrameClock& clock, Log& log, const Font* font) {
    return create(clock, log, font, startShaders());
  }
  static std::unique_ptr<GlRenderer> create(const FrameClock& clock, Log& log, const Font* font,
                                            StartedShaders shaders);
  ~GlRenderer() override;

  void render(Scene& scene) override;
  void renderCamera(Camera& camera, RenderTexture& target) override;

  // The drawable size in pixels; it starts as the context's viewport. The screen-space UI is laid
  // out on the scene's Screen, which a drawing at reduced resolution holds more pixels of than the
  // drawable: the UI is scaled to the viewport with everything else.
  void setViewport(int width, int height);
  // The font the UI's texts are laid out and drawn with from the next frame on; null draws no text.
  void setFont(const Font* font) { font_ = font; }
  int viewportHeight() const { return viewportHeight_; }

  // The last frame drawn on the screen (call before the swap), rows top to bottom, into `out`
  // resized to the viewport. False when nothing could be read.
  bool readScreen(Texture& out);

  int drawCallsLastFrame() const { return drawCallsLastFrame_; }
  std::uint64_t trianglesLastFrame() const { return trianglesLastFrame_; }

  GlLighting lighting;

 private:
  struct Programs {
    std::unique_ptr<GlProgram> mesh;
    std::unique_ptr<GlProgram> plainMesh;
    std::unique_ptr<GlProgram> disc;
    std::unique_ptr<GlProgram> ui;
  };
  // When each playing effect began, so its sparks follow from its age.
  struct EffectClock {
    const ParticleEffect* effect = nullptr;
    double start = 0.0;
    bool seen = false;
  };

  GlRenderer(const FrameClock& clock, const Font* font, Programs programs);

  // Everything a view needs that does not depend on the camera.
  void prepare(Scene& scene);
  void collectDiscs();
  double effectStart(const ParticleEffect& effect);
  void drawView(const Camera& camera, float aspect, int viewportHeight, bool clearColor);
  void drawMeshBatches(std::span<const GlBatch> batches, const Mat4& viewProjection, bool lit);
  void useMeshProgram(const GlProgram& program, const Mat4& viewProjection, bool lit);
  void drawDiscs(std::size_t first, std::size_t count, const Mat4& viewProjection, Vec3 axisU, Vec3 axisV,
                 float softStart);
  void drawUi(std::span<const UiDrawRun> runs, const Mat4& viewProjection);
  void countDraw(std::uint64_t triangles);

  const FrameClock& clock_;
  const Font* font_;
  Programs programs_;
  GlMeshCache meshes_;
  GlTextureCache textures_;
  GlFramebufferCache framebuffers_;
  DrawList drawList_;
  GlDrawBatches batches_;
  GlStreamBuffer meshInstances_;
  GlStreamBuffer discInstances_;
  GlStreamBuffer uiVertices_;
  GLuint discCorners_ = 0;
  GLuint discArray_ = 0;
  GLuint uiArray_ = 0;
  UiMesh ui_;
  std::vector<GlDisc> discs_;
  std::size_t shadowCount_ = 0;
  std::vector<EffectClock> effectClocks_;
  std::vector<Camera*> cameras_;
  int viewportWidth_ = 1;
  int viewportHeight_ = 1;
  int drawCalls_ = 0;
  std::uint64_t triangles_ = 0;
  int drawCallsLastFrame_ = 0;
  std::uint64_t trianglesLastFrame_ = 0;
};

}  // namespace engine
