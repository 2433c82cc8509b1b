#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Tunables.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "platform/timing/Routine.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace game {

class PlayerController;
class SaveLoad;
class UICoinAnimation;

// The scene-wide controller: level start-up, the tutorial hints, money and upgrades, the win.
class GameManager : public engine::Component {
 public:
  inline static engine::Ref<GameManager> Inst;  // this manager, from its creation on
  // Where the level's clone is placed.
  static constexpr engine::Vec3 kLevelPosition = tunables::kLevelPosition;

  // Scene references are wired by the scene builder unless their comment names another writer.
  // "Unused": nothing sets, reads or writes it.
  engine::Ref<PlayerController> PlayerC;         // the character, the same component as PlayerController::Inst
  int TotalMachine = 0;                          // unused
  engine::Ref<engine::Transform> MachineParent;  // unused
  engine::Vec3 centerPos{0.0f};                  // unused
  engine::Ref<engine::Text> totalCoinText;       // the play screen's coin count, written by updateMoney
  engine::Ref<engine::Text> totalcoinPosePanel;  // the photo panel's coin count, written by updateMoney
  engine::Ref<engine::SceneObject> TopPanel;     // the play screen's top bar; the win hides it
  // The upgrade panel: a backdrop, active while open, and its box, which opens by growing its y
  // scale from 0 to 1. The labels are written by onCreate, then by updateUpgradeData.
  engine::Ref<engine::SceneObject> UpgradePanel;  // the backdrop
  engine::Ref<engine::SceneObject> UpgradePopup;  // the box
  // Backdrop and box (scaled 0 to 1) of the popup that the coins do not suffice; closes after 2 s.
  engine::Ref<engine::SceneObject> NotEnoughMoneyPanel;  // the backdrop
  engine::Ref<engine::SceneObject> NotEnoughMoneyPopup;  // the box
  // The same for the popup that no rewarded video is ready.
  engine::Ref<engine::SceneObject> NotVideoPanel;  // the backdrop
  engine::Ref<engine::SceneObject> NotVideoPopup;  // the box
  engine::Ref<engine::Text> StackSize;             // beads a trip after the next upgrade (stored size + 10)
  engine::Ref<engine::Text> StackPrize;            // coins the next stack upgrade costs; each purchase doubles it
  engine::Ref<engine::Text> SpeedSize;             // the stored speed, m/s; an upgrade adds 0.5
  engine::Ref<engine::Text> SpeedPrize;            // coins the next speed upgrade costs; each purchase doubles it
  bool isUpgradeClose = false;                     // unused
  // Set by the scene builder, which also binds their clicks; nothing reads them.
  engine::Ref<engine::Button> StackButton;  // buys the stack upgrade
  engine::Ref<engine::Button> SpeedButton;  // buys the speed upgrade
  // "Well done!" over the keychain choice: shown when the win's widening ends, hidden by the move
  // to the stand and by the pose.
  engine::Ref<engine::SceneObject> LevelCompletePanel;
  // First-launch values of the stored keys of the same names (the radius: "CURRENTPLAYERCOLLIDERSIZE").
  int TOTALMONEY = tunables::kStartingMoney;               // coins
  int CURRENTSTACKSIZE = tunables::kStartingStackSize;     // beads a trip
  int CURRENTSTACKPRIIZE = tunables::kStartingStackPrice;  // coins
  int CURRENTSPEED = tunables::kStartingSpeed;             // m/s; also the fallback when the stored float is read
  int CURRENTSPEEDPRIIZE = tunables::kStartingSpeedPrice;  // coins
  float CURRENTRADIUSOFPLAYER = tunables::kStartingPlayerRadius;  // metres: the capsule's radius at z >= -0.5
  std::vector<engine::Template> LevelList;            // the level templates; entry i is stored level i (0: tutorial)
  std::vector<engine::SpriteHandle> LevelSpriteList;  // per level, the keychain picture the customer asks for
  bool TESTLevel = false;  // set by tests only: onCreate then takes the template from TESTLevelList
  std::vector<engine::Template> TESTLevelList;               // templates for trying levels out; only tests fill it
  engine::Ref<engine::SceneObject> Level;                    // the level's clone, made and placed by onCreate
  engine::Ref<engine::SceneObject> UnlockCompletedArtPanel;  // unused
  engine::Ref<engine::SceneObject> UnlockCompletedArtPopup;  // unused
  // Pictures of the finished arts: entry k is level k + 1's (the tutorial has none).
  std::vector<engine::SpriteHandle> CompletedArtList;
  engine::Ref<engine::Transform> ArtBg;  // unused
  // The top bar's picture of the art finished last, a picture and no button: hidden until an art is
  // finished, set by onFirstFrame and the win (ShowLastFinishedArt).
  engine::Ref<engine::Image> ArtImages;
  engine::Ref<engine::SceneObject> frame;  // unused
  // Per keychain button, by keychain index, its selection ring; only the chosen one is active.
  std::vector<engine::Ref<engine::SceneObject>> SelectedBtnRingList;
  // Seconds per bead, both a machine's hand-out interval and the bead's slide onto the stack; a tunable.
  float DimondMoveSpeed = tunables::kDiamondMoveSpeed;
  engine::Ref<engine::Text> CurrentLevelText;  // the level's name ("Level 3", "Your picture"), written by onCreate
  engine::Ref<engine::Image> soundBtn;         // the sound button's face
  engine::SpriteHandle soundOn;                // its face while the stored sound setting is 1
  engine::SpriteHandle soundOff;               // its face otherwise
  engine::Ref<engine::Image> musicBtn;         // the music button's face, under the sound button; TapToStart shows it
  engine::SpriteHandle musicOn;                // its face while the stored music setting is 1
  engine::SpriteHandle musicOff;               // its face otherwise
  // The tutorial's hints.
  bool isHint = false;                         // hints show; TapToStart sets it, true only in the tutorial level
  engine::Ref<engine::SceneObject> hintArrow;  // a 3D arrow over the character; onFrame turns it to hintTarget
  engine::Ref<engine::Transform> hintTarget;   // what the arrow points at, set by hint()
  // The hint bubble, shown and hidden by scaling between 0 and 1; the win deactivates it.
  engine::Ref<engine::SceneObject> hintTextBg;
  engine::Ref<engine::Text> hintTextView;  // the bubble's text, written by whoever calls hint()
  std::string hintText;                    // unused
  // Backdrop of the exit dialog, active while it is open, and its box, scaled between 0 and 1.
  engine::Ref<engine::SceneObject> ExitPanel;    // the backdrop
  engine::Ref<engine::SceneObject> ExitPopup;    // the box
  engine::Ref<engine::Text> ExitQuestion;        // its question; where the host cannot quit, Yes says it saved
  engine::Ref<engine::SceneObject> ExitYes;      // its Yes button, hidden once it has saved
  engine::Ref<SaveLoad> SavedArt;                // the painted-art save, which Yes writes where it cannot quit
  engine::Ref<engine::SceneObject> KeychainPos;  // unused
  // The win, the keychain choice and the pose photo.
  engine::Ref<engine::SceneObject> ParticleOnFrame;          // the fireworks at the stand, started as the art arrives
  engine::Ref<engine::SceneObject> KeychainScrallviewpanel;  // the keychain chooser, shown once the art is pressed
  engine::Ref<engine::SceneObject> SellButton;               // shown with the chooser; its press starts the pose
  engine::Ref<engine::Camera> CapturePoseCamera;             // renders the 880 x 1000 photo, into its own target only
  engine::Ref<engine::Canvas> CapturePosCanvas;   // the photo panel's canvas, activated a second after the photo
  engine::Ref<engine::SceneObject> CapturePosBG;  // the photo panel's dark backdrop
  engine::Ref<engine::RawImage> CaptureImg;       // shows the photo, loaded back from its file
  engine::Ref<engine::SceneObject> CaptureFlash;  // the white flash, shown for 0.2 s at the shot
  engine::Ref<engine::SceneObject> CapturePosImagePopup;  // the photo's frame, popping in from scale 0
  engine::Ref<engine::SceneObject> NextButton;            // next level; pops in from scale 0 after the reward
  engine::Ref<UICoinAnimation> CoinAnim;                  // the reward's coin burst
  engine::SpriteHandle coinSprite;                        // the picture of its coins
  engine::Ref<engine::SceneObject> StartingPoint;         // where the reward's coins start, under the photo
  engine::Ref<engine::SceneObject> EndingPoint;           // where they land: the photo panel's coin count
  // The on-screen joystick: hidden by onCreate, shown by TapToStart, hidden again by the win.
  engine::Ref<engine::SceneObject> floatingJoystick;
  // The keychain buttons, by keychain index; child 2 of each is the sign that a video unlocks it.
  std::vector<engine::Ref<engine::SceneObject>> keychainButtonList;
  std::string lastScreenshot;  // path of the last photo, written by ScreenShotName; empty without a data folder
  // The template of the player's own order waiting to be played, or -1. It is the next customer's
  // order once the tutorial is done, and leaves the stored level as it is.
  int CustomOrderLevel = -1;

