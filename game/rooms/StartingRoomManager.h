#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"

namespace engine {
class Animator;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class Dragging;

// The starting room: sends in a random customer and hands over to play once the task is accepted.
class StartingRoomManager : public engine::Component {
 public:
  inline static engine::Ref<StartingRoomManager> Inst;

  engine::Ref<engine::SceneObject> StartingRoom;
  engine::Ref<engine::SceneObject> msgboxPanel;
  engine::Ref<engine::Image> RequredKeychainImage;
  engine::Ref<engine::Text> MsgText;
  std::vector<std::string> MsgTextList;
  engine::Ref<engine::Animator> BuyerCharacter;
  std::vector<engine::Template> characterList;  // entries 0 to 2 are girls
  std::shared_ptr<std::vector<engine::Ref<engine::Transform>>> characterMoveList =
      std::make_shared<std::vector<engine::Ref<engine::Transform>>>();
  engine::Ref<engine::Transform> SpownPoint;
  int rndChar = 0;
  engine::Ref<engine::Transform> OkButtonAssignTask;
  engine::Ref<Dragging> _Iron;
  engine::Ref<engine::SceneObject> IronHint;
  engine::Ref<engine::Slider> ProgressImg;
  engine::Ref<engine::SceneObject> _paper;
  engine::Ref<engine::SceneObject> _table;

  void onCreate() override { Inst = this; }
  void onFirstFrame() override;

  void OkButtonClickAssignTask();

 private:
  void taskAccepted();
};

class ScriptBinding;
// What scripts may reach of a StartingRoomManager: the room, the request card and the ironing, and the request's OK.
void bindScript(ScriptBinding& script, const StartingRoomManager*);

}  // namespace game
