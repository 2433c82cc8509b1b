#pragma once

#include "platform/core/Math.h"

// Measures and first-launch values of the scene, in one place.
namespace game::tunables {

// Tiles sit 0.12 m apart; the art is scaled so that a bead placed at local scale (325, 300, 325)
// is 0.11 m wide, a little narrower than its tile.
inline constexpr float kTilePitch = 0.12f;
inline constexpr float kBeadWidth = 0.11f;
inline constexpr float kArtScale = kBeadWidth / 325.0f;
inline constexpr float kTileLocalSize = kTilePitch / kArtScale;
// A carried bead: the same bead, 0.1 m tall so that the stack's 0.1 m spacing closes up.
inline constexpr engine::Vec3 kCarriedBeadScale{kBeadWidth, 0.1f, kBeadWidth};

inline constexpr engine::Vec3 kPlayerStart{9.98f, 0.49f, -1.27f};
// Where every level's clone is placed: a level file's positions are in the level's own space, so
// the character starts there at kPlayerStart - kLevelPosition.
inline constexpr engine::Vec3 kLevelPosition{9.98f, 0.49f, -1.573f};
// The square pads a level places, metres across: where the character stands to use each (the
// upgrade pad at rest, before it grows under the character).
inline constexpr float kMachinePadSide = 0.9f;
inline constexpr float kDustbinPadSide = 0.9f;
inline constexpr float kUpgradePadSide = 0.8f;

// The starting room stands west of the play area. The win lays the art on the keychain stand on
// the room's table, where the paper slides in along x to -14.4 and the iron along z to -3.2.
inline constexpr engine::Vec3 kRoomOrigin{-15.2f, 0.0f, -3.0f};
inline constexpr engine::Vec3 kKeychainStand{-14.4f, 0.85f, -3.0f};
// Across the stand, the ironing paper takes about this many metres.
inline constexpr float kIroningSpan = 1.9f;
inline constexpr engine::Vec3 kRoomViewPoint{-15.2f, 0.0f, 0.5f};
inline constexpr engine::Vec3 kRoomCameraStart{-15.2f, 1.6f, -4.0f};
inline constexpr int kPlayerLayer = 2;
// Where the main camera stands for the pose, looking over the starting room.
inline constexpr engine::Vec3 kPoseCameraPosition{-16.0f, 6.0f, -7.0f};
inline constexpr engine::Vec3 kPoseCameraAngles{10.0f, 8.0f, 0.0f};
// Text on the white popups.
inline constexpr engine::Vec4 kPanelInk{0.25f, 0.2f, 0.35f, 1.0f};

inline constexpr int kStartingMoney = 0;
inline constexpr int kStartingStackSize = 20;
inline constexpr int kStartingStackPrice = 50;
inline constexpr int kStartingSpeed = 3;
inline constexpr int kStartingSpeedPrice = 50;
// Each upgrade adds the same step, however often it is bought.
inline constexpr int kStackStep = 10;
inline constexpr float kSpeedStep = 0.5f;
inline constexpr float kStartingPlayerRadius = 0.3f;
inline constexpr float kDiamondMoveSpeed = 0.1f;
// Seconds between two interstitials, and before the first: web-game portals ask three minutes.
inline constexpr float kInterstitialInterval = 180.0f;
// Coins a won level pays, with the photo of the customer.
inline constexpr int kLevelReward = 100;

}  // namespace game::tunables
