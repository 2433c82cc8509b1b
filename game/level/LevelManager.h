#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace game {

class DesignManager;
class MachineController;
class UpgradeControllar;

// The configuration of one level, on the root of its template.
class LevelManager : public engine::Component {
 public:
  inline static engine::Ref<LevelManager> Inst;

  std::vector<engine::Ref<MachineController>> MachineList;
  std::vector<int> ColorCount;
  std::vector<int> fillDiamondCounter;
  engine::Ref<UpgradeControllar> upgrade;
  engine::Vec3 CameraMoveOnWin{0.0f};
  float CameraMoveTimeOnWin = 0.0f;
  float CameraRotateTimeOnWin = 0.0f;
  float CameraFeedViewOnWin = 80.0f;
  float CameraRotationLast = 30.0f;
  engine::Vec3 ArtPosition{0.0f};
  engine::Vec3 ArtScale{1.0f};
  float BorderX = 0.0f;
  float BorderXLeft = 0.0f;
  float BorderXRight = 0.0f;
  float BorderZForword = 0.0f;
  float BorderZBack = 0.0f;
  engine::Ref<DesignManager> Shape;
  engine::Ref<engine::Transform> dustBin;
  std::vector<engine::Ref<engine::SceneObject>> KeychainList;
  int currKeychain = 0;
  engine::Ref<engine::SceneObject> Keychain;

  void onCreate() override { Inst = this; }
};

class ScriptBinding;
// What scripts may reach of a LevelManager: its machines, art, dustbin and keychains.
void bindScript(ScriptBinding& script, const LevelManager*);

}  // namespace game
