/*
 * Draws a scene through its cameras with OpenGL and can read the pixels back. Both entry points,
 * render for the screen and renderCamera for an off-screen target, first run prepare, which fills
 * the draw list, disc list and UI vertices, then drawView, which batches the meshes for one camera
 * and draws the passes in a fixed order. The lists and stream buffers are members shared by both
 * paths and overwritten by each prepare, so the two must not be interleaved. Shaders are started
 * together and waited for later, in create.
 */
#include "platform/backends/gl/GlRenderer.h"

#include <algorithm>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/backends/gl/GlAttributes.h"
#include "platform/backends/gl/GlFireworks.h"
#include "platform/backends/gl/GlShaderSources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/UiRegistry.h"

namespace engine {

namespace {

// Sparks keep a solid core and fade only near their rim; shadows fade all the way from the centre.
constexpr float kSparkSoftStart = 0.3f;
constexpr float kShadowSoftStart = 0.0f;
// Lifts shadows off the ground they lie on, so they win the depth test against it.
constexpr float kShadowLift = 0.002f;

// GL reads rows bottom to top; textures keep them top to bottom.
void flipRows(std::span<std::uint8_t> bytes, int width, int height) {
  const auto rowBytes = static_cast<std::size_t>(width) * Texture::kChannels;
  // Stopping at half the height swaps each pair once: with 5 rows, 0 and 4 then 1 and 3 change
  // places, and row 2 stays.
  for (int row = 0; row < height / 2; ++row) {
    auto top = bytes.begin() + static_cast<std::ptrdiff_t>(row * rowBytes);
    auto bottom = bytes.begin() + static_cast<std::ptrdiff_t>((height - 1 - row) * rowBytes);
    std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(rowBytes), bottom);
  }
}

// Reads from whichever framebuffer is bound for reading. `out` must already be width × height,
// because the read writes straight into its bytes.
void readPixelsInto(Texture& out, int width, int height) {
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::span<std::uint8_t> bytes = out.bytes();
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  flipRows(bytes, width, height);
}

// The setUniform overloads write to the program in use, so program.use() has to come first. A name
// the linker dropped has location -1, which GL ignores.
void setUniform(const GlProgram& program, const char* name, const Mat4& value) {
  glUniformMatrix4fv(program.uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}
void setUniform(const GlProgram& program, const char* name, Vec3 value) {
  glUniform3f(program.uniform(name), value.x, value.y, value.z);
}
void setUniform(const GlProgram& program, const char* name, float value) { glUniform1f(program.uniform(name), value); }

}  // namespace

GlRenderer::StartedShaders GlRenderer::startShaders() {
  return {GlProgram::start("mesh", shaders::kMeshVertex, shaders::kMeshFragment),
          GlProgram::start("plain mesh", shaders::kMeshVertex, shaders::kPlainMeshFragment),
          GlProgram::start("disc", shaders::kDiscVertex, shaders::kDiscFragment),
          GlProgram::start("ui", shaders::kUiVertex, shaders::kUiFragment)};
}

// On the first failure the programs finished so far, and the pending ones left in `shaders`, are
// destroyed on return.
std::unique_ptr<GlRenderer> GlRenderer::create(const FrameClock& clock, Log& log, const Font* font,
                                               StartedShaders shaders) {
  Programs programs;
  programs.mesh = GlProgram::finish(std::move(shaders.mesh), log);
  if (!programs.mesh) return nullptr;
  programs.plainMesh = GlProgram::finish(std::move(shaders.plainMesh), log);
  if (!programs.plainMesh) return nullptr;
  programs.disc = GlProgram::finish(std::move(shaders.disc), log);
  if (!programs.disc) return nullptr;
  programs.ui = GlProgram::finish(std::move(shaders.ui), log);
  if (!programs.ui) return nullptr;
  return std::unique_ptr<GlRenderer>(new GlRenderer(clock, font, std::move(programs)));
}

// Keeps a reference to the clock and a bare pointer to the font, and owns neither, so both must
// outlive their use here.
GlRenderer::GlRenderer(const FrameClock& clock, const Font* font, Programs programs)
    : clock_(clock), font_(font), programs_(std::move(programs)) {
  GLint viewport[4] = {0, 0, 1, 1};
  glGetIntegerv(GL_VIEWPORT, viewport);
  setViewport(viewport[2], viewport[3]);

  // Two triangles spanning the disc's square, corners at ±0.5.
  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
  glGenBuffers(1, &discCorners_);
  glGenVertexArrays(1, &discArray_);
  glBindVertexArray(discArray_);
  glBindBuffer(GL_ARRAY_BUFFER, discCorners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  gl::floatAttribute(0, 2, 2 * sizeof(float), 0);
  // Attributes 1 and 2 advance once per disc, not per corner. Their pointers are left to
  // drawDiscs, which aims them at a different range on each call.
  for (GLuint attribute = 1; attribute <= 2; ++attribute) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribDivisor(attribute, 1);
  }

  glGenVertexArrays(1, &uiArray_);
  glBindVertexArray(uiArray_);
  // The vertex array remembers the buffer bound when its pointers are set. The stream buffer keeps
  // its GL name when it grows, so this setup stays valid for later uploads.
  glBindBuffer(GL_ARRAY_BUFFER, uiVertices_.id());
  gl::floatAttribute(0, 3, sizeof(UiVertex), offsetof(UiVertex, position));
  gl::floatAttribute(1, 2, sizeof(UiVertex), offsetof(UiVertex, uv));
  gl::floatAttribute(2, 4, sizeof(UiVertex), offsetof(UiVertex, color));
  glBindVertexArray(0);
}

GlRenderer::~GlRenderer() {
  glDeleteVertexArrays(1, &discArray_);
  glDeleteVertexArrays(1, &uiArray_);
  glDeleteBuffers(1, &discCorners_);
}

// Makes no GL call: the size takes effect when render next sets the viewport. A size of 0 × 0 is
// held as 1 × 1.
void GlRenderer::setViewport(int width, int height) {
  viewportWidth_ = std::max(width, 1);
  viewportHeight_ = std::max(height, 1);
}

void GlRenderer::render(Scene& scene) {
  // Draws made by renderCamera since the last frame were counted too; resetting here leaves them
  // out of the published figures.
  drawCalls_ = 0;
  triangles_ = 0;
  prepare(scene);

  // The main camera first; the others draw over it in hierarchy order.
  cameras_.clear();
  for (const bool main : {true, false}) {
    for (Camera* camera : drawList_.screenCameras()) {
      if (camera->isMain() == main) cameras_.push_back(camera);
    }
  }

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, viewportWidth_, viewportHeight_);
  if (cameras_.empty()) {
    // glClear skips the depth buffer while depth writes are off.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Cameras after the first draw over it, so they clear only depth.
  const Vec2 screen(static_cast<float>(viewportWidth_), static_cast<float>(viewportHeight_));
  for (std::size_t index = 0; index < cameras_.size(); ++index) {
    // The camera gets the rows above the reserved ones: on a 1280 × 720 viewport with 120
    // reserved, its view starts at y = 120, is 600 high and has an aspect of 1280 / 600. The clear
    // in drawView is not bound by the viewport, so the first camera also colours the reserved
    // strip.
    const int below = cameras_[index]->reservedPixels(screen);
    const int height = viewportHeight_ - below;
    glViewport(0, below, viewportWidth_, height);
    drawView(*cameras_[index], static_cast<float>(viewportWidth_) / static_cast<float>(height), height, index == 0);
  }
  glViewport(0, 0, viewportWidth_, viewportHeight_);

  glDisable(GL_DEPTH_TEST);
  // The projection spans the layout size, not the viewport, so a 1920-wide layout on a 960-wide
  // viewport is drawn at half scale. The minimum of 1 keeps glm::ortho from dividing by zero.
  const Vec2 layout = glm::max(scene.services().lent<Screen>().size(), Vec2(1.0f));
  drawUi(ui_.screenRuns(), glm::ortho(0.0f, layout.x, 0.0f, layout.y, -1000.0f, 1000.0f));
  glBindVertexArray(0);

  // Only render ends a frame for the caches; renderCamera's draws count towards the frame in
  // progress.
  textures_.endFrame();
  meshes_.endFrame();
  drawCallsLastFrame_ = drawCalls_;
  trianglesLastFrame_ = triangles_;
}

// Draws one camera into pixels held in main memory, so it waits for the GPU to finish. The
// caller's framebuffer binding and viewport are put back at the end, and the screen-space UI is
// not drawn.
void GlRenderer::renderCamera(Camera& camera, RenderTexture& target) {
  const int width = target.width();
  const int height = target.height();
  if (width <= 0 || height <= 0) return;
  GLint previousFramebuffer = 0;
  GLint previousViewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
  glGetIntegerv(GL_VIEWPORT, previousViewport);

  const GLuint framebuffer = framebuffers_.get(width, height, target.depthBits());
  if (framebuffer != 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    prepare(camera.object().scene());
    drawView(camera, static_cast<float>(width) / static_cast<float>(height), height, true);
    glBindVertexArray(0);
    readPixelsInto(target.pixels(), width, height);
  } else {
    // Without a framebuffer the target still gets defined contents, the camera's plain background.
    target.pixels().fill(Rgba8::fromColor(camera.backgroundColor));
  }

  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
  glViewport(previousViewport[0], previousViewport[1], previousViewport[2], previousViewport[3]);
}

bool GlRenderer::readScreen(Texture& out) {
  if (out.width() != viewportWidth_ || out.height() != viewportHeight_) out = Texture(viewportWidth_, viewportHeight_);
  // A texture that did not take the new size would not match the pixels about to be written.
  if (out.width() != viewportWidth_ || out.height() != viewportHeight_) return false;
  GLint previousRead = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // Drop errors left by earlier calls, so the check below speaks of this read alone.
  while (glGetError() != GL_NO_ERROR) {
  }
  readPixelsInto(out, viewportWidth_, viewportHeight_);
  const bool read = glGetError() == GL_NO_ERROR;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousRead));
  return read;
}

