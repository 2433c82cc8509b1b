#include "game/builders/GameScene.h"

#include "game/ads/AdsManager.h"
#include "game/ads/Analytics_Init.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/level/PlayerController.h"
#include "game/movement/Camera_Follow.h"
#include "game/movement/PlayerJoystickControll.h"
#include "game/rooms/CustomerControllar.h"
#include "game/rooms/PictureOrderButton.h"
#include "game/rooms/StartingRoomManager.h"
#include "game/builders/Build.h"
#include "game/builders/CharacterRig.h"
#include "game/builders/CoinTemplate.h"
#include "game/builders/Decor.h"
#include "game/levelfiles/LevelTemplate.h"
#include "game/builders/PoseScreens.h"
#include "game/builders/ScreenWidgets.h"
#include "game/builders/Tunables.h"
#include "game/builders/WinScreens.h"
#include "game/storage/SaveLoad.h"
#include "platform/ads/AdBannerView.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;
using namespace widgets;

void buildManagers(engine::Scene& scene, const SceneAssets& assets) {
  engine::SceneObject& sound = scene.create("SoundManager");
  sound.add<engine::AudioSource>();
  auto& loading = build::child(sound, "LoadingSound").add<engine::AudioSource>();
  loading.clip = assets.clip("loading");
  loading.loop = true;
  auto& manager = sound.add<SoundManager>();
  manager.loadDiamondSound = loading;
  manager.buttonClickSound = assets.clip("buttonClick");
  manager.LevelCompleteSound = assets.clip("levelComplete");
  manager.completeColor = assets.clip("completeColor");
  manager.SetDiamondSound = assets.clip("setDiamond");
  manager.collectCoinSound = assets.clip("collectCoin");
  manager.playerRunSound = assets.clip("playerRun");
  manager.ArtViewSound = assets.clip("artView");
  manager.FrameSound = assets.clip("frame");
  manager.FireWorkSound = assets.clip("fireWork");
  manager.UnlockNewArtSound = assets.clip("unlockNewArt");
  manager.CaptureSound = assets.clip("capture");
  manager.TronSteamSound = assets.clip("ironSteam");
  scene.create("AdsManager").add<AdsManager>();
  scene.create("Analytics").add<Analytics_Init>();
}

struct Screens {
  engine::SceneObject* canvas = nullptr;
  engine::SceneObject* joystick = nullptr;
};

// A button handler that runs `Operation` on the scene's GameManager.
template <void (GameManager::*Operation)()>
void onGame() {
  if (GameManager* game = GameManager::Inst.get()) (game->*Operation)();
}

engine::Button& gameButton(engine::SceneObject& parent, std::string name, Vec2 offset, Vec2 size,
                           std::string_view label, const SceneAssets& assets, void (*onClick)()) {
  engine::Button& button = labelledButton(parent, std::move(name), kCentre, offset, size, label, assets);
  button.setOnClick(onClick);
  return button;
}

// The popup opens by growing its height from 0, so it rests at (1, 0, 1). Each column names what
// its numbers are: the stack's size or the speed, and the price of the next step.
void buildUpgradePanel(engine::SceneObject& canvas, GameManager& game, const SceneAssets& assets) {
  engine::SceneObject& upgrade = backdrop(canvas, "UpgradePanel");
  engine::SceneObject& upgradePopup = popup(upgrade, "UpgradePopup", kCentre, {0, 0}, {900, 1080}, assets);
  upgradePopup.transform().setLocalScale({1, 0, 1});
  game.UpgradePanel = upgrade;
  game.UpgradePopup = upgradePopup;
  for (const float side : {-1.0f, 1.0f}) {
    const float x = 220 * side;
    const bool stack = side < 0;
    panelText(upgradePopup, stack ? "StackTitle" : "SpeedTitle", kCentre, {x, 390}, {380, 100},
              stack ? "Stack" : "Speed", 60);
    panelText(upgradePopup, stack ? "StackSizeCaption" : "SpeedSizeCaption", kCentre, {x, 290}, {380, 70},
              stack ? "Beads" : "Speed", 40);
    panelText(upgradePopup, stack ? "StackPrizeCaption" : "SpeedPrizeCaption", kCentre, {x, 130}, {380, 70},
              "Price (coins)", 40);
  }
  game.StackSize = panelText(upgradePopup, "StackSize", kCentre, {-220, 220}, {300, 80}, "", 56);
  game.StackPrize = panelText(upgradePopup, "StackPrize", kCentre, {-220, 60}, {300, 80}, "", 56);
  game.SpeedSize = panelText(upgradePopup, "SpeedSize", kCentre, {220, 220}, {300, 80}, "", 56);
  game.SpeedPrize = panelText(upgradePopup, "SpeedPrize", kCentre, {220, 60}, {300, 80}, "", 56);
  game.StackButton = gameButton(upgradePopup, "StackBuy", {-220, -120}, {340, kButtonHeight}, "Buy", assets,
                                onGame<&GameManager::StackUpgradeButtonClick>);
  game.SpeedButton = gameButton(upgradePopup, "SpeedBuy", {220, -120}, {340, kButtonHeight}, "Buy", assets,
                                onGame<&GameManager::SpeedUpgradeButtonClick>);
  gameButton(upgradePopup, "StackVideo", {-220, -310}, {340, kButtonHeight}, "Free: video", assets,
             onGame<&GameManager::StackWatchVideoClick>);
  gameButton(upgradePopup, "SpeedVideo", {220, -310}, {340, kButtonHeight}, "Free: video", assets,
             onGame<&GameManager::SpeedWatchVideoClick>);
  gameButton(upgradePopup, "Close", {450, 540}, {kButtonHeight, kButtonHeight}, "X", assets,
             onGame<&GameManager::CloseUpgradePanel>);
}