  void onCreate() override;
  // The entry of the template list in play, cloned at creation: the waiting custom order, else the
  // stored level. A play door or a win changes the stored level before the scene reloads.
  int PlayedLevel() const { return playedLevel; }
  bool PlayingCustomOrder() const;
  // Shows in ArtImages the art of the campaign level finished last, as the stored progress tells it:
  // the level before the furthest one reached, or the last once every level is done. Returns false, leaving
  // the picture as it was, when no level is finished yet.
  bool ShowLastFinishedArt();
  void onFirstFrame() override;
  // The win's field-of-view widening, the hint arrow and the back key.
  void onFrame() override;

  void TapToStart();
  void hint(engine::Transform& target, int val);
  void ExitYesButtonClick();
  void ExitNoButtonClick();
  void OnSoundButtonclick();
  // Switches the background music on or off; the sound setting still silences it.
  void OnMusicButtonclick();

  void updateMoney(int val);
  void updateUpgradeData();
  void OpenUpgradePanel();
  void CloseUpgradePanel();
  void StackUpgradeButtonClick();
  void SpeedUpgradeButtonClick();
  void StackWatchVideoClick();
  void SpeedWatchVideoClick();
  // Closes whichever of the not-enough-money and no-video popups is open, 2 s after it starts.
  engine::Routine WaitClosePopup();

