#include "game/builders/PoseScreens.h"

#include <memory>
#include <string>

#include "game/Tunables.h"
#include "game/builders/Build.h"
#include "game/builders/ScreenWidgets.h"
#include "game/flow/GameManager.h"
#include "game/ui/UICoinAnimation.h"
#include "platform/ads/AdBannerView.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

using namespace widgets;

constexpr int kPhotoWidth = 880;
constexpr int kPhotoHeight = 1000;
constexpr int kCoinCount = 10;
// Above the play screens.
constexpr int kPanelSortOrder = 10;

// The photo's framing: the customer at the room's view point, from a little above and in front,
// the keychain in the hand near the middle of the picture.
constexpr Vec3 kPhotoEye = tunables::kRoomViewPoint + Vec3(0.3f, 1.45f, -2.4f);
constexpr Vec3 kPhotoSubject = tunables::kRoomViewPoint + Vec3(0.05f, 1.05f, 0.0f);
constexpr float kPhotoFieldOfView = 38.0f;

// The pose camera rides on the main camera and renders only into its own target; its place is
// given relative to where the main camera stands for the pose, so that it frames the customer.
void buildPoseCamera(engine::SceneObject& mainCamera, GameManager& game) {
  engine::SceneObject& object = build::inactiveChild(mainCamera, "CapturePoseCamera");
  const engine::Quat toMain = glm::inverse(engine::fromEuler(tunables::kPoseCameraAngles));
  object.transform().setLocalPosition(toMain * (kPhotoEye - tunables::kPoseCameraPosition));
  object.transform().setLocalRotation(toMain * engine::lookRotation(kPhotoSubject - kPhotoEye));
  auto& camera = object.add<engine::Camera>();
  camera.fieldOfView = kPhotoFieldOfView;
  camera.target = std::make_shared<engine::RenderTexture>(kPhotoWidth, kPhotoHeight, 24);
  game.CapturePoseCamera = camera;
}

void buildCoinBurst(engine::SceneObject& panel, GameManager& game, const SceneAssets& assets) {
  engine::SceneObject& burst =
      build::screenElement<engine::RectBox>(panel, "CoinAnimation", kCentre, {0, 0}, {0, 0}).object();
  auto& coins = burst.add<UICoinAnimation>();
  coins.easeType = engine::Ease::InOutQuad;
  for (int i = 0; i < kCoinCount; ++i) {
    auto& coin = screenImage(burst, "Coin", {0, 0}, {90, 90});
    coin.setSprite(assets.sprite("coin"));
    coins.childImgs.emplace_back(coin);
  }
  game.CoinAnim = coins;
  game.coinSprite = assets.sprite("coin");
}

}  // namespace

void buildPoseScreens(engine::SceneObject& canvas, engine::SceneObject& mainCamera, GameManager& game,
                      const SceneAssets& assets) {
  buildPoseCamera(mainCamera, game);

  auto& flash = wholeCanvas(canvas, "CaptureFlash");
  flash.setColor({1, 1, 1, 0.9f});
  flash.object().setActive(false);
  game.CaptureFlash = flash.object();

  engine::SceneObject& panel = canvas.scene().create("CapturePosCanvas");
  auto& panelCanvas = panel.add<engine::Canvas>(engine::CanvasSpace::Screen);
  panelCanvas.keepToSafeArea(engine::AdBannerView::kBannerHeight);
  panelCanvas.setSortOrder(kPanelSortOrder);
  game.CapturePosCanvas = panelCanvas;

  auto& backdrop = wholeCanvas(panel, "CapturePosBG");
  backdrop.setColor({0, 0, 0, 0.6f});
  backdrop.object().setActive(false);
  game.CapturePosBG = backdrop.object();

  auto& frame =
      screenImage(panel, "CapturePosImagePopup", {0, 80}, {kPhotoWidth * 0.8f + 40, kPhotoHeight * 0.8f + 40});
  frame.setSprite(assets.sprite("panel"));
  frame.object().transform().setLocalScale(Vec3(0.0f));
  game.CapturePosImagePopup = frame.object();
  game.CaptureImg = build::screenElement<engine::RawImage>(frame.object(), "CaptureImg", kCentre, {0, 0},
                                                           {kPhotoWidth * 0.8f, kPhotoHeight * 0.8f});

  // The coins burst from under the photo and land on the coin counter at the top right.
  game.StartingPoint =
      build::screenElement<engine::RectBox>(panel, "StartingPoint", kCentre, {0, -420}, {0, 0}).object();
  // The counter they land on: the coin and the total that the reward raises.
  constexpr Vec2 kCounter{-260, -100};
  game.EndingPoint = build::screenElement<engine::RectBox>(panel, "EndingPoint", {1, 1}, kCounter, {0, 0}).object();
  build::screenElement<engine::Image>(panel, "CoinIcon", {1, 1}, kCounter, {90, 90}).setSprite(assets.sprite("coin"));
  game.totalcoinPosePanel = screenText(panel, "Coins", {1, 1}, kCounter + Vec2(130, 0), {170, 100}, "", 64);

  engine::Button& next = labelledButton(panel, "NextButton", kBottom, {0, 160}, {420, kButtonHeight}, "next", assets);
  next.object().transform().setLocalScale(Vec3(0.0f));
  game.NextButton = next.object();

  buildCoinBurst(panel, game, assets);
  panel.setActive(false);
}

}  // namespace game
