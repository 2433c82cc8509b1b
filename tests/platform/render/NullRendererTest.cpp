/*
 * Runs whole engine frames against a renderer that records draws instead of showing them, then
 * checks which objects were drawn, in what order and with what values. The fixture owns one
 * engine, and its helpers add box renderers and read back the object names of the last frame.
 * Other tests render a single camera into a texture, count allocations over many frames, or look
 * up the main camera. Since a record describes only the last frame, a test that changes the scene
 * runs another frame before it looks again.
 */
#include "platform/render/NullRenderer.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Png.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "support/AllocationCounter.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class NullRendererTest : public ::testing::Test {
 protected:
  // Recording is switched on before a test runs its first frame. The members are initialised by
  // the time this body runs, so the engine already exists although it is declared further down.
  NullRendererTest() { renderer().recordDraws(true); }
  // The cast to a reference throws std::bad_cast if the engine was built with another kind of
  // renderer, so a wrong setup fails at once.
  NullRenderer& renderer() { return dynamic_cast<NullRenderer&>(engine_.renderer()); }

  // Boxes added here share the one mesh, and callers pass a copy of the handle, so the material is
  // shared too. The renderer is returned so that a test can disable it or swap its mesh.
  MeshRenderer& addBox(SceneObject& object, MaterialHandle material) {
    auto& renderer = object.add<MeshRenderer>();
    renderer.mesh = box_;
    renderer.setMaterial(std::move(material));
    return renderer;
  }

  std::vector<std::string> drawnNames() {
    std::vector<std::string> names;
    for (const DrawRecord& draw : renderer().lastFrameDraws()) names.push_back(draw.objectName);
    return names;
  }

  Engine engine_;
  MeshHandle box_ = Mesh::box(Vec3(1.0f));
  MaterialHandle red_ = std::make_shared<Material>(Material{.name = "Red", .color = {1, 0, 0, 1}});
};

TEST_F(NullRendererTest, RecordsOnlyEnabledRenderersOnActiveObjectsInHierarchyOrder) {
  Scene& scene = engine_.scene();
  SceneObject& shown = scene.create("Shown");
  addBox(shown, red_);
  shown.transform().setPosition({1, 2, 3});
  addBox(scene.create("DisabledRenderer"), red_).setEnabled(false);
  SceneObject& inactive = scene.create("InactiveObject");
  addBox(inactive, red_);
  inactive.setActive(false);
  SceneObject& hiddenParent = scene.create("HiddenParent");
  addBox(scene.create("ChildOfHidden", &hiddenParent.transform()), red_);
  hiddenParent.setActive(false);
  scene.create("NoMesh").add<MeshRenderer>().setMaterial(red_);
  SceneObject& picture = scene.create("Picture");
  auto& sprite = picture.add<SpriteRenderer>();
  sprite.sprite = Sprite::create("Coin", std::make_shared<Texture>(4, 4));
  sprite.color = {0.5f, 0.5f, 0.5f, 1.0f};
  // Created last but parented to the first object, so it must be drawn second: a parent's children
  // come before the next root, whatever the order of creation.
  SceneObject& child = scene.create("Child", &shown.transform());
  // The torus replaces the shared box for this renderer only, which lets the records tell child
  // from parent by mesh kind.
  addBox(child, red_).mesh = Mesh::torus(1.0f, 0.25f);

  engine_.runFrame(kFrame);

  EXPECT_EQ(renderer().framesRendered(), 1u);
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"Shown", "Child", "Picture"}));
  const auto draws = renderer().lastFrameDraws();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].kind, DrawRecord::Kind::Mesh);
  EXPECT_EQ(draws[0].meshKind, MeshKind::Box);
  EXPECT_EQ(draws[0].color, Vec4(1, 0, 0, 1));
  EXPECT_EQ(draws[0].position, Vec3(1, 2, 3));
  EXPECT_EQ(draws[1].meshKind, MeshKind::Torus);
  EXPECT_EQ(draws[2].kind, DrawRecord::Kind::Sprite);
  EXPECT_EQ(draws[2].spriteName, "Coin");
  EXPECT_EQ(draws[2].color, Vec4(0.5f, 0.5f, 0.5f, 1.0f));

  // Re-enabling and re-activating bring the draws back in the next frame.
  scene.find("DisabledRenderer")->get<MeshRenderer>()->setEnabled(true);
  // The two returning objects take their places from the hierarchy, between Child and Picture, and
  // are not appended at the end. NoMesh stays out because it still has nothing to draw.
  hiddenParent.setActive(true);
  engine_.runFrame(kFrame);
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"Shown", "Child", "DisabledRenderer", "ChildOfHidden", "Picture"}));
}