  engine::Routine CameraRotateOnWin();
  // The customer poses with the keychain; the photo, the reward and the next button follow.
  void ShowPose();
  engine::Routine CapturePoseShot();
  void TakeScreenshot();
  // The photo's path in the data folder, also kept in lastScreenshot; empty without a data folder.
  std::string ScreenShotName(int width, int height);
  void AddToStoreButtonClick();
  void IronActivate();
  // Called by the iron once the ironing progress reaches 1.
  void PressedArt();

  void KeychainButtonclick(int KeychaiIndex);
  void AddKeychain(int k);
  void nextLevelButtonClick();

  const std::vector<int>& unlockedKeychains() const { return unlockedkeychain; }

 private:
  // Pays the reward that a win stored and the photo did not pay: the run ended between the two.
  void payOwedReward();
  engine::Routine hidePopup();
  void backKey();
  // One frame of the win's field-of-view widening; runs only while it is under way.
  void widenFieldOfViewOnWin();
  // A win of the campaign's furthest level, which opens the next gallery door.
  bool winUnlockedSlot() const;
  // What play left on the screen goes as the camera leaves for the win: popups, hint, arrow.
  void clearPlayScreens();
  // The end of the pressing: the keychain list with keychain 0 chosen, and the camera tilts.
  void showKeychainChoice();
  // Activates keychain k's ring and grows its model to the chosen size.
  void showChosenKeychain(int k);
  // Shows the PNG file at `path` in `img`; a missing file leaves it as it was.
  void LoadSprite(const std::string& path, engine::RawImage* img);

  // An upgrade's effect on the stored values, shared by the purchase and the video reward.
  void growStack();
  void growSpeed();
  // The stored speed is the top one, which no upgrade passes.
  bool speedAtTop() const;
  using Growth = void (GameManager::*)();
  void buyUpgrade(std::string_view priceKey, Growth grow);
  void watchVideoFor(Growth grow);
  void showPopup(engine::SceneObject* panel, engine::SceneObject* box);
  void closePopupIfOpen(engine::SceneObject* panel, engine::SceneObject* box);

  bool stopCamAnim = false;        // the win's widening has ended, set by widenFieldOfViewOnWin
  bool winfeed = false;            // the win's widening runs, set by CameraRotateOnWin a second after the win
  bool posed = false;              // ShowPose has run; the scene reload of the next level clears it
  int playedLevel = 0;             // the template entry cloned by onCreate
  engine::RoutineHandle hideHint;  // the hidePopup of the latest hint, which the next hint stops
  // Degrees: the field of view the widening sets next; 60 at start, then 20 more per second.
  float timer = 60.0f;
  // Keychains unlocked by a rewarded video this scene, by index; onCreate empties it.
  std::vector<int> unlockedkeychain;
};

class ScriptBinding;
// What scripts may reach of a GameManager: its panels, texts and buttons, and the operations its buttons run.
void bindScript(ScriptBinding& script, const GameManager*);

}  // namespace game
