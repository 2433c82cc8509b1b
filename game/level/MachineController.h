#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/timing/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
class Collider;
}

namespace game {

// One bead machine: hands out diamonds of its letter while the character stands in its trigger.
class MachineController : public engine::Component {
 public:
  // Objects and settings are set by the level template for the machine's letter.
  // The letter over the machine, written at creation.
  engine::Ref<engine::Text> AlphabetText;
  // Placed over needed beads as "n%", from SetPercent; shown only on the machine that loads.
  engine::Ref<engine::Text> PercentageText;
  engine::Ref<engine::Animator> MachineAnim;  // plays "MachineAnim" while loading, "Idle" otherwise
  // Fill amount: placed over needed beads, kept within [0, 1] by the image; at 1 the machine stays
  // locked when the stack empties.
  engine::Ref<engine::Image> FillImage;
  engine::Ref<engine::SceneObject> Lock;     // shown while another machine loads, and on the tutorial's locked machines
  engine::Ref<engine::SceneObject> Loading;  // active while the machine hands out beads
  engine::Ref<engine::SceneObject> BottomBase;    // the pad in front: tinted on the first frame, grown while stood on
  engine::Ref<engine::SceneObject> CompleteSigh;  // the sign that the colour is complete, shown by PlayerController
  engine::Template DiamondPrefab;  // a bead of this letter; also cloned onto tiles that the save file restores
  std::string DiamondAlphabet;     // the letter key, "A" for letter index 0
  // Beads still to hand out in this trip; at 0 the stack is full. Each bead handed out takes one,
  // each bead placed gives one back; an emptied stack, updateUpgradeData and TapToStart reset it to
  // Counter, and leaving the dustbin to Counter less the beads still carried.
  int totalDiamondOneTime = 0;
  // Beads a trip: the stored stack size, from updateUpgradeData, or the tutorial's fixed load from
  // TapToStart. A character carrying this many is not served.
  int Counter = 0;
  engine::MaterialHandle HighLightMetrial;    // the letter's tiles while this machine serves the stack
  engine::MaterialHandle UnHighLightMetrial;  // the tiles' own material, back once the stack empties
  // The two above with the letter on them, used while the symbols setting is on; their pictures
  // are made from the two above when the symbols first show.
  engine::MaterialHandle SymbolHighLightMetrial;
  engine::MaterialHandle SymbolUnHighLightMetrial;
  bool Isfull = false;                           // the colour is complete, set by PlayerController
  engine::Ref<engine::SceneObject> HintLineImg;  // the tutorial's line to the machine; null where the level has none
  // WaitAndLoadDiamond as started on contact, kept to stop it on leaving or at a full stack.
  engine::RoutineHandle loadDiamondCorotine;

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onContactBegin(engine::Collider& other) override;
  void onContactEnd(engine::Collider& other) override;

  engine::Routine WaitAndLoadDiamond();
  void HighlightAlphabet(int index);
  void UnHighlightAlphabet(int index);
  // Dresses this letter's tiles as the symbols setting now says, highlighted while loading.
  void ShowSymbols();
  void objectScale(engine::SceneObject& obj, float val);
  void SetPercent(int index);

  // The machine's own trigger volume, which locking disables.
  engine::Collider* trigger() const;
  // Whether the machine takes the player: a refusing one has its trigger off and shows its Lock
  // sign, unless its colour is done, which its complete sign says instead.
  void setRefusing(bool refusing);
  // The colour is complete, or its last bead is placed and the completion test is a frame away.
  bool colourDone() const { return Isfull || (FillImage && FillImage->fillAmount() >= 1.0f); }
  bool loading() const { return IsLoading; }
  // The loading sound plays while a machine hands out diamonds and while the dustbin takes them.
  static void switchLoadingSound(bool playing);

 private:
  void DiamondLoading();
  void stackFull();
  void setTileMaterial(int index, const engine::MaterialHandle& material);

  bool IsLoading = false;  // handing out: from a second into the stay until it ends or the stack is full
  float timer = 0.0f;      // seconds since the last bead handed out, counted while loading
};

class ScriptBinding;
// What scripts may reach of a MachineController: its labels, bar, lock and signs.
void bindScript(ScriptBinding& script, const MachineController*);

}  // namespace game