void buildExitDialog(engine::SceneObject& canvas, GameManager& game, const SceneAssets& assets) {
  engine::SceneObject& exit = backdrop(canvas, "ExitPanel");
  engine::SceneObject& exitPopup = popup(exit, "ExitPopup", kCentre, {0, 0}, {800, 500}, assets);
  game.ExitPanel = exit;
  game.ExitPopup = exitPopup;
  panelText(exitPopup, "Question", kCentre, {0, 110}, {740, 120}, "Quit the game?", 56);
  gameButton(exitPopup, "Yes", {-180, -110}, {300, kButtonHeight}, "Yes", assets,
             onGame<&GameManager::ExitYesButtonClick>);
  gameButton(exitPopup, "No", {180, -110}, {300, kButtonHeight}, "No", assets, onGame<&GameManager::ExitNoButtonClick>);
}

void buildMessagePopups(engine::SceneObject& canvas, GameManager& game, const SceneAssets& assets) {
  engine::SceneObject& money = backdrop(canvas, "NotEnoughMoneyPanel");
  game.NotEnoughMoneyPanel = money;
  game.NotEnoughMoneyPopup = popup(money, "NotEnoughMoneyPopup", kCentre, {0, 0}, {760, 240}, assets);
  panelText(*game.NotEnoughMoneyPopup, "Text", kCentre, {0, 0}, {720, 200}, "Not enough coins", 56);
  engine::SceneObject& video = backdrop(canvas, "NotVideoPanel");
  game.NotVideoPanel = video;
  game.NotVideoPopup = popup(video, "NotVideoPopup", kCentre, {0, 0}, {760, 240}, assets);
  panelText(*game.NotVideoPopup, "Text", kCentre, {0, 0}, {720, 200}, "No video available", 56);
}