// The order matters: collectDiscs reads the shadows and effects that collect has just gathered.
// The font is read here, so a change through setFont shows from the next prepare.
void GlRenderer::prepare(Scene& scene) {
  drawList_.collect(scene);
  collectDiscs();
  discInstances_.upload(std::span<const GlDisc>(discs_));
  ui_.build(scene.services().get<UiRegistry>(), font_);
  uiVertices_.upload(ui_.vertices());
}

// Puts shadows in the range [0, shadowCount_) and sparks after it, in one buffer. drawView draws
// the two ranges separately because they differ in axes, blending and softness.
void GlRenderer::collectDiscs() {
  discs_.clear();
  for (const BlobShadow* shadow : drawList_.shadows()) {
    const Vec3 position = shadow->object().transform().position();
    // groundHeight is taken off the object's y: an object at y = 1.5 with groundHeight 1.5 gets
    // its shadow at y = 0.002.
    discs_.push_back({Vec3(position.x, position.y - shadow->groundHeight + kShadowLift, position.z), shadow->radius,
                      Vec4(0.0f, 0.0f, 0.0f, shadow->darkness)});
  }
  shadowCount_ = discs_.size();

  // Clears the marks, lets effectStart set them again for effects still playing, then drops the
  // clocks left unmarked.
  for (EffectClock& clock : effectClocks_) clock.seen = false;
  for (const ParticleEffect* effect : drawList_.effects()) {
    GlFireworks::appendSparks(effect->object().transform().position(), clock_.time - effectStart(*effect), discs_);
  }
  // An effect that stopped starts its bursts afresh when it plays again.
  std::erase_if(effectClocks_, [](const EffectClock& clock) { return !clock.seen; });
}

