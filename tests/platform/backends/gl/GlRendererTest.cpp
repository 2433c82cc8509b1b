/*
 * Draws small scenes through the GL renderer in a hidden context and judges them by the pixels
 * read back and by the renderer's counts of draw calls and triangles. The fixture builds context,
 * engine, renderer and main camera in that order; a test then adds objects and calls frame(),
 * which advances the engine by 1/60 second and reads the screen. Pixel rows count from the top.
 * Lit colours are mostly checked against thresholds, because shading changes their exact value,
 * while the background is compared exactly.
 */
#include "platform/backends/gl/GlRenderer.h"
#include "platform/render/MeshGeometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/backends/sdl/SdlWindow.h"
#include "platform/engine/Engine.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/AllocationCounter.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWidth = 96;
constexpr int kHeight = 128;
constexpr Vec4 kBackground{0.0f, 0.0f, 0.25f, 1.0f};
// The clear colour as the bytes a screen read returns, so that untouched pixels can be compared
// for equality.
const Rgba8 kBackgroundPixel = Rgba8::fromColor(kBackground);

// Runs from 0 for black to 765 for white; alpha is left out.
int brightness(Rgba8 pixel) { return pixel.r + pixel.g + pixel.b; }

// A hidden GL context, an engine drawing through the GL renderer, and a main camera at the origin
// looking along +z.
class GlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    context_ = SdlWindow::openOffscreen(kWidth, kHeight, error);
    // The skip returns from SetUp with the members below still null; gtest then does not run the
    // test body.
    if (!context_) GTEST_SKIP() << "no offscreen GL context: " << error;
    engine_ = std::make_unique<Engine>();
    auto renderer = GlRenderer::create(engine_->clock(), engine_->log(), nullptr);
    ASSERT_NE(renderer, nullptr);
    // The raw pointer is taken before ownership moves to the engine, so it is valid only while
    // engine_ keeps this renderer.
    renderer_ = renderer.get();
    renderer_->setViewport(kWidth, kHeight);
    engine_->setRenderer(std::move(renderer));
    // Viewport and engine screen are given the same size by hand, since these tests pump no window
    // events.
    engine_->screen().resize(Vec2(kWidth, kHeight));
    SceneObject& eye = scene().create("Main Camera");
    eye.setTag(std::string(Camera::kMainCameraTag));
    camera_ = &eye.add<Camera>();
    camera_->backgroundColor = kBackground;
  }

  Scene& scene() { return engine_->scene(); }

  SceneObject& addMesh(const std::string& name, MeshHandle mesh, MaterialHandle material, Vec3 position) {
    SceneObject& object = scene().create(name);
    auto& renderer = object.add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.setMaterial(std::move(material));
    object.transform().setPosition(position);
    return object;
  }

  static MaterialHandle material(Vec4 color) { return std::make_shared<Material>(Material{.color = color}); }

  // Runs a frame and reads what it drew.
  Texture frame() {
    engine_->runFrame(kFrame);
    Texture screen;
    // gtest's ASSERT macros need a void function, so a failed read is recorded here and the
    // texture is still returned.
    EXPECT_TRUE(renderer_->readScreen(screen));
    return screen;
  }

  std::unique_ptr<SdlWindow> context_;  // outlives the engine and its renderer
  std::unique_ptr<Engine> engine_;
  GlRenderer* renderer_ = nullptr;
  Camera* camera_ = nullptr;
  MeshHandle box_ = Mesh::box(Vec3(1.0f));
};

TEST_F(GlRendererTest, DrawsALitBoxInFrontOfTheCameraOverTheBackground) {
  addMesh("Box", box_, material({1, 0, 0, 1}), {0, 0, 3});

  const Texture screen = frame();

  ASSERT_EQ(screen.width(), kWidth);
  ASSERT_EQ(screen.height(), kHeight);
  const Rgba8 centre = screen.pixel(kWidth / 2, kHeight / 2);
  EXPECT_GT(centre.r, 175) << "the face toward the camera is the one drawn, half turned to the light";
  EXPECT_LT(centre.g, 30);
  EXPECT_LT(centre.r, 255) << "the face looking away from the light is shaded";
  // The box must leave the corners free, so all four still show the exact clear colour.
  for (auto [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}}) {
    EXPECT_EQ(screen.pixel(x, y), kBackgroundPixel) << x << ", " << y;
  }

  // Without a camera the frame is only cleared.
  camera_->setEnabled(false);
  // Black and not kBackground, because the background colour belongs to the camera that is now
  // disabled.
  EXPECT_EQ(frame().pixel(kWidth / 2, kHeight / 2), (Rgba8{0, 0, 0, 255}));
}

