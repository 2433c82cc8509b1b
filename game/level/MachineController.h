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
  engine::Ref<engine::Text> AlphabetText;
  engine::Ref<engine::Text> PercentageText;
  engine::Ref<engine::Animator> MachineAnim;
  engine::Ref<engine::Image> FillImage;
  engine::Ref<engine::SceneObject> Lock;
  engine::Ref<engine::SceneObject> Loading;
  engine::Ref<engine::SceneObject> BottomBase;
  engine::Ref<engine::SceneObject> CompleteSigh;
  engine::Template DiamondPrefab;
  std::string DiamondAlphabet;
  int totalDiamondOneTime = 0;
  int Counter = 0;
  engine::MaterialHandle HighLightMetrial;
  engine::MaterialHandle UnHighLightMetrial;
  bool Isfull = false;
  engine::Ref<engine::SceneObject> HintLineImg;
  engine::RoutineHandle loadDiamondCorotine;

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onContactBegin(engine::Collider& other) override;
  void onContactEnd(engine::Collider& other) override;

  engine::Routine WaitAndLoadDiamond();
  void HighlightAlphabet(int index);
  void UnHighlightAlphabet(int index);
  void objectScale(engine::SceneObject& obj, float val);
  void SetPercent(int index);

  // The machine's own trigger volume, which locking disables.
  engine::Collider* trigger() const;
  bool loading() const { return IsLoading; }
  // The loading sound plays while a machine hands out diamonds and while the dustbin takes them.
  static void switchLoadingSound(bool playing);

 private:
  void DiamondLoading();
  void stackFull();
  void setTileMaterial(int index, const engine::MaterialHandle& material);

  bool IsLoading = false;
  float timer = 0.0f;
};

class ScriptBinding;
// What scripts may reach of a MachineController: its labels, bar, lock and signs.
void bindScript(ScriptBinding& script, const MachineController*);

}  // namespace game
