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
  inline static engine::Ref<LevelManager> Inst;  // this level, set as its clone is created

  // Set by the level template from the level file; entry i of each per-letter list is letter i's.
  // "Unused": nothing sets, reads or writes it.
  std::vector<engine::Ref<MachineController>> MachineList;  // the machines
  std::vector<int> ColorCount;                              // beads that complete the colour: its tile count
  std::vector<int> fillDiamondCounter;     // beads placed: 0, then the character's placing or the save file
  engine::Ref<UpgradeControllar> upgrade;  // the upgrade pad; the win hides it
  engine::Vec3 CameraMoveOnWin{0.0f};      // unused
  float CameraMoveTimeOnWin = 0.0f;        // unused
  float CameraRotateTimeOnWin = 0.0f;      // unused
  float CameraFeedViewOnWin = 80.0f;       // degrees: the win's widening stops past this field of view
  float CameraRotationLast = 30.0f;        // degrees: the camera's pitch once the art is pressed
  // The keychain holder's local position and scale once the win has hung the art on it: the art then
  // lies on the stand in the starting room.
  engine::Vec3 ArtPosition{0.0f};  // metres, in the level root's space
  engine::Vec3 ArtScale{1.0f};     // a factor per axis
  float BorderX = 0.0f;            // unused
  // The walkable rectangle in world metres; the character is clamped to it every physics step. Forward
  // reaches on into the gallery behind the art.
  float BorderXLeft = 0.0f;          // least x
  float BorderXRight = 0.0f;         // greatest x
  float BorderZForword = 0.0f;       // greatest z, towards the art and the gallery
  float BorderZBack = 0.0f;          // least z
  engine::Ref<DesignManager> Shape;  // the art
  // The dustbin: child 0 is the tutorial's marker, child 1 the drop point, the child "Canvas" its
  // label. The tutorial level's starts inactive, until a colour completes.
  engine::Ref<engine::Transform> dustBin;
  std::vector<engine::Ref<engine::SceneObject>> KeychainList;  // the keychain models offered after the win, at scale 0
  int currKeychain = 0;                                        // unused
  engine::Ref<engine::SceneObject> Keychain;                   // the holder that the win hangs the art on

  void onCreate() override { Inst = this; }
  // Every machine's tiles dressed as the symbols setting now says.
  void ShowSymbols();
};

class ScriptBinding;
// What scripts may reach of a LevelManager: its machines, art, dustbin and keychains.
void bindScript(ScriptBinding& script, const LevelManager*);

}  // namespace game