TEST_F(NullRendererTest, ASharedMaterialShowsItsNewTextureOffsetOnEveryRenderer) {
  addBox(engine_.scene().create("PaperTop"), red_);
  addBox(engine_.scene().create("PaperBottom"), red_);
  // The offset changes after both renderers took the material, so the frame has to read it through
  // the shared handle.
  red_->mainTextureOffset = {0.67f, 0.5f};

  engine_.runFrame(kFrame);

  for (const DrawRecord& draw : renderer().lastFrameDraws()) {
    SCOPED_TRACE(draw.objectName);
    EXPECT_EQ(draw.textureOffset, Vec2(0.67f, 0.5f));
  }
  // Without this count the loop above would pass on an empty record.
  EXPECT_EQ(renderer().lastFrameDraws().size(), 2u);
}

TEST_F(NullRendererTest, SteadySceneRendersWithoutAllocating) {
  // Names longer than any small-string buffer, so copying a name would have to allocate.
  for (int i = 0; i < 20; ++i)
    addBox(engine_.scene().create(fmt::format("TileWithAVeryLongObjectName_{:02}", i)), red_);
  auto& coin = engine_.scene().create("CoinPictureWithAVeryLongObjectName").add<SpriteRenderer>();
  coin.sprite = Sprite::create("CoinSpriteWithAVeryLongSpriteName", std::make_shared<Texture>(4, 4));
  SceneObject& player = engine_.scene().create("Player");
  auto& follow = engine_.scene().create("PlayerFollowCam").add<VirtualCamera>();
  follow.follow = player.transform();
  engine_.scene().create("Main Camera").add<CameraBrain>();
  // These warm-up frames give buffers and caches the chance to reach their final size before
  // counting starts.
  for (int frame = 0; frame < 5; ++frame) engine_.runFrame(kFrame);

  test::AllocationCounter counter;
  for (int frame = 0; frame < 300; ++frame) {
    // The player moves from 0 to 2.99 so that the follow camera has a new position to follow while
    // allocations are counted.
    player.transform().setPosition({0.01f * static_cast<float>(frame), 0, 0});
    engine_.runFrame(kFrame);
  }

  EXPECT_EQ(counter.count(), 0u);
  // 5 warm-up frames and 300 counted ones.
  EXPECT_EQ(renderer().framesRendered(), 305u);
  // 20 tiles and one coin; the player and the two camera objects have nothing to draw.
  EXPECT_EQ(renderer().lastFrameDraws().size(), 21u);
}

TEST_F(NullRendererTest, RenderOnceFillsAPhotoSizedTargetThatEncodesAsPng) {
  SceneObject& photographer = engine_.scene().create("CapturePoseCamera");
  auto& camera = photographer.add<Camera>();
  camera.backgroundColor = {1.0f, 0.5f, 0.0f, 1.0f};
  camera.target = std::make_shared<RenderTexture>(880, 1000);

  ASSERT_TRUE(camera.renderOnce());

  EXPECT_EQ(renderer().singleRenders(), 1u);
  const Texture& photo = camera.target->pixels();
  ASSERT_EQ(photo.width(), 880);
  ASSERT_EQ(photo.height(), 1000);
  // Half of 255 is 127.5 and is expected as 128, so the conversion must round and not truncate.
  const Rgba8 orange{255, 128, 0, 255};
  EXPECT_EQ(photo.pixel(0, 0), orange);
  EXPECT_EQ(photo.pixel(879, 999), orange);

  const std::optional<Texture> decoded = decodePng(encodePng(photo), "photo.png", engine_.log());
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->width(), 880);
  EXPECT_EQ(decoded->height(), 1000);
  EXPECT_EQ(decoded->pixel(440, 500), orange);
  // Neither the render nor the decoding may leave a line in the log.
  EXPECT_TRUE(engine_.log().lines().empty());
}

TEST_F(NullRendererTest, RenderOnceWithoutTargetRendersNothingAndSaysSo) {
  auto& camera = engine_.scene().create("LooseCamera").add<Camera>();

  EXPECT_FALSE(camera.renderOnce());

  EXPECT_EQ(renderer().singleRenders(), 0u);
  ASSERT_EQ(engine_.log().lines().size(), 1u);
  EXPECT_EQ(engine_.log().lines()[0].text, "Camera LooseCamera: nothing rendered, it has no render target");
}

TEST_F(NullRendererTest, FindMainTakesTheFirstActiveEnabledCameraTaggedMainCamera) {
  Scene& scene = engine_.scene();
  scene.create("Untagged").add<Camera>();
  // It comes before Main in the scene, so a search that ignored the active state would return this
  // camera.
  SceneObject& off = scene.create("InactiveMain");
  off.setTag(std::string(Camera::kMainCameraTag));
  off.add<Camera>();
  off.setActive(false);
  SceneObject& main = scene.create("Main");
  main.setTag(std::string(Camera::kMainCameraTag));
  auto& mainCamera = main.add<Camera>();

  EXPECT_EQ(Camera::findMain(scene), &mainCamera);
  // With the only candidate disabled the result is null; there is no falling back to the untagged
  // or the inactive camera.
  mainCamera.setEnabled(false);
  EXPECT_EQ(Camera::findMain(scene), nullptr);
}

}  // namespace
}  // namespace engine
