#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/timing/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
class Collider;
class CapsuleCollider;
}  // namespace engine

namespace game {

// The character's carried stack and what it walks into: tiles, the dustbin, doors, play doors.
class PlayerController : public engine::Component {
 public:
  inline static engine::Ref<PlayerController> Inst;

  engine::Ref<engine::Transform> diamondParent;
  std::vector<engine::Ref<engine::SceneObject>> currentDiamondList;
  std::string CurrentDiamondAlphabet = "A";
  engine::Ref<engine::SceneObject> Maxpopup;
  float rediusOfPlayerCollider = 0.5f;
  engine::Ref<engine::Transform> currTriggerd;
  engine::Ref<engine::Transform> CompleteColorPopup;
  engine::Ref<engine::Text> CompleteColorAlphabet;
  engine::Ref<engine::Transform> CompleteColorSign;
  engine::Ref<engine::Transform> CurrentColorFillPopup;
  engine::Ref<engine::Text> CurrentColorAlphabet;
  engine::Ref<engine::Image> CurrentColorFillAmount;
  engine::Template CoinPrefab;
  bool _IsWin = false;
  int Lastlevel = 10;
  bool isGameStart = false;
  bool IsLastLevel = false;

  void onCreate() override { Inst = this; }
  void onFrame() override;
  void onPhysicsStep() override;
  void onContactBegin(engine::Collider& other) override;
  void onContactEnd(engine::Collider& other) override;

  void CoinSpowning(engine::Transform& parent);
  void PlayFootSound();
  void DustbinCall();
  void Dustbin(engine::Transform* g);
  void CountAndSetOnMachine(int i);
  void CheckWin();
  void LoadLevelOnCollision(engine::Collider& PlayBtn);

  bool dusting() const { return IsDusting; }
  engine::CapsuleCollider* capsule() const;

 private:
  void placeBead(engine::SceneObject& tile);
  void stackEmptied(int letter);
  void unlockMachines();
  void setCapsuleRadius(float radius);
  // The drop point may be missing from a badly built dustbin; nothing is then thrown away.
  void enterDustbin(engine::Transform* dropPoint);
  void leaveDustbin();
  void scaleDustbinLabel(float scale);
  void dustingStep();
  void tutorialAfterDusting();
  // Ends a diamond's fall into the dustbin: it leaves the stack and is destroyed.
  void finishDusted(const engine::Ref<engine::SceneObject>& bead);
  // Whether a carried diamond is on its way into the dustbin.
  bool falling(const engine::SceneObject& bead) const;
  int carriedNotFalling() const;
  void completionTest();
  void markComplete(int i);
  // Empties the stack into the dustbin at once; the colour-complete popup closes 3 s later.
  void closeCompletepopupAfterWait();
  void hideCurrentColourPanel();
  // The play door's exit: a fill short of full is cancelled.
  void leavePlayDoor(engine::SceneObject& door);

  bool IsDusting = false;
  float timer = 0.0f;
  bool IsLevelLoadCollision = false;
};

class ScriptBinding;
// What scripts may reach of a PlayerController: the carried beads and popups, and the dustbin and win checks.
void bindScript(ScriptBinding& script, const PlayerController*);

}  // namespace game