Screens buildScreens(engine::Scene& scene, GameManager& game, PlayerController& player, const SceneAssets& assets) {
  engine::SceneObject& canvas = scene.create("Canvas");
  canvas.add<engine::Canvas>(engine::CanvasSpace::Screen).keepToSafeArea(engine::AdBannerView::kBannerHeight);
  scene.create("PointerRouter").add<engine::PointerRouter>();

  // The width of the screen, whatever its shape.
  auto& topBar = build::screenElement<engine::Image>(canvas, "TopPanel", kTop, {0, -90}, {0, 180});
  topBar.setAnchors({0, 1}, {1, 1});
  // A dark band, so that the white coin count and level name read over the gallery and the sky.
  topBar.setSprite(assets.sprite("fill"));
  topBar.setColor({0.05f, 0.05f, 0.1f, 0.45f});
  engine::SceneObject& top = topBar.object();
  game.TopPanel = top;
  game.totalCoinText = screenText(top, "Coins", {1, 0.5f}, {-160, 0}, {260, 100}, "0", 56);
  build::screenElement<engine::Image>(top, "CoinIcon", {1, 0.5f}, {-330, 0}, {80, 80}).setSprite(assets.sprite("coin"));
  game.CurrentLevelText = screenText(top, "LevelName", kCentre, {0, 0}, {400, 100}, "", 56);
  auto& soundButton =
      build::screenElement<engine::Image>(top, "SoundButton", {0, 0.5f}, {110, 0}, {kButtonHeight, kButtonHeight});
  game.soundBtn = soundButton;
  soundButton.object().add<engine::Button>().setOnClick(onGame<&GameManager::OnSoundButtonclick>);
  game.soundOn = assets.sprite("soundOn");
  game.soundOff = assets.sprite("soundOff");
  game.ArtImages = build::screenElement<engine::Image>(top, "ArtImage", {0, 0.5f}, {260, 0}, {120, 120});
  // Until an art is finished the place shows an empty frame.
  game.ArtImages->setSprite(assets.sprite("emptyFrame"));

  engine::SceneObject& joystick = build::child(canvas, "FloatingJoystick");
  joystick.add<engine::FloatingJoystick>();
  game.floatingJoystick = joystick;

  engine::SceneObject& bubble = popup(canvas, "HintBubble", kTop, {0, -330}, {820, 160}, assets);
  game.hintTextBg = bubble;
  game.hintTextView = panelText(bubble, "HintText", kCentre, {0, 0}, {780, 140}, "", 52);

  engine::SceneObject& complete = popup(canvas, "CompleteColorPopup", kCentre, {0, 300}, {700, 160}, assets);
  player.CompleteColorPopup = complete.transform();
  player.CompleteColorAlphabet = panelText(complete, "Text", kCentre, {0, 0}, {660, 140}, "", 60);

  // Low on the screen, off the art that it counts for.
  engine::SceneObject& current = popup(canvas, "CurrentColorPanel", kBottom, {0, 140}, {300, 120}, assets);
  player.CurrentColorFillPopup = current.transform();
  player.CurrentColorAlphabet = panelText(current, "Letter", {0, 0.5f}, {60, 0}, {100, 100}, "", 64);
  // A green bar over a grey track, so that the share shows on the white panel.
  auto& track = build::screenElement<engine::Image>(current, "Track", {1, 0.5f}, {-110, 0}, {180, 40});
  track.setSprite(assets.sprite("fill"));
  track.setColor({0.55f, 0.55f, 0.6f, 1.0f});
  auto& fill = build::screenElement<engine::Image>(current, "Fill", {1, 0.5f}, {-110, 0}, {180, 40});
  fill.setSprite(assets.sprite("fill"));
  fill.setColor({0.15f, 0.62f, 0.25f, 1.0f});
  fill.setFillMethod(engine::FillMethod::Horizontal);
  fill.setFillAmount(0.0f);
  player.CurrentColorFillAmount = fill;

  buildUpgradePanel(canvas, game, assets);
  buildExitDialog(canvas, game, assets);
  buildMessagePopups(canvas, game, assets);

  auto& completePanel = build::screenElement<engine::Image>(canvas, "LevelCompletePanel", kCentre, {0, 0}, {0, 0});
  completePanel.setAnchors({0, 0}, {1, 1});
  completePanel.setColor({0, 0, 0, 0});
  engine::SceneObject& complete_ = completePanel.object();
  game.LevelCompletePanel = complete_;
  // A word for the finished order, over the keychain choice.
  screenText(complete_, "WellDone", kTop, {0, -160}, {900, 130}, "Well done!", 88).setColor({1.0f, 0.85f, 0.2f, 1.0f});
  complete_.setActive(false);
  return {&canvas, &joystick};
}

engine::SceneObject& buildPlayer(engine::Scene& scene, const SceneAssets& assets) {
  engine::SceneObject& object = scene.create("Player");
  object.setLayer(tunables::kPlayerLayer);
  object.transform().setPosition(tunables::kPlayerStart);
  dressFigure(object, assets, kPlayerLook);
  auto& mover = object.add<engine::CharacterController>();
  mover.setRadius(0.25f);
  mover.setHeight(1.2f);
  mover.setCenter({0, 0.6f, 0});
  auto& reach = object.add<engine::CapsuleCollider>();
  reach.setTrigger(true);
  reach.setHeight(1.0f);
  reach.setCenter({0, 0.5f, 0});
  object.add<engine::Animator>();

  auto& player = object.add<PlayerController>();
  player.diamondParent = build::child(object, "DiamondParent", {0, 1.25f, -0.3f}).transform();
  engine::SceneObject& full = build::inactiveChild(object, "Maxpopup");
  full.add<engine::Canvas>(engine::CanvasSpace::World).setSize({200, 80});
  screenText(full, "Text", kCentre, {0, 0}, {200, 80}, "MAX", 60).setColor({1.0f, 0.85f, 0.2f, 1.0f});
  player.Maxpopup = full;
  player.Lastlevel = assets.campaignLevels();
  player.CoinPrefab = coinTemplate(assets);
  return object;
}

