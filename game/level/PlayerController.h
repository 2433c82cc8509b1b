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
  inline static engine::Ref<PlayerController> Inst;  // this character, set at creation

  // Objects are wired by the scene builder. The stack's anchor on the back: carried beads are its
  // children, 0.1 m apart upwards from its origin.
  engine::Ref<engine::Transform> diamondParent;
  // The carried beads, bottom first: machines append, placing takes the top, the dustbin removes them.
  std::vector<engine::Ref<engine::SceneObject>> currentDiamondList;
  std::string CurrentDiamondAlphabet = "A";  // letter of the carried beads, set by each bead handed out
  // The "MAX" label: a machine hangs it on the top bead when the stack is full; placing a bead or the
  // dustbin takes it off.
  engine::Ref<engine::SceneObject> Maxpopup;
  // Metres: the capsule's radius at z >= -0.5 until the win; GameManager sets it from the stored value.
  float rediusOfPlayerCollider = 0.5f;
  // The dustbin's drop point that dusted beads fall into, set on entering the dustbin.
  engine::Ref<engine::Transform> currTriggerd;
  engine::Ref<engine::Transform> CompleteColorPopup;  // scaled in when a colour completes, out 3 s later
  engine::Ref<engine::Text> CompleteColorAlphabet;    // its text, written by the completion test
  engine::Ref<engine::Transform> CompleteColorSign;   // unused: nothing sets, reads or writes it
  // The current-colour panel: grows when a machine starts loading, shrinks when the stack empties or
  // the level is won.
  engine::Ref<engine::Transform> CurrentColorFillPopup;
  engine::Ref<engine::Text> CurrentColorAlphabet;     // its letter, written by the machine that loads
  engine::Ref<engine::Image> CurrentColorFillAmount;  // its bar: placed over needed beads of that letter
  engine::Template CoinPrefab;                        // a coin, cloned by CoinSpowning
  bool _IsWin = false;       // every colour is complete, set by CheckWin; the capsule then stays narrow
  int Lastlevel = 10;        // levels in the campaign, the tutorial included; set by the scene builder
  bool isGameStart = false;  // set by TapToStart; nothing reads it
  bool IsLastLevel = false;  // set when the campaign's last level is won; nothing reads it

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
  // The play door's exit: the fill is cancelled and emptied.
  void leavePlayDoor(engine::SceneObject& door);

  bool IsDusting = false;  // the dustbin takes beads: from entering it until the stack is empty or it is left
  float timer = 0.0f;      // seconds since the last dusting step
  bool IsLevelLoadCollision = false;  // standing in a play door: only then does its filled door load the level
};

class ScriptBinding;
// What scripts may reach of a PlayerController: the carried beads and popups, and the dustbin and win checks.
void bindScript(ScriptBinding& script, const PlayerController*);

}  // namespace game
