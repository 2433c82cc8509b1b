#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/builders/Tunables.h"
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
class UICoinAnimation;

// The scene-wide controller: level start-up, the tutorial hints, money and upgrades, the win.
class GameManager : public engine::Component {
 public:
  inline static engine::Ref<GameManager> Inst;
  // Where the level's clone is placed.
  static constexpr engine::Vec3 kLevelPosition{9.98f, 0.49f, -1.573f};

  engine::Ref<PlayerController> PlayerC;
  int TotalMachine = 0;
  engine::Ref<engine::Transform> MachineParent;
  engine::Vec3 centerPos{0.0f};
  engine::Ref<engine::Text> totalCoinText;
  engine::Ref<engine::Text> totalcoinPosePanel;
  engine::Ref<engine::SceneObject> TopPanel;
  engine::Ref<engine::SceneObject> UpgradePanel;
  engine::Ref<engine::SceneObject> UpgradePopup;
  engine::Ref<engine::SceneObject> NotEnoughMoneyPanel;
  engine::Ref<engine::SceneObject> NotEnoughMoneyPopup;
  engine::Ref<engine::SceneObject> NotVideoPanel;
  engine::Ref<engine::SceneObject> NotVideoPopup;
  engine::Ref<engine::Text> StackSize;
  engine::Ref<engine::Text> StackPrize;
  engine::Ref<engine::Text> SpeedSize;
  engine::Ref<engine::Text> SpeedPrize;
  bool isUpgradeClose = false;
  engine::Ref<engine::Button> StackButton;
  engine::Ref<engine::Button> SpeedButton;
  engine::Ref<engine::SceneObject> LevelCompletePanel;
  // First-launch values of the stored keys of the same names (the radius: "CURRENTPLAYERCOLLIDERSIZE").
  int TOTALMONEY = tunables::kStartingMoney;
  int CURRENTSTACKSIZE = tunables::kStartingStackSize;
  int CURRENTSTACKPRIIZE = tunables::kStartingStackPrice;
  int CURRENTSPEED = tunables::kStartingSpeed;
  int CURRENTSPEEDPRIIZE = tunables::kStartingSpeedPrice;
  float CURRENTRADIUSOFPLAYER = tunables::kStartingPlayerRadius;
  std::vector<engine::Template> LevelList;
  std::vector<engine::SpriteHandle> LevelSpriteList;
  bool TESTLevel = false;
  std::vector<engine::Template> TESTLevelList;
  engine::Ref<engine::SceneObject> Level;
  engine::Ref<engine::SceneObject> UnlockCompletedArtPanel;
  engine::Ref<engine::SceneObject> UnlockCompletedArtPopup;
  std::vector<engine::SpriteHandle> CompletedArtList;
  engine::Ref<engine::Transform> ArtBg;
  engine::Ref<engine::Image> ArtImages;
  engine::Ref<engine::SceneObject> frame;
  std::vector<engine::Ref<engine::SceneObject>> SelectedBtnRingList;
  float DimondMoveSpeed = tunables::kDiamondMoveSpeed;
  engine::Ref<engine::Text> CurrentLevelText;
  engine::Ref<engine::Image> soundBtn;
  engine::SpriteHandle soundOn;
  engine::SpriteHandle soundOff;
  bool isHint = false;
  engine::Ref<engine::SceneObject> hintArrow;
  engine::Ref<engine::Transform> hintTarget;
  engine::Ref<engine::SceneObject> hintTextBg;
  engine::Ref<engine::Text> hintTextView;
  std::string hintText;
  engine::Ref<engine::SceneObject> ExitPanel;
  engine::Ref<engine::SceneObject> ExitPopup;
  engine::Ref<engine::SceneObject> KeychainPos;
  engine::Ref<engine::SceneObject> ParticleOnFrame;
  engine::Ref<engine::SceneObject> KeychainScrallviewpanel;
  engine::Ref<engine::SceneObject> SellButton;
  engine::Ref<engine::Camera> CapturePoseCamera;
  engine::Ref<engine::Canvas> CapturePosCanvas;
  engine::Ref<engine::SceneObject> CapturePosBG;
  engine::Ref<engine::RawImage> CaptureImg;
  engine::Ref<engine::SceneObject> CaptureFlash;
  engine::Ref<engine::SceneObject> CapturePosImagePopup;
  engine::Ref<engine::SceneObject> NextButton;
  engine::Ref<UICoinAnimation> CoinAnim;
  engine::SpriteHandle coinSprite;
  engine::Ref<engine::SceneObject> StartingPoint;
  engine::Ref<engine::SceneObject> EndingPoint;
  engine::Ref<engine::SceneObject> floatingJoystick;
  std::vector<engine::Ref<engine::SceneObject>> keychainButtonList;
  std::string lastScreenshot;
  // The template of the player's own order waiting to be played, or -1. It is the next customer's
  // order once the tutorial is done, and leaves the stored level as it is.
  int CustomOrderLevel = -1;

  void onCreate() override;
  // The entry of the template list in play: the waiting custom order, else the stored level.
  int PlayedLevel() const;
  bool PlayingCustomOrder() const;
  void onFirstFrame() override;
  // The win's field-of-view widening, the hint arrow and the back key.
  void onFrame() override;

  void TapToStart();
  void hint(engine::Transform& target, int val);
  void ExitYesButtonClick();
  void ExitNoButtonClick();
  void OnSoundButtonclick();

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
  engine::Routine hidePopup();
  void backKey();
  // One frame of the win's field-of-view widening; runs only while it is under way.
  void widenFieldOfViewOnWin();
  // The end of the pressing: the keychain list with keychain 0 chosen, and the camera tilts.
  void showKeychainChoice();
  // Activates keychain k's ring and grows its model to the chosen size.
  void showChosenKeychain(int k);
  // Shows the PNG file at `path` in `img`; a missing file leaves it as it was.
  void LoadSprite(const std::string& path, engine::RawImage* img);

  // An upgrade's effect on the stored values, shared by the purchase and the video reward.
  void growStack();
  void growSpeed();
  using Growth = void (GameManager::*)();
  void buyUpgrade(std::string_view priceKey, Growth grow);
  void watchVideoFor(Growth grow);
  void showPopup(engine::SceneObject* panel, engine::SceneObject* box);
  void closePopupIfOpen(engine::SceneObject* panel, engine::SceneObject* box);

  bool stopCamAnim = false;
  bool winfeed = false;
  bool posed = false;  // ShowPose has run; the scene reload of the next level clears it
  float timer = 60.0f;
  std::vector<int> unlockedkeychain;
};

class ScriptBinding;
// What scripts may reach of a GameManager: its panels, texts and buttons, and the operations its buttons run.
void bindScript(ScriptBinding& script, const GameManager*);

}  // namespace game