void buildCamera(engine::Scene& scene, engine::SceneObject& player, engine::Transform& roomView,
                 engine::Transform& artView) {
  engine::SceneObject& camera = scene.create("Main Camera");
  camera.setTag(std::string(engine::Camera::kMainCameraTag));
  // Every stage is framed for a 9 : 16 phone; a taller one sees as wide and more above and below.
  auto& view = camera.add<engine::Camera>();
  view.designAspect = 9.0f / 16.0f;
  // The view stands above the banner, so nothing of a stage hides behind it.
  view.reservedBottom = engine::AdBannerView::kBannerHeight;
  camera.add<engine::CameraBrain>().setEnabled(false);
  build::child(camera, "Heading");
  auto& follow = camera.add<Camera_Follow>();
  follow.targetList = {roomView, player.transform(), artView};
  camera.transform().setPosition(tunables::kRoomCameraStart);

  engine::SceneObject& play = scene.create("Play Camera");
  auto& virtualCamera = play.add<engine::VirtualCamera>();
  virtualCamera.follow = player.transform();
  virtualCamera.lookAt = player.transform();
  virtualCamera.followOffset = {0.0f, 5.5f, -4.5f};
  virtualCamera.damping = 0.1f;
}

void wireMovement(engine::SceneObject& player, engine::SceneObject& camera, engine::SceneObject& joystick) {
  auto& movement = player.add<PlayerJoystickControll>();
  movement.joistick = joystick.get<engine::FloatingJoystick>();
  movement.m_controller = player.get<engine::CharacterController>();
  movement.stableForward = camera.transform().child(0);
  movement.Animator = player.get<engine::Animator>();
  movement.joistickReplyCurve = engine::Curve::linear(0.0f, 0.0f, 1.0f, 1.0f);
}

engine::Template customer(const SceneAssets& assets, std::string name, const FigureLook& look) {
  return engine::Template(std::move(name), [&assets, &look](engine::SceneObject& root) {
    root.add<engine::Animator>();
    dressFigure(root, assets, look);
    auto& walker = root.add<CustomerControllar>();
    // In the right hand, so the keychain goes up with the arm when the customer poses with it.
    engine::Transform* hand = root.transform().find("Body/RightArm/Hand");
    walker.KeychainPoint = build::child(hand ? hand->object() : root, "KeychainPoint").transform();
  });
}