TEST_F(GlRendererTest, BatchesRenderersSharingAMeshAndMaterialAndAllocatesNothingOnceSteady) {
  MaterialHandle shared = material({0.2f, 0.8f, 0.3f, 1});
  for (int index = 0; index < 500; ++index) {
    // The remainder gives the column and the quotient the row: 25 columns from x = -12 to 12 and
    // 20 rows from y = -10 to 9. Index 499, for example, lands at (12, 9).
    addMesh("Tile", box_, shared, {static_cast<float>(index % 25) - 12.0f, static_cast<float>(index / 25) - 10.0f, 40});
  }
  addMesh("Odd one", box_, material({1, 1, 0, 1}), {0, 0, 5});
  const Texture screen = frame();

  // One call draws the 500 tiles and one the box with its own material. A box has two triangles on
  // each of six faces, so the total is 501 * 12 = 6012.
  EXPECT_EQ(renderer_->drawCallsLastFrame(), 2);
  EXPECT_EQ(renderer_->trianglesLastFrame(), 501u * 12u);
  EXPECT_GT(screen.pixel(kWidth / 2, kHeight / 2).g, 150) << "the yellow box in front hides the tiles";
  EXPECT_GT(screen.pixel(kWidth / 2, kHeight / 2).r, 150);

  // Buffers and caches may still grow in the first frames, so five more run uncounted. After that,
  // 30 frames together must not allocate once.
  for (int warm = 0; warm < 5; ++warm) engine_->runFrame(kFrame);
  test::AllocationCounter counter;
  for (int steady = 0; steady < 30; ++steady) engine_->runFrame(kFrame);
  EXPECT_EQ(counter.count(), 0u);
}

TEST_F(GlRendererTest, SamplesTheMaterialTextureAtItsOffsetAndUploadsChangedPixels) {
  // Two pixels, so it filters nearest; a zero scale samples one point, the offset, everywhere.
  auto picture = std::make_shared<Texture>(2, 1);
  picture->setPixel(0, 0, {255, 0, 0, 255});
  picture->setPixel(1, 0, {0, 255, 0, 255});
  // With a scale of zero, u is 0.25 on the whole box, the centre of the left of two pixels. The
  // later offset of 0.75 is the centre of the right one.
  MaterialHandle look = std::make_shared<Material>(
      Material{.mainTexture = picture, .mainTextureOffset = {0.25f, 0.5f}, .mainTextureScale = {0.0f, 0.0f}});
  addMesh("Picture", box_, look, {0, 0, 2});

  const Rgba8 left = frame().pixel(kWidth / 2, kHeight / 2);
  look->mainTextureOffset = {0.75f, 0.5f};
  const Rgba8 right = frame().pixel(kWidth / 2, kHeight / 2);
  // The texture object and its size stay the same and only a pixel changes, after two frames have
  // already drawn it. The renderer has to notice that and upload it again.
  std::const_pointer_cast<Texture>(picture)->setPixel(1, 0, {0, 0, 255, 255});
  const Rgba8 repainted = frame().pixel(kWidth / 2, kHeight / 2);

  EXPECT_GT(left.r, 100);
  EXPECT_EQ(left.g, 0);
  EXPECT_GT(right.g, 100);
  EXPECT_EQ(right.r, 0);
  EXPECT_GT(repainted.b, 100);
  EXPECT_EQ(repainted.g, 0);
}

