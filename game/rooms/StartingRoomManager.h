#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"

namespace engine {
// Forward declarations are enough here because the members below only name these types inside a
// reference.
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
  inline static engine::Ref<StartingRoomManager> Inst;  // this room, set at creation

  // Objects and lists are wired by the scene builder.
  // The room: hidden once the task is accepted, shown again by the win for the ironing.
  engine::Ref<engine::SceneObject> StartingRoom;
  engine::Ref<engine::SceneObject> msgboxPanel;  // the request box, scaled in by the customer and out by the OK press
  // The keychain asked for: the played level's picture, set on the first frame.
  engine::Ref<engine::Image> RequredKeychainImage;
  engine::Ref<engine::Text> MsgText;             // the request, picked by the customer; cleared on accepting
  std::vector<std::string> MsgTextList;          // the requests to pick from, as text keys
  engine::Ref<engine::Animator> BuyerCharacter;  // the animator of the customer cloned on the first frame
  std::vector<engine::Template> characterList;   // the customer templates; entries 0 to 2 are girls
  // The customer's move points (it walks to entry 0); the customer is handed this list, not a copy.
  std::shared_ptr<std::vector<engine::Ref<engine::Transform>>> characterMoveList =
      std::make_shared<std::vector<engine::Ref<engine::Transform>>>();
  engine::Ref<engine::Transform> SpownPoint;  // the parent the customer is cloned under, behind the move point
  int rndChar = 0;                            // index of the customer template picked at random on the first frame
  // The OK button: scaled in a second after the request shows, out on its press.
  engine::Ref<engine::Transform> OkButtonAssignTask;
  engine::Ref<Dragging> _Iron;                // the iron; the win slides it in, the pressing hides it
  engine::Ref<engine::SceneObject> IronHint;  // "Hold to iron": shown by the win; the first dash hides its text
  engine::Ref<engine::Slider> ProgressImg;    // the ironing progress bar, 0 to 1, written by the iron
  engine::Ref<engine::SceneObject> _paper;    // the paper over the art; its texture offset shows the ironing stage
  engine::Ref<engine::SceneObject> _table;    // the room's table, hidden for the pose

  // Before creation the static reference is unset, and creating a second manager would make it
  // replace the first.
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