// Registers an effect at first sight with the current time, so its age begins at 0; first seen at
// 12.0, it has age 0.5 at 12.5. The stored pointer is only compared, not followed.
double GlRenderer::effectStart(const ParticleEffect& effect) {
  auto found = std::find_if(effectClocks_.begin(), effectClocks_.end(),
                            [&effect](const EffectClock& clock) { return clock.effect == &effect; });
  if (found == effectClocks_.end()) {
    effectClocks_.push_back({&effect, clock_.time, true});
    return clock_.time;
  }
  found->seen = true;
  return found->start;
}

// The caller must have run prepare and set the framebuffer and viewport. Batches depend on the
// view, so they are rebuilt and uploaded again for each camera; draws already issued keep the data
// they were issued with.
void GlRenderer::drawView(const Camera& camera, float aspect, int viewportHeight, bool clearColor) {
  const Transform& eye = camera.object().transform();
  const Mat4 viewProjection = camera.viewProjection(aspect);
  batches_.build(drawList_.items(), meshes_, textures_, GlView::of(viewProjection, viewportHeight));
  meshInstances_.upload(batches_.instances());

  glDepthMask(GL_TRUE);
  if (clearColor) {
    const Vec4 background = camera.backgroundColor;
    glClearColor(background.x, background.y, background.z, background.w);
  }
  // Clearing depth even when colour is kept stops an earlier camera's geometry from hiding this
  // view.
  glClear((clearColor ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  glDisable(GL_BLEND);
  drawMeshBatches(batches_.opaque(), viewProjection, true);

  // Everything after the opaque meshes blends and leaves depth as the opaque meshes wrote it.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage builds up properly: 0.5 over an opaque 1.0 gives
  // 0.5 + 0.5 = 1.0, where the colour factors would give 0.75. This shows in the pixels
  // renderCamera reads back.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // A disc's winding depends on the axes passed in, so culling could remove it.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pulls shadows towards the viewer in depth, which helps where kShadowLift is smaller than one
  // depth step.
  glPolygonOffset(-1.0f, -1.0f);
  drawDiscs(0, shadowCount_, viewProjection, kRight, kForward, kShadowSoftStart);
  glDisable(GL_POLYGON_OFFSET_FILL);

  glEnable(GL_CULL_FACE);
  drawMeshBatches(batches_.transparent(), viewProjection, true);
  glDisable(GL_CULL_FACE);
  // Sprites are drawn unlit and without culling, so they show from both sides.
  drawMeshBatches(batches_.sprites(), viewProjection, false);

  glBlendFunc(GL_SRC_ALPHA, GL_ONE);  // sparks glow
  // The camera's own right and up axes turn each spark to face it.
  drawDiscs(shadowCount_, discs_.size() - shadowCount_, viewProjection, eye.right(), eye.up(), kSparkSoftStart);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  drawUi(ui_.worldRuns(), viewProjection);
  glDepthMask(GL_TRUE);
}

void GlRenderer::drawMeshBatches(std::span<const GlBatch> batches, const Mat4& viewProjection, bool lit) {
  // Textured batches first, then the plain ones with a program that samples nothing: a software
  // rasteriser pays for every texture fetch, and most surfaces are a colour alone.
  for (const bool textured : {true, false}) {
    const GlProgram& program = textured ? *programs_.mesh : *programs_.plainMesh;
    GLint uvTransform = -1;
    bool ready = false;
    for (const GlBatch& batch : batches) {
      if (batch.textured != textured) continue;
      // The program is set up at its first matching batch, so a kind with no batches costs no
      // state changes. Batches keep their given order within each kind.
      if (!ready) {
        useMeshProgram(program, viewProjection, lit);
        uvTransform = program.uniform("u_uvTransform");
        ready = true;
      }
      if (textured) glBindTexture(GL_TEXTURE_2D, batch.texture);
      // The plain program never reads its uv, so the linker may drop this uniform; the call then
      // does nothing.
      glUniform4f(uvTransform, batch.uvTransform.x, batch.uvTransform.y, batch.uvTransform.z, batch.uvTransform.w);
      // The instanced draw takes no first-instance argument, so the instance attributes are moved
      // to the batch's start instead.
      batch.geometry->pointInstancesAt(meshInstances_.id(), batch.firstInstance);
      glDrawElementsInstanced(GL_TRIANGLES, batch.geometry->indexCount, GL_UNSIGNED_INT, nullptr,
                              static_cast<GLsizei>(batch.instanceCount));
      // Widening before multiplying keeps large counts from overflowing: 36 indices and 50
      // instances make 12 × 50 = 600 triangles.
      countDraw(static_cast<std::uint64_t>(batch.geometry->indexCount / 3) * batch.instanceCount);
    }
  }
}

void GlRenderer::useMeshProgram(const GlProgram& program, const Mat4& viewProjection, bool lit) {
  program.use();
  setUniform(program, "u_viewProjection", viewProjection);
  // The shader wants the direction to the light, hence the minus. The direction may have any
  // length but zero, which cannot be normalised. With the default light, an upward face gets a
  // diffuse factor of about 0.88, so its red light is 0.55 + 0.05 + 0.45 × 0.88 ≈ 1.0.
  setUniform(program, "u_towardLight", -glm::normalize(lighting.direction));
  setUniform(program, "u_lightColor", lighting.diffuse);
  setUniform(program, "u_ambient", lighting.ambient);
  setUniform(program, "u_skyTint", lighting.skyTint);
  setUniform(program, "u_groundTint", lighting.groundTint);
  setUniform(program, "u_lit", lit ? 1.0f : 0.0f);
  glUniform1i(program.uniform("u_texture"), 0);
  glActiveTexture(GL_TEXTURE0);
}

void GlRenderer::drawDiscs(std::size_t first, std::size_t count, const Mat4& viewProjection, Vec3 axisU, Vec3 axisV,
                           float softStart) {
  if (count == 0) return;
  const GlProgram& program = *programs_.disc;
  program.use();
  setUniform(program, "u_viewProjection", viewProjection);
  setUniform(program, "u_axisU", axisU);
  setUniform(program, "u_axisV", axisV);
  setUniform(program, "u_softStart", softStart);
  glBindVertexArray(discArray_);
  glBindBuffer(GL_ARRAY_BUFFER, discInstances_.id());
  // The range is chosen by byte offset: with 3 shadows, sparks begin 3 × sizeof(GlDisc) into the
  // buffer. The instance buffer must be bound first, as the pointers below refer to it.
  const std::size_t base = first * sizeof(GlDisc);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(GlDisc), gl::offset(base));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(GlDisc), gl::offset(base + offsetof(GlDisc, color)));
  glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(count));
  countDraw(2 * count);
}

// Leaves the depth test to the caller: world runs are hidden by nearer meshes, while screen runs
// are drawn with it off.
void GlRenderer::drawUi(std::span<const UiDrawRun> runs, const Mat4& viewProjection) {
  if (runs.empty()) return;
  const GlProgram& program = *programs_.ui;
  program.use();
  setUniform(program, "u_viewProjection", viewProjection);
  glUniform1i(program.uniform("u_texture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(uiArray_);
  for (const UiDrawRun& run : runs) {
    if (run.vertexCount == 0) continue;
    // A run without a texture gets the cache's white pixel, so the same shader yields its vertex
    // colour alone.
    glBindTexture(GL_TEXTURE_2D, textures_.get(run.texture));
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.firstVertex), static_cast<GLsizei>(run.vertexCount));
    countDraw(run.vertexCount / 3);
  }
}

void GlRenderer::countDraw(std::uint64_t triangles) {
  ++drawCalls_;
  triangles_ += triangles;
}

}  // namespace engine