TEST_F(GlRendererTest, BlendsASeeThroughMaterialOverWhatIsBehindIt) {
  // The glass is created first although it is nearer, so drawing in order of creation would blend
  // it before the wall is there.
  addMesh("Glass", box_, material({1, 0, 0, 0.5f}), {0, 0, 2});
  addMesh("Wall", Mesh::box(Vec3(20, 20, 1)), material({0, 1, 0, 1}), {0, 0, 6});

  const Rgba8 centre = frame().pixel(kWidth / 2, kHeight / 2);

  EXPECT_GT(centre.r, 60);
  EXPECT_GT(centre.g, 60);
  // Only the background has blue in it, so blue here would mean that the glass was blended with
  // the background instead of the wall.
  EXPECT_EQ(centre.b, 0);
}

TEST_F(GlRendererTest, RenderCameraFillsItsTargetUprightAndLeavesTheScreenAsItWas) {
  addMesh("High box", box_, material({1, 1, 1, 1}), {0, 1.2f, 4});
  SceneObject& photographer = scene().create("Photo camera");
  Camera& photo = photographer.add<Camera>();
  photo.backgroundColor = {0, 0, 0, 1};
  photo.target = std::make_shared<RenderTexture>(880, 1000);
  engine_->runFrame(kFrame);

  ASSERT_TRUE(photo.renderOnce());

  const Texture& picture = photo.target->pixels();
  // The middle row is 500, so row 250 lies in the upper half and row 750 mirrors it in the lower.
  // A picture stored upside down would swap the two results.
  EXPECT_GT(brightness(picture.pixel(440, 250)), 400) << "the box above the middle shows in the upper rows";
  EXPECT_EQ(picture.pixel(440, 750), (Rgba8{0, 0, 0, 255}));
  // The photo was drawn at 880 by 1000 into a target of its own, so the window's viewport and
  // framebuffer 0 must be back afterwards. GL_VIEWPORT answers x, y, width and height, which makes
  // entries 2 and 3 the size.
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  // Starting from -1 keeps a query that wrote nothing from passing as framebuffer 0.
  GLint framebuffer = -1;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  EXPECT_EQ(viewport[2], kWidth);
  EXPECT_EQ(viewport[3], kHeight);
  EXPECT_EQ(framebuffer, 0);
  // The screen camera still draws its own view the next frame.
  EXPECT_EQ(frame().pixel(0, kHeight - 1), kBackgroundPixel);
}

TEST_F(GlRendererTest, BlobShadowDarkensTheGroundUnderItsObject) {
  addMesh("Ground", Mesh::plane(20, 20), material({1, 1, 1, 1}), {0, 0, 0});
  camera_->object().transform().setPosition({0, 6, -3});
  camera_->object().transform().lookAt({0, 0, 0});
  // This object has no mesh, so it cannot cover the ground at the screen's centre; only its shadow
  // shows there.
  SceneObject& ball = scene().create("Ball");
  ball.transform().setPosition({0, 1, 0});
  BlobShadow& shadow = ball.add<BlobShadow>();
  shadow.radius = 1.0f;
  shadow.groundHeight = 1.0f;
  shadow.darkness = 0.6f;

  const Texture shaded = frame();
  // The second picture is the same scene without the shadow, so a difference between the two comes
  // from the shadow and not from the lighting.
  shadow.setEnabled(false);
  const Texture lit = frame();

  const int under = brightness(shaded.pixel(kWidth / 2, kHeight / 2));
  EXPECT_GT(brightness(lit.pixel(kWidth / 2, kHeight / 2)), 600) << "the ground faces up, toward the light";
  EXPECT_LT(under, brightness(lit.pixel(kWidth / 2, kHeight / 2)) / 2);
  EXPECT_LT(under, brightness(shaded.pixel(kWidth / 2 + 12, kHeight / 2)) - 40) << "the shadow fades from its middle";
  EXPECT_EQ(shaded.pixel(2, 2), lit.pixel(2, 2)) << "the ground far from the shadow is untouched";
}

