#pragma once

// The ad settings of this build. The SDK key and the ad unit identifiers here are stand-ins that
// the local ad network accepts, not an account's; a release build puts its own in this file, which
// is the only place that names them. The rewarded-interstitial and MREC units are never set up.

#include "game/ads/AdSettings.h"
#include "platform/ads/LocalAdNetwork.h"

namespace content {

inline constexpr game::AdSettings kAdSettings{
    .SdkKey = "local_ad_network_stand_in_key_00000000000000000000000000000000000000000000000000000000",
    .InterstitialAdUnitId = "000000000000a001",
    .RewardedAdUnitId = "000000000000a002",
    .RewardedInterstitialAdUnitId = "ENTER_REWARD_INTER_AD_UNIT_ID_HERE",
    .BannerAdUnitId = "000000000000a003",
    .MRecAdUnitId = "ENTER_MREC_AD_UNIT_ID_HERE",
    .AppOpenAdUnitId = "000000000000a004",
};

static_assert(game::isSdkKey(kAdSettings.SdkKey), "the SDK key is 86 letters, digits and underscores");
static_assert(game::isAdUnitId(kAdSettings.InterstitialAdUnitId) && game::isAdUnitId(kAdSettings.RewardedAdUnitId) &&
                  game::isAdUnitId(kAdSettings.BannerAdUnitId) && game::isAdUnitId(kAdSettings.AppOpenAdUnitId),
              "an ad unit identifier is 16 lower-case hexadecimal digits");

// How the local ad network behaves at start: it fills every load a second after it is asked for,
// and a full-screen advert counts down five seconds. Scenarios change the fill with `ad ...`. An
// app-open advert waits for a return after half a minute away, and comes at most every four
// minutes: a quick look at another tab brings none.
inline constexpr engine::LocalAdNetworkSettings kLocalAdNetwork{
    .fill = engine::LocalAdFill::Ready,
    .failCode = engine::AdErrorCode::Unspecified,
    .initializeSeconds = 0.5f,
    .loadSeconds = 1.0f,
    .advertSeconds = 5.0f,
    .revenuePerAd = 0.001,
    .appOpenAwaySeconds = 30.0f,
    .appOpenPacingSeconds = 240.0f,
};

}  // namespace content
