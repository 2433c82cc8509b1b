/*
 * Builds the UI mesh from small scenes and checks the vertices that come out: positions, texture
 * coordinates, colours and how they are grouped into runs. A test adds components under the
 * scene's canvas, calls build(), which reads them through the engine's UiRegistry, and then looks
 * at the screen or world runs and the vertices they index. Geometry is judged by bounds and area,
 * so the fill tests do not depend on how a shape is cut into triangles. Pointer input goes through
 * the scene's helpers, which run a frame, and has to come before the build that should show its
 * effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/UiOpacity.h"
#include "platform/ui/UiRegistry.h"
#include "support/AllocationCounter.h"
#include "tests/platform/ui/UiTestScene.h"

namespace engine {
namespace {

constexpr float kNear = 1e-3f;
constexpr Vec2 kCentre{540.0f, 960.0f};  // of the default screen
constexpr Vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Vec4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};

// Starts inside out, so the first vertex sets both corners. With no vertices low stays above high,
// and a comparison with a real rect fails.
struct Bounds {
  Vec2 low{1e9f};
  Vec2 high{-1e9f};
};

Bounds boundsOf(std::span<const UiVertex> vertices) {
  Bounds bounds;
  for (const UiVertex& vertex : vertices) {
    bounds.low = glm::min(bounds.low, Vec2(vertex.position));
    bounds.high = glm::max(bounds.high, Vec2(vertex.position));
  }
  return bounds;
}

// Reads the vertices as a triangle list, three to a triangle. The absolute value makes the winding
// irrelevant, and overlapping triangles count twice, so a fill drawn over itself shows as too much
// area.
float areaOf(std::span<const UiVertex> vertices) {
  float area = 0.0f;
  for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
    const Vec2 a(vertices[i].position), b(vertices[i + 1].position), c(vertices[i + 2].position);
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0f;
  }
  return area;
}

// `what` names the checked point in the failure message, as several checks of one test come
// through here.
void expectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, kNear) << what;
  EXPECT_NEAR(actual.y, expected.y, kNear) << what;
}

void expectColor(Vec4 actual, Vec4 expected) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "channel " << i;
}

// Holds one mesh for the whole test, so a repeated build() also shows whether anything of the
// previous build is left behind.
class UiMeshTest : public ::testing::Test {
 protected:
  // The offset runs from the parent's centre to the image's centre, the canvas being the parent
  // when none is given. Offset (100, 50) with size (200, 100) puts the centre at (640, 1010) and
  // the low corner at (540, 960).
  Image& image(const std::string& name, Vec2 offset, Vec2 size, Vec4 color, Transform* parent = nullptr) {
    Image& made = scene_.engine.scene().create(name, parent ? parent : &scene_.canvas->transform()).add<Image>();
    made.setSize(size);
    made.setAnchorOffset(offset);
    made.setColor(color);
    return made;
  }
  // Without a font, text draws nothing, which suits the tests that have none. Every call rebuilds
  // the same mesh, so a test that compares two builds copies the first one's vertices.
  void build(const Font* font = nullptr) { mesh_.build(scene_.engine.services().get<UiRegistry>(), font); }
  std::span<const UiVertex> runVertices(const UiDrawRun& run) const {
    return mesh_.vertices().subspan(run.firstVertex, run.vertexCount);
  }
  // Spans from the first screen run to the end of the last, which relies on the runs following
  // each other without gaps; RunsBreakWhereTheTextureChanges checks that. With no runs it returns
  // early, as front() and back() need an element.
  std::span<const UiVertex> screenVertices() const {
    const auto runs = mesh_.screenRuns();
    if (runs.empty()) return {};
    const std::uint32_t end = runs.back().firstVertex + runs.back().vertexCount;
    return mesh_.vertices().subspan(runs.front().firstVertex, end - runs.front().firstVertex);
  }
  // The colour of each quad, in draw order.
  std::vector<Vec4> quadColors() const {
    std::vector<Vec4> colors;
    const auto vertices = screenVertices();
    // Takes the first vertex of every six as the colour of its quad. This holds only where whole
    // quads are drawn, so radial fills, which may be cut into other triangles, are not read this
    // way.
    for (std::size_t i = 0; i < vertices.size(); i += 6) colors.push_back(vertices[i].color);
    return colors;
  }

  test::UiTestScene scene_;
  UiMesh mesh_;
};

TEST_F(UiMeshTest, ImageQuadLiesOnItsRectWithTheSpriteUpright) {
  auto texture = std::make_shared<Texture>(64, 32);
  Image& picture = image("Picture", {100, 50}, {200, 100}, {1, 1, 1, 0.5f});
  picture.setSprite(Sprite::create("part", texture, {16, 8, 32, 16}));
  build();

  ASSERT_EQ(mesh_.screenRuns().size(), 1u);
  const UiDrawRun& run = mesh_.screenRuns()[0];
  EXPECT_EQ(run.texture, texture.get());
  ASSERT_EQ(run.vertexCount, 6u);
  EXPECT_TRUE(mesh_.worldRuns().empty());
  const Bounds bounds = boundsOf(runVertices(run));
  expectNear(bounds.low, {540, 960}, "low-left");
  expectNear(bounds.high, {740, 1060}, "high-right");
  EXPECT_NEAR(areaOf(runVertices(run)), 200.0f * 100.0f, 0.5f);
  for (const UiVertex& vertex : runVertices(run)) {
    // The sprite's top row (y = 8 of 32) at the rect's top edge.
    const Vec2 share = (Vec2(vertex.position) - Vec2(540, 960)) / Vec2(200, 100);
    // The sprite covers x 16 to 48 of 64 and y 8 to 24 of 32. Texture rows count downward while
    // the rect's y goes up, so v is flipped: the bottom edge gives 24 / 32 = 0.75 and the top edge
    // 8 / 32 = 0.25.
    expectNear(vertex.uv, {(16.0f + 32.0f * share.x) / 64.0f, (24.0f - 16.0f * share.y) / 32.0f}, "uv");
    expectColor(vertex.color, {1, 1, 1, 0.5f});
  }
}

TEST_F(UiMeshTest, FillsCoverTheirShareWithUvCutToMatch) {
  struct Case {
    const char* name;
    FillMethod method;
    float amount;
    float areaShare;
    Vec2 lowShare;  // of the rect, the bounds of what is drawn
    Vec2 highShare;
  };
  // The radial cases sweep clockwise from the top centre. The sweep is measured in shares of the
  // rect, not in true angles: an eighth reaches the top right corner even though the rect is twice
  // as wide as high, and covers 0.5 * 0.5 / 2 = 0.125 of it.
  const Case cases[] = {
      {"no fill ignores the amount", FillMethod::None, 0.3f, 1.0f, {0, 0}, {1, 1}},
      {"horizontal quarter", FillMethod::Horizontal, 0.25f, 0.25f, {0, 0}, {0.25f, 1}},
      {"radial eighth", FillMethod::Radial, 0.125f, 0.125f, {0.5f, 0.5f}, {1, 1}},
      {"radial quarter", FillMethod::Radial, 0.25f, 0.25f, {0.5f, 0.5f}, {1, 1}},
      {"radial half is the right half", FillMethod::Radial, 0.5f, 0.5f, {0.5f, 0}, {1, 1}},
      {"radial three quarters", FillMethod::Radial, 0.75f, 0.75f, {0, 0}, {1, 1}},
      {"radial whole", FillMethod::Radial, 1.0f, 1.0f, {0, 0}, {1, 1}},
  };
  // The rect's low corner: the centre (540, 960) less half the size, (100, 50).
  const Vec2 low{440, 910};
  const Vec2 size{200, 100};
  auto texture = std::make_shared<Texture>(10, 10);
  Image& gauge = image("Gauge", {0, 0}, size, kGreen);
  gauge.setSprite(Sprite::create("whole", texture));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gauge.setFillMethod(c.method);
    gauge.setFillAmount(c.amount);
    build();
    const auto vertices = screenVertices();
    ASSERT_FALSE(vertices.empty());
    EXPECT_NEAR(areaOf(vertices), c.areaShare * size.x * size.y, 1.0f);
    const Bounds bounds = boundsOf(vertices);
    expectNear(bounds.low, low + c.lowShare * size, "low bound");
    expectNear(bounds.high, low + c.highShare * size, "high bound");
    for (const UiVertex& vertex : vertices) {
      const Vec2 share = (Vec2(vertex.position) - low) / size;
      // The sprite is the whole texture, so u equals the horizontal share and v is the vertical
      // share turned over. A fill that squeezed the picture instead of cutting it would fail here.
      expectNear(vertex.uv, {share.x, 1.0f - share.y}, "uv follows the position");
    }
  }
  // The last case left the method at Radial, so this is the radial fill at zero.
  gauge.setFillAmount(0.0f);
  build();
  EXPECT_TRUE(mesh_.vertices().empty()) << "an empty radial fill draws nothing";
}

TEST_F(UiMeshTest, InvisibleHoldersDrawNothingButTheirChildrenDo) {
  // Zero colour alpha hides this image alone. Hiding the subtree takes an inactive object, as
  // below, or a UiOpacity of zero, as in the next test.
  Image& holder = image("Holder", {0, 0}, {600, 600}, {1, 1, 1, 0});
  image("Child", {0, 0}, {100, 100}, kRed, &holder.transform());
  build();
  EXPECT_EQ(mesh_.vertices().size(), 6u);
  ASSERT_EQ(quadColors().size(), 1u);
  expectColor(quadColors()[0], kRed);

  holder.object().setActive(false);
  build();
  EXPECT_TRUE(mesh_.vertices().empty()) << "an inactive subtree draws nothing";
}

TEST_F(UiMeshTest, AFadedPanelMultipliesTheAlphaOfItsWholeSubtree) {
  Image& panel = image("Panel", {0, 0}, {600, 600}, {1, 1, 1, 0.8f});
  Image& inner = image("Inner", {0, 0}, {200, 200}, kRed, &panel.transform());
  image("Leaf", {0, 0}, {100, 100}, kGreen, &inner.transform());
  image("Beside", {300, 0}, {100, 100}, kBlue);
  // UiOpacity passes down the tree, while an image's own colour alpha does not. The panel gets 0.8
  // * 0.5 = 0.4; the inner image gets 1 * 0.5 * 0.5 = 0.25, without the panel's 0.8. The leaf has
  // no UiOpacity and takes the same 0.25 from its ancestors, and the sibling beside the panel
  // keeps its full alpha.
  panel.object().add<UiOpacity>().opacity = 0.5f;
  inner.object().add<UiOpacity>().opacity = 0.5f;
  build();
  const std::vector<Vec4> colors = quadColors();
  ASSERT_EQ(colors.size(), 4u);
  expectColor(colors[0], {1, 1, 1, 0.4f});
  expectColor(colors[1], {1, 0, 0, 0.25f});
  expectColor(colors[2], {0, 1, 0, 0.25f});
  expectColor(colors[3], kBlue);

  panel.object().get<UiOpacity>()->opacity = 0.0f;
  build();
  ASSERT_EQ(quadColors().size(), 1u) << "a clear panel draws nothing of its subtree";
  expectColor(quadColors()[0], kBlue);
}

TEST_F(UiMeshTest, DrawsDepthFirstInChildOrderAndCanvasesBySortOrder) {
  Image& first = image("First", {0, 0}, {100, 100}, kRed);
  image("FirstChild", {0, 0}, {50, 50}, kBlue, &first.transform());
  image("Second", {0, 0}, {100, 100}, kGreen);
  Canvas& overlay = scene_.engine.scene().create("Overlay").add<Canvas>();
  constexpr Vec4 kWhite{1.0f};
  image("OverlayPanel", {0, 0}, {100, 100}, kWhite, &overlay.transform());

  build();
  // Blue comes before green because the first image's child is drawn before the first image's
  // sibling.
  std::vector<Vec4> expected{kRed, kBlue, kGreen, kWhite};
  EXPECT_EQ(quadColors(), expected) << "the later created canvas lies on top";
  ASSERT_EQ(mesh_.screenRuns().size(), 1u) << "untextured quads merge into one run";
  // Four quads of six vertices, from two canvases: a run may cross from one canvas to the next.
  EXPECT_EQ(mesh_.screenRuns()[0].vertexCount, 24u);

  overlay.setSortOrder(-1);
  build();
  expected = {kWhite, kRed, kBlue, kGreen};
  EXPECT_EQ(quadColors(), expected) << "a lower sort order lies below";
}

TEST_F(UiMeshTest, RunsBreakWhereTheTextureChanges) {
  auto atlasA = std::make_shared<Texture>(8, 8);
  auto atlasB = std::make_shared<Texture>(8, 8);
  // Only neighbours in draw order merge: the first two tiles share a run of 12 vertices. The last
  // tile uses the first atlas again but gets its own run, since joining the earlier one would draw
  // it below the tiles in between.
  const std::shared_ptr<Texture> textures[] = {atlasA, atlasA, nullptr, atlasB, atlasA};
  for (const auto& texture : textures) {
    Image& made = image("Tile", {0, 0}, {10, 10}, kRed);
    if (texture) made.setSprite(Sprite::create("tile", texture));
  }
  build();
  const auto runs = mesh_.screenRuns();
  ASSERT_EQ(runs.size(), 4u);
  const Texture* expected[] = {atlasA.get(), nullptr, atlasB.get(), atlasA.get()};
  const std::uint32_t counts[] = {12, 6, 6, 6};
  std::uint32_t next = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].texture, expected[i]) << "run " << i;
    EXPECT_EQ(runs[i].vertexCount, counts[i]) << "run " << i;
    EXPECT_EQ(runs[i].firstVertex, next) << "runs follow each other";
    next += runs[i].vertexCount;
  }
}

TEST_F(UiMeshTest, HeldButtonDrawsDarkerAndSmallerWithoutMovingAnything) {
  int clicks = 0;
  Button& button = scene_.addButton("Button", {0, 0}, {200, 100}, clicks);
  Image& face = *button.object().get<Image>();
  face.setColor({1.0f, 0.5f, 0.25f, 0.9f});
  // A child without a button of its own, to show that the press shrinks the button's subtree but
  // darkens only the button's face.
  Image& badge = image("Badge", {80, 0}, {40, 40}, kBlue, &button.transform());
  const auto cornersBefore = badge.worldCorners();

  // The press runs a frame, in which the button becomes held; the mesh is built after it.
  scene_.down(kCentre);
  ASSERT_TRUE(button.held());
  build();
  const auto vertices = screenVertices();
  ASSERT_EQ(vertices.size(), 12u);
  // Held, the face's colour is multiplied by 0.8 and its alpha stays at 0.9.
  expectColor(vertices[0].color, {0.8f, 0.4f, 0.2f, 0.9f});
  const Bounds faceBounds = boundsOf(vertices.subspan(0, 6));
  expectNear(faceBounds.low, kCentre - 0.95f * Vec2(100, 50), "face low-left");
  expectNear(faceBounds.high, kCentre + 0.95f * Vec2(100, 50), "face high-right");
  const Bounds badgeBounds = boundsOf(vertices.subspan(6, 6));
  // The badge lies 60 to 100 units right of the button's centre and 20 to either side vertically.
  // Scaled by 0.95 about that centre it spans 57 to 95 and -19 to 19, so it moves inward along
  // with the face.
  expectNear(badgeBounds.low, kCentre + 0.95f * Vec2(60, -20), "badge scales about the button's centre");
  expectNear(badgeBounds.high, kCentre + 0.95f * Vec2(100, 20), "badge high-right");
  expectColor(vertices[6].color, kBlue);
  // The shrinking exists only in the mesh. Layout, and whatever else reads the corners, sees the
  // same rect during the press.
  EXPECT_EQ(badge.worldCorners(), cornersBefore) << "the transforms stay as they are";

  scene_.up();
  EXPECT_EQ(clicks, 1);
  build();
  expectColor(screenVertices()[0].color, {1.0f, 0.5f, 0.25f, 0.9f});
  expectNear(boundsOf(screenVertices().subspan(0, 6)).low, kCentre - Vec2(100, 50), "released");
}

TEST_F(UiMeshTest, SliderFillFollowsItsValueOverADimTrack) {
  Image& bar = image("Progress", {0, 0}, {400, 40}, {0.3f, 0.8f, 0.4f, 1.0f});
  Slider& slider = bar.object().add<Slider>();
  slider.setRange(0.0f, 10.0f);
  // The track takes the bar's own colour at 0.35 of its brightness, with the alpha unchanged.
  const Vec4 track{0.3f * 0.35f, 0.8f * 0.35f, 0.4f * 0.35f, 1.0f};
  for (const float value : {0.0f, 2.5f, 10.0f}) {
    SCOPED_TRACE(value);
    slider.setValue(value);
    build();
    const auto vertices = screenVertices();
    ASSERT_GE(vertices.size(), 6u);
    expectColor(vertices[0].color, track);
    expectNear(boundsOf(vertices.subspan(0, 6)).high, {740, 980}, "the track spans the bar");
    // At the minimum the fill quad is left out rather than drawn with no width, so the vertices
    // past the sixth must not be read.
    if (value == 0.0f) {
      EXPECT_EQ(vertices.size(), 6u) << "no fill at the minimum";
      continue;
    }
    ASSERT_EQ(vertices.size(), 12u);
    expectColor(vertices[6].color, bar.color());
    const Bounds fill = boundsOf(vertices.subspan(6, 6));
    expectNear(fill.low, {340, 940}, "fill starts at the left");
    // For the value 2.5 the fill ends at 340 + 400 * 0.25 = 440.
    expectNear(fill.high, {340 + 400 * value / 10.0f, 980}, "fill ends at the value");
  }
}

TEST_F(UiMeshTest, JoystickDiscsShowOnlyWhileItIsUpAndOnceEach) {
  constexpr Vec2 kDown{300, 400};
  // A drag of length 50, within the handle range of 100 set by the scene, so the handle's centre
  // follows the finger exactly.
  constexpr Vec2 kHandle{30, 40};
  // The stick is drawn whether it stands at the root or below a canvas, and the second pass would
  // catch it being drawn twice there.
  for (const bool underCanvas : {false, true}) {
    SCOPED_TRACE(underCanvas ? "under the canvas" : "at the root");
    if (underCanvas) scene_.joystick->transform().setParent(&scene_.canvas->transform());
    image("Backdrop", {0, 0}, {1080, 1920}, kRed);
    build();
    ASSERT_EQ(mesh_.screenRuns().size(), 1u) << "no discs while the stick is down";
    // Measured anew in each pass, because the backdrop of the first pass is still in the scene for
    // the second.
    const std::size_t content = mesh_.vertices().size();

    scene_.down(kDown);
    scene_.moveTo(kDown + kHandle);
    ASSERT_TRUE(scene_.joystick->shown());
    build();
    const auto runs = mesh_.screenRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].texture, &mesh_.discTexture());
    ASSERT_EQ(runs[1].vertexCount, 12u) << "the discs lie on top, drawn once";
    EXPECT_EQ(runs[1].firstVertex, content);
    const auto discs = runVertices(runs[1]);
    const Bounds base = boundsOf(discs.subspan(0, 6));
    // The base is centred where the finger went down, not where it moved to.
    expectNear(base.low, kDown - 100.0f, "base disc");
    expectNear(base.high, kDown + 100.0f, "base disc");
    EXPECT_LT(discs[0].color.w, 1.0f) << "the base is see-through";
    const Bounds handle = boundsOf(discs.subspan(6, 6));
    expectNear(handle.low, kDown + kHandle - 45.0f, "handle disc");
    expectNear(handle.high, kDown + kHandle + 45.0f, "handle disc");
    EXPECT_EQ(discs[6].color.w, 1.0f);

    scene_.up();
    build();
    EXPECT_EQ(mesh_.vertices().size(), content) << "gone once the finger lifts";
  }
  const Texture& disc = mesh_.discTexture();
  // The round shape comes from the texture's alpha on an ordinary quad: solid in the middle, clear
  // in the corners.
  EXPECT_EQ(disc.pixel(UiMesh::kDiscSide / 2, UiMesh::kDiscSide / 2).a, 255);
  EXPECT_EQ(disc.pixel(0, 0).a, 0);
}

TEST_F(UiMeshTest, WorldCanvasFollowsItsTransform) {
  SceneObject& label = scene_.engine.scene().create("Label");
  Canvas& canvas = label.add<Canvas>(CanvasSpace::World);
  canvas.setSize({200, 100});
  // At 0.01 the canvas of 200 by 100 units measures 2 by 1 in the world, so its corners lie 1.0
  // and 0.5 from its centre.
  label.transform().setLocalScale(Vec3(0.01f));
  Image& panel = image("Panel", {0, 0}, {0, 0}, kGreen, &label.transform());
  // Anchored to the canvas's opposite corners, the panel's zero size means no difference from the
  // canvas, so it covers it exactly.
  panel.setAnchors({0, 0}, {1, 1});
  // The second position shows that a rebuild picks up a moved transform.
  for (const Vec3 at : {Vec3(10, 2, 5), Vec3(-3, 0, 1)}) {
    label.transform().setPosition(at);
    build();
    EXPECT_TRUE(mesh_.screenRuns().empty());
    ASSERT_EQ(mesh_.worldRuns().size(), 1u);
    for (const UiVertex& vertex : runVertices(mesh_.worldRuns()[0])) {
      EXPECT_NEAR(vertex.position.z, at.z, kNear);
      EXPECT_NEAR(std::abs(vertex.position.x - at.x), 1.0f, kNear);
      EXPECT_NEAR(std::abs(vertex.position.y - at.y), 0.5f, kNear);
    }
  }
}

class UiMeshTextTest : public UiMeshTest {
 protected:
  // A skip or a failed assertion in SetUp keeps the test body from running, so the tests below may
  // dereference font_ without checking it.
  void SetUp() override {
    if (!std::filesystem::exists(kDefaultFontFile)) GTEST_SKIP() << kDefaultFontFile << " is not installed";
    Log log;
    font_ = Font::load(kDefaultFontFile, 48, log);
    ASSERT_TRUE(font_);
  }
  std::optional<Font> font_;
};

TEST_F(UiMeshTextTest, GlyphsLieInTheRectAndFollowItsTransform) {
  Text& text = scene_.engine.scene().create("Label", &scene_.canvas->transform()).add<Text>();
  text.setSize({400, 100});
  text.setText("Hello");
  text.setColor(kBlue);
  build(nullptr);
  EXPECT_TRUE(mesh_.vertices().empty()) << "no font, no text";

  build(&*font_);
  ASSERT_EQ(mesh_.screenRuns().size(), 1u);
  EXPECT_EQ(mesh_.screenRuns()[0].texture, &font_->atlas());
  // A copy, as the scaled build below replaces the mesh's vertices.
  const std::vector<UiVertex> plain(mesh_.vertices().begin(), mesh_.vertices().end());
  ASSERT_EQ(plain.size(), 5u * 6u) << "a quad per letter";
  const Bounds bounds = boundsOf(plain);
  // The text's rect is 400 by 100 around (540, 960), so the letters must stay within 340 to 740
  // and 910 to 1010.
  EXPECT_GE(bounds.low.x, 340.0f);
  EXPECT_LE(bounds.high.x, 740.0f);
  EXPECT_GE(bounds.low.y, 910.0f);
  EXPECT_LE(bounds.high.y, 1010.0f);
  for (const UiVertex& vertex : plain) {
    expectColor(vertex.color, kBlue);
    EXPECT_TRUE(vertex.uv.x >= 0 && vertex.uv.x <= 1 && vertex.uv.y >= 0 && vertex.uv.y <= 1);
  }
  // Letters stand upright: the top of a quad samples the atlas above its bottom.
  EXPECT_LT(plain[2].uv.y, plain[0].uv.y);

  text.transform().setLocalScale({2.0f, 2.0f, 1.0f});
  build(&*font_);
  ASSERT_EQ(mesh_.vertices().size(), plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) {
    // The pivot is the rect's centre: a vertex at x = 500 moves to 540 + 2 * (500 - 540) = 460.
    expectNear(Vec2(mesh_.vertices()[i].position), kCentre + 2.0f * (Vec2(plain[i].position) - kCentre),
               "scaled about the pivot");
  }
}

TEST_F(UiMeshTextTest, AnOutlineDrawsEachGlyphInItsColourAroundItFirst) {
  Text& text = scene_.engine.scene().create("Label", &scene_.canvas->transform()).add<Text>();
  text.setSize({400, 100});
  text.setText("Hi");
  text.setColor(kBlue);
  build(&*font_);
  const std::vector<UiVertex> plain(mesh_.vertices().begin(), mesh_.vertices().end());
  const Vec4 rim{0.0f, 0.0f, 0.0f, 0.8f};
  text.setOutline(rim, 3.0f);
  build(&*font_);
  const std::vector<Vec4> colors = quadColors();
  ASSERT_EQ(colors.size(), 2u * 9u) << "eight rim copies and the glyph itself, per letter";
  // The rims of both letters come before either glyph, so one letter's rim cannot cover its
  // neighbour.
  for (std::size_t i = 0; i < 16; ++i) expectColor(colors[i], rim);
  for (std::size_t i = 16; i < 18; ++i) expectColor(colors[i], kBlue);
  // The first rim copy of the first letter lies 3 units to its right.
  for (int corner = 0; corner < 6; ++corner) {
    expectNear(Vec2(mesh_.vertices()[corner].position), Vec2(plain[corner].position) + Vec2(3.0f, 0.0f), "rim");
  }
  text.setOutline(rim, 0.0f);
  build(&*font_);
  EXPECT_EQ(mesh_.vertices().size(), plain.size()) << "no width, no rim";
}

TEST_F(UiMeshTextTest, SteadyUiRebuildsWithoutAllocating) {
  Text& text = scene_.engine.scene().create("Label", &scene_.canvas->transform()).add<Text>();
  // The scene mixes what the builder handles in different ways: marked-up text, a slider, a radial
  // fill, a held button and the joystick.
  text.setText("Level <color=red>12</color>");
  Image& bar = image("Bar", {0, -300}, {400, 40}, kGreen);
  bar.object().add<Slider>().setValue(0.5f);
  Image& gauge = image("Gauge", {0, 300}, {200, 200}, kRed);
  gauge.setFillMethod(FillMethod::Radial);
  gauge.setFillAmount(0.6f);
  int clicks = 0;
  scene_.addButton("Button", {300, 0}, {200, 100}, clicks);
  scene_.down(kCentre + Vec2(300, 0));
  scene_.joystick->hold({0.5f, 0.0f});
  // The first build may allocate while its storage grows. The counter starts after it, so only the
  // repeated build is measured.
  build(&*font_);
  const std::size_t vertices = mesh_.vertices().size();

  ::test::AllocationCounter counter;
  build(&*font_);
  EXPECT_EQ(counter.count(), 0u);
  // The same vertex count shows that the second build did the full work and did not reach zero
  // allocations by drawing less.
  EXPECT_EQ(mesh_.vertices().size(), vertices);
}

}  // namespace
}  // namespace engine
