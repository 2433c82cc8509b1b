#include "game/builders/CameraBuilder.h"

#include "game/Tunables.h"
#include "game/builders/Build.h"
#include "game/level/PlayFraming.h"
#include "game/movement/Camera_Follow.h"
#include "platform/ads/AdBannerView.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/VirtualCamera.h"

namespace game {

engine::SceneObject& buildCamera(engine::Scene& scene, engine::SceneObject& player, engine::Transform& roomView,
                                 engine::Transform& artView) {
  engine::SceneObject& camera = scene.create("Main Camera");
  camera.setTag(std::string(engine::Camera::kMainCameraTag));
  // Every stage is framed for a 9 : 16 phone; a taller one sees as wide and more above and below.
  auto& view = camera.add<engine::Camera>();
  view.designAspect = 9.0f / 16.0f;
  // The view stands above the banner, so nothing of a stage hides behind it.
  view.reservedBottom = engine::AdBannerView::kBannerHeight;
  camera.add<engine::CameraBrain>().setEnabled(false);
  build::child(camera, "Heading");
  auto& follow = camera.add<Camera_Follow>();
  follow.targetList = {roomView, player.transform(), artView};
  camera.transform().setPosition(tunables::kRoomCameraStart);

  engine::SceneObject& play = scene.create("Play Camera");
  auto& virtualCamera = play.add<engine::VirtualCamera>();
  engine::Transform& aim = scene.create("Play Camera Aim").transform();
  aim.setPosition(player.transform().position());
  virtualCamera.follow = aim;
  virtualCamera.lookAt = aim;
  virtualCamera.followOffset = {0.0f, 5.5f, -4.5f};
  auto& framing = play.add<PlayFraming>();
  framing.character = player.transform();
  framing.target = aim;
  virtualCamera.damping = 0.1f;
  return camera;
}

}  // namespace game