void buildStartingRoom(engine::Scene& scene, engine::SceneObject& canvas, const SceneAssets& assets) {
  engine::SceneObject& room = scene.create("StartingRoom");
  room.transform().setPosition(tunables::kRoomOrigin);
  build::addMesh(build::child(room, "Floor", {0, -0.05f, 2}, {8, 0.1f, 10}), assets.mesh("ground"),
                 assets.material("wood"));
  decor::dressStartingRoom(room, assets);
  engine::SceneObject& table =
      build::child(room, "Table", tunables::kKeychainStand - tunables::kRoomOrigin - Vec3(0, 0.45f, 0));
  build::addMesh(table, assets.mesh("table"), assets.material("table"));
  engine::SceneObject& spawn =
      build::child(room, "SpawnPoint", tunables::kRoomViewPoint - tunables::kRoomOrigin + Vec3(0, 0, 4.5f));
  engine::SceneObject& movePoint = build::child(room, "MovePoint", tunables::kRoomViewPoint - tunables::kRoomOrigin);

  engine::SceneObject& managerObject = scene.create("StartingRoomManager");
  auto& manager = managerObject.add<StartingRoomManager>();
  manager.StartingRoom = room;
  manager._table = table;
  manager.SpownPoint = spawn.transform();
  manager.characterMoveList->emplace_back(movePoint.transform());
  manager.characterList = {customer(assets, "Girl 1", kCustomerLooks[0]), customer(assets, "Girl 2", kCustomerLooks[1]),
                           customer(assets, "Girl 3", kCustomerLooks[2]), customer(assets, "Boy", kCustomerLooks[3])};
  manager.MsgTextList = {"Can you make this keychain for me?", "I would love a keychain like this!",
                         "Please make me this one!"};

  // Under the top bar, clear of it on every screen shape.
  engine::SceneObject& box = popup(canvas, "MessageBox", kTop, {0, -570}, {860, 700}, assets);
  manager.msgboxPanel = box;
  manager.MsgText = panelText(box, "MsgText", kTop, {0, -100}, {800, 160}, "", 52);
  // A grey card under the picture, so that the design's white cells show against it.
  auto& card = build::screenElement<engine::Image>(box, "KeychainCard", kCentre, {0, 10}, {300, 300});
  card.setColor({0.62f, 0.66f, 0.74f, 1.0f});
  manager.RequredKeychainImage =
      build::screenElement<engine::Image>(card.object(), "Keychain", kCentre, {0, 0}, {270, 270});
  engine::Button& yours = labelledButton(box, "YourPicture", kBottom, {0, 90}, {560, kButtonHeight},
                                         PictureOrderButton::kLabel, assets);
  auto& pictureOrder = yours.object().add<PictureOrderButton>();
  pictureOrder.label = yours.transform().child(0)->object().get<engine::Text>();
  pictureOrder.picture = card;
  pictureOrder.band = 200.0f;
  yours.setOnClick([] {
    if (PictureOrderButton::Inst) PictureOrderButton::Inst->choose();
  });
  engine::SceneObject& ok = popup(canvas, "OkButton", kBottom, {0, 260}, {360, 160}, assets);
  panelText(ok, "Label", kCentre, {0, 0}, {300, 120}, "OK", 64).setColor({0.1f, 0.42f, 0.2f, 1.0f});
  ok.add<engine::Button>().setOnClick([] {
    if (StartingRoomManager::Inst) StartingRoomManager::Inst->OkButtonClickAssignTask();
  });
  manager.OkButtonAssignTask = ok.transform();
}

void buildGameManager(engine::Scene& scene, GameManager& game, PlayerController& player, const SceneAssets& assets) {
  (void)scene;
  game.PlayerC = player;
  for (std::size_t i = 0; i < assets.levels.size(); ++i) {
    game.LevelList.push_back(levelTemplate(assets, i));
    game.LevelSpriteList.push_back(assets.looks[i].picture);
    if (i > 0) game.CompletedArtList.push_back(assets.looks[i].picture);
  }
  game.CustomOrderLevel = assets.customOrderPending ? assets.customOrderLevel : -1;
}

}  // namespace

void buildGameScene(engine::Scene& scene, const SceneAssets& assets) {
  buildManagers(scene, assets);
  engine::SceneObject& player = buildPlayer(scene, assets);
  engine::SceneObject& gameObject = scene.create("GameManager");
  auto& game = gameObject.add<GameManager>();
  const Screens screens = buildScreens(scene, game, *player.get<PlayerController>(), assets);
  // The camera comes before the room's manager, so that its heading reference is taken level on the
  // first frame, before the room tilts the camera.
  engine::Transform& roomView = scene.create("RoomView").transform();
  roomView.setPosition(tunables::kRoomViewPoint);
  engine::Transform& artView = scene.create("ArtView").transform();
  artView.setPosition(tunables::kKeychainStand);
  buildCamera(scene, player, roomView, artView);
  buildPoseScreens(*screens.canvas, *scene.find("Main Camera"), game, assets);
  buildStartingRoom(scene, *screens.canvas, assets);
  wireMovement(player, *scene.find("Main Camera"), *screens.joystick);
  // A shaft with a head at its front, which the hint turns towards its target.
  engine::SceneObject& arrow = build::inactiveChild(player, "HintArrow", {0, 2.0f, 0});
  build::addMesh(build::child(arrow, "Shaft", {0, 0, -0.05f}), assets.mesh("arrow"), assets.material("arrow"));
  engine::SceneObject& head = build::child(arrow, "Head", {0, 0, 0.3f}, {0.3f, 0.1f, 0.3f});
  head.transform().setLocalEulerAngles({0.0f, 45.0f, 0.0f});
  build::addMesh(head, assets.mesh("ground"), assets.material("arrow"));
  game.hintArrow = arrow;
  buildGameManager(scene, game, *player.get<PlayerController>(), assets);
  buildWinScreens(*screens.canvas, game, *scene.find("StartingRoomManager")->get<StartingRoomManager>(), assets);
  scene.create("SaveLoad").add<SaveLoad>();
}

}  // namespace game