TEST_F(GlRendererTest, PlayingParticleEffectBurstsAndMovesOverTime) {
  SceneObject& fireworks = scene().create("Fireworks");
  fireworks.transform().setPosition({0, -0.5f, 4});
  // No play call follows: adding the component is enough for the first frame to show sparks.
  ParticleEffect& effect = fireworks.add<ParticleEffect>();

  // Counts the pixels that differ from the clear colour. The scene draws nothing but the effect,
  // so these are its sparks.
  const auto litPixels = [](const Texture& screen) {
    int count = 0;
    for (int y = 0; y < screen.height(); ++y) {
      for (int x = 0; x < screen.width(); ++x) count += screen.pixel(x, y) != kBackgroundPixel ? 1 : 0;
    }
    return count;
  };
  const Texture first = frame();
  // Twenty frames and the one read next put `later` 21/60 = 0.35 seconds after `first`.
  for (int step = 0; step < 20; ++step) engine_->runFrame(kFrame);
  const Texture later = frame();
  effect.stop();
  const Texture stopped = frame();

  EXPECT_GT(litPixels(first), 0);
  EXPECT_GT(litPixels(later), litPixels(first)) << "the sparks spread out";
  // Stopping has to remove the live sparks at once, not just prevent new ones: the very next frame
  // is empty and issues no draw call.
  EXPECT_EQ(litPixels(stopped), 0);
  EXPECT_EQ(renderer_->drawCallsLastFrame(), 0);
}

TEST_F(GlRendererTest, ScreenUiDrawsOverTheSceneInScreenPixels) {
  addMesh("Box", Mesh::box(Vec3(20, 20, 1)), material({1, 0, 0, 1}), {0, 0, 3});
  SceneObject& canvasObject = scene().create("Canvas");
  canvasObject.add<Canvas>(CanvasSpace::Screen);
  Image& banner = scene().create("Banner", &canvasObject.transform()).add<Image>();
  banner.setAnchors({0, 1}, {1, 1});  // along the top edge
  banner.setPivot({0.5f, 1});
  // The anchors already span the full width, so the size adds 0 to it and sets a height of 40.
  // With its pivot on the top edge the strip hangs down from there, covering row 2 but not row
  // 125, the two rows read below.
  banner.setSize({0, 40});
  banner.setColor({0, 1, 0, 1});

  const Texture screen = frame();

  const Rgba8 top = screen.pixel(kWidth / 2, 2);
  const Rgba8 bottom = screen.pixel(kWidth / 2, kHeight - 3);
  EXPECT_GT(top.g, 200);
  EXPECT_EQ(top.r, 0);
  EXPECT_GT(bottom.r, 150);
  EXPECT_EQ(bottom.g, 0);
}

TEST_F(GlRendererTest, LeavesOutWhatTheCameraCannotSeeAndCutsSmallMeshesCoarsely) {
  const MeshHandle bead = Mesh::facetedBead(0.5f, 0.9f, 0.15f, 8);
  // Takes the expected count from the geometry builder itself, three indices to a triangle, so the
  // test holds no fixed numbers that a change to the bead would break.
  const auto trianglesOf = [](const MeshHandle& mesh, MeshDetail detail) {
    return static_cast<std::uint64_t>(buildGeometry(*mesh, detail).indices.size() / 3);
  };
  SceneObject& near = addMesh("Near bead", bead, material({1, 0, 0, 1}), {0, 0, 3});
  addMesh("Behind the camera", bead, material({0, 1, 0, 1}), {0, 0, -3});
  addMesh("Far off to the side", bead, material({0, 0, 1, 1}), {40, 0, 3});
  // The picture is not needed, only the counts this frame leaves in the renderer.
  frame();
  EXPECT_EQ(renderer_->trianglesLastFrame(), trianglesOf(bead, MeshDetail::Full)) << "only the bead in view";

  near.transform().setPosition({0, 0, 10});  // about 7 pixels across its bounds
  const Texture distant = frame();
  EXPECT_EQ(renderer_->trianglesLastFrame(), trianglesOf(bead, MeshDetail::Far));
  // Gives the check above its meaning: if the Far cut were no coarser than the Full one, equal
  // counts would not show which was drawn.
  EXPECT_LT(trianglesOf(bead, MeshDetail::Far), trianglesOf(bead, MeshDetail::Full) / 2);
  EXPECT_GT(distant.pixel(kWidth / 2, kHeight / 2).r, 100) << "a far bead still shows";
}

}  // namespace
}  // namespace engine
