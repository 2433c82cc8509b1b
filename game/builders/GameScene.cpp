/*
 * Builds the whole scene in one pass: objects are created, then linked by storing references to
 * them in each other's public fields. The GameManager is added early and nearly empty, because the
 * screen builders need it to attach to; its player, level lists and custom order follow later in
 * buildGameManager. The player, canvas, camera and room are passed along in the same way, so a
 * step can only move as far up as the objects it takes allow.
 */
#include "game/builders/GameScene.h"

#include "game/Tunables.h"
#include "game/ads/AdsManager.h"
#include "game/ads/Analytics_Init.h"
#include "game/audio/SoundManager.h"
#include "game/builders/Build.h"
#include "game/builders/CameraBuilder.h"
#include "game/builders/Dialogs.h"
#include "game/builders/LevelCompletePanel.h"
#include "game/builders/LevelTemplate.h"
#include "game/builders/Notices.h"
#include "game/builders/PlayPopups.h"
#include "game/builders/PlayerBuilder.h"
#include "game/builders/PoseScreens.h"
#include "game/builders/ScreenCoverBuilder.h"
#include "game/builders/SettingsPanel.h"
#include "game/builders/StartingRoom.h"
#include "game/builders/TopPanel.h"
#include "game/builders/UpgradePanel.h"
#include "game/builders/WinScreens.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveLoad.h"
#include "game/level/PlayerController.h"
#include "game/rooms/StartingRoomManager.h"
#include "platform/ads/AdBannerView.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/PointerRouter.h"

namespace game {
namespace {

void buildManagers(engine::Scene& scene, const SceneAssets& assets) {
  engine::SceneObject& sound = scene.create("SoundManager");
  sound.add<engine::AudioSource>();
  // The loading sound and the music each get a source on a child object, since both loop and each
  // needs its own clip and loop flag. The remaining clips are handed to the manager as they are,
  // without sources.
  auto& loading = build::child(sound, "LoadingSound").add<engine::AudioSource>();
  loading.clip = assets.clip("loading");
  loading.loop = true;
  auto& music = build::child(sound, "Music").add<engine::AudioSource>();
  music.clip = assets.clip("music");
  music.loop = true;
  auto& manager = sound.add<SoundManager>();
  manager.loadDiamondSound = loading;
  manager.music = music;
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
  scene.create("AdsManager").add<AdsManager>().adsSpawnInterval = tunables::kInterstitialInterval;
  scene.create("Analytics").add<Analytics_Init>();
}

// What later steps need from the screens: the canvas to add more screens to, and the joystick for
// wireMovement. Both pointers are set by buildScreens and refer to objects that live in the scene.
struct Screens {
  engine::SceneObject* canvas = nullptr;
  engine::SceneObject* joystick = nullptr;
};

// The play screens on the one canvas, each from its own builder, in the order they stack.
Screens buildScreens(engine::Scene& scene, GameManager& game, PlayerController& player, const SceneAssets& assets) {
  engine::SceneObject& canvas = scene.create("Canvas");
  canvas.add<engine::Canvas>(engine::CanvasSpace::Screen).keepToSafeArea(engine::AdBannerView::kBannerHeight);
  scene.create("PointerRouter").add<engine::PointerRouter>();

  // Moving a call here changes which screen covers which. The joystick comes after the top panel
  // and before the popups, so popups and dialogs lie over it.
  buildTopPanel(canvas, game, assets);
  engine::SceneObject& joystick = build::child(canvas, "FloatingJoystick");
  joystick.add<engine::FloatingJoystick>();
  game.floatingJoystick = joystick;
  buildPlayPopups(canvas, game, player, assets);
  buildUpgradePanel(canvas, game, assets);
  buildExitDialog(canvas, game, assets);
  buildMessagePopups(canvas, game, assets);
  buildLevelCompletePanel(canvas, game);
  return {&canvas, &joystick};
}

// Appends to the game's lists without clearing them, so it must run once for each GameManager.
void buildGameManager(GameManager& game, PlayerController& player, const SceneAssets& assets) {
  game.PlayerC = player;
  // LevelList and LevelSpriteList share the level's index, and looks must have an entry for every
  // level. CompletedArtList leaves out level 0, so its entries sit one lower: with four levels it
  // holds three pictures, and level 3's picture is at index 2.
  for (std::size_t i = 0; i < assets.levels.size(); ++i) {
    game.LevelList.push_back(levelTemplate(assets, i));
    game.LevelSpriteList.push_back(assets.looks[i].picture);
    if (i > 0) game.CompletedArtList.push_back(assets.looks[i].picture);
  }
  // The stored level counts only while an order is pending; otherwise the field gets -1, which
  // can't be an index into LevelList.
  game.CustomOrderLevel = assets.customOrderPending ? assets.customOrderLevel : -1;
}

}  // namespace

void buildGameScene(engine::Scene& scene, const SceneAssets& assets) {
  buildManagers(scene, assets);
  engine::SceneObject& player = buildPlayer(scene, assets);
  engine::SceneObject& gameObject = scene.create("GameManager");
  auto& game = gameObject.add<GameManager>();
  // The controller is dereferenced unchecked, so buildPlayer must have added a PlayerController by
  // now.
  const Screens screens = buildScreens(scene, game, *player.get<PlayerController>(), assets);
  // The camera comes before the room's manager, so that its heading reference is taken level on the
  // first frame, before the room tilts the camera.
  engine::Transform& roomView = scene.create("RoomView").transform();
  // RoomView and ArtView are bare transforms, with no mesh, that give buildCamera its two places.
  roomView.setPosition(tunables::kRoomViewPoint);
  engine::Transform& artView = scene.create("ArtView").transform();
  artView.setPosition(tunables::kKeychainStand);
  engine::SceneObject& camera = buildCamera(scene, player, roomView, artView);
  buildPoseScreens(*screens.canvas, camera, game, assets);
  StartingRoomManager& room = buildStartingRoom(scene, *screens.canvas, assets);
  wireMovement(player, camera, *screens.joystick);
  buildHintArrow(player, game, assets);
  buildGameManager(game, *player.get<PlayerController>(), assets);
  // Needs the room as well as the game, so it can't move above buildStartingRoom.
  buildWinScreens(*screens.canvas, game, room, assets);
  // Over every other screen.
  buildScreenCover(*screens.canvas);
  buildSettingsCard(*screens.canvas, assets);
  buildNoticeLine(scene, assets);
  game.SavedArt = scene.create("SaveLoad").add<SaveLoad>();
}

}  // namespace game
