#pragma once

#include <functional>
#include <string_view>

#include "platform/ads/AdEvents.h"
#include "platform/ads/AdNetwork.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace game {

struct AdSettings;

// What a caller hands over with a rewarded video: run once for each reward the video earns.
using OnVideoSuccessReward = std::function<void()>;

// The one component that talks to the ad network; lives for the whole run. It starts the network on
// its first frame, keeps an interstitial, a rewarded video and an app-open ad loaded (retrying failed
// loads after 2, 4, 8, 16, 32, then 64 s), shows the banner at the bottom from the first frame on and
// lets at most one interstitial through per `adsSpawnInterval` seconds. Every network event writes
// one debug log line.
class AdsManager : public engine::Component {
 public:
  using OnVideoSuccessReward = game::OnVideoSuccessReward;

  // The run's first manager; the copies that reloads bring destroy themselves.
  inline static engine::Ref<AdsManager> instance;
  // The callback of the last rewarded video shown; replaced at each show and never cleared.
  inline static OnVideoSuccessReward onVideoSuccessReward;
  float adsSpawnInterval = 60.0f;  // seconds: the least time between interstitials, and before the first

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onApplicationPause(bool paused) override;

  void ShowInterstitial();
  bool IsInterstitialReady();
  void ShowRewardedAd(OnVideoSuccessReward reward);
  bool IsRewardedAdsReady();
  void ShowBanner(engine::AdViewPosition bannerPosition);
  void HideBanner();
  void ShowAppOpen();
  // Not called by the game; there for the scene.
  void ShowRewardedInterstitialAd();
  void ToggleMRecVisibility();

  // Each registers this component's handlers for one format, then starts what the format needs.
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeRewardedInterstitialAds();
  void InitializeBannerAds();
  void InitializeMRecAds();
  void InitializeAppOpenAds();

  void OnRewardedAdReceivedRewardEvent(std::string_view adUnitId, const engine::AdReward& reward,
                                       const engine::AdInfo& adInfo);
  void OnAppOpenDismissedEvent(std::string_view adUnitId, const engine::AdInfo& adInfo);

 private:
  engine::AdNetwork& network();
  const AdSettings& settings();
  void log(std::string_view line);
  // A handler that runs `operation` on this component while it lives.
  template <typename... Args>
  std::function<void(Args...)> handler(void (AdsManager::*operation)(Args...));
  // Counts the failure and runs `load` again after 2^min(6, failures) seconds.
  void retryLoad(int& failures, std::string_view loadName, void (AdsManager::*load)());

  void OnSdkInitialized();
  void LoadInterstitial();
  void LoadRewardedAd();
  void LoadRewardedInterstitialAd();
  void LoadAppOpen();

  void OnInterstitialLoadedEvent(std::string_view adUnitId, const engine::AdInfo& adInfo);
  void OnInterstitialFailedEvent(std::string_view adUnitId, const engine::AdError& errorInfo);
  void InterstitialFailedToDisplayEvent(std::string_view adUnitId, const engine::AdError& errorInfo,
                                        const engine::AdInfo& adInfo);
  void OnInterstitialDismissedEvent(std::string_view adUnitId, const engine::AdInfo& adInfo);
  void OnInterstitialRevenuePaidEvent(std::string_view adUnitId, const engine::AdInfo& adInfo);

  void OnRewardedAdLoadedEvent(std::string_view adUnitId, const engine::AdInfo& adInfo);
  void OnRewardedAdFailedEvent(std::string_view adUnitId, const engine::AdError& errorInfo);
  void OnRewardedAdFailedToDisplayEvent(std::string_view adUnitId, const engine::AdError& errorInfo,
                                        const engine::AdInfo& adInfo);
  void OnRewardedAdDisplayedEvent(std::string_view adUnitId, const engine::AdInfo& adInfo);
  void OnRewardedAdClickedEvent(std::string_view adUnitId, const engine::AdInfo& adInfo);
  void OnRewardedAdDismissedEvent(std::string_view adUnitId, const engine::AdInfo& adInfo);
  void OnRewardedAdRevenuePaidEvent(std::string_view adUnitId, const engine::AdInfo& adInfo);

  void OnRewardedInterstitialAdLoadedEvent(std::string_view adUnitId, const engine::AdInfo& adInfo);
  void OnRewardedInterstitialAdFailedEvent(std::string_view adUnitId, const engine::AdError& errorInfo);
  void OnRewardedInterstitialAdFailedToDisplayEvent(std::string_view adUnitId, const engine::AdError& errorInfo,
                                                    const engine::AdInfo& adInfo);
  void OnRewardedInterstitialAdDisplayedEvent(std::string_view adUnitId, const engine::AdInfo& adInfo);
  void OnRewardedInterstitialAdClickedEvent(std::string_view adUnitId, const engine::AdInfo& adInfo);
  void OnRewardedInterstitialAdDismissedEvent(std::string_view adUnitId, const engine::AdInfo& adInfo);
  void OnRewardedInterstitialAdReceivedRewardEvent(std::string_view adUnitId, const engine::AdReward& reward,
                                                   const engine::AdInfo& adInfo);
  void OnRewardedInterstitialAdRevenuePaidEvent(std::string_view adUnitId, const engine::AdInfo& adInfo);

  void OnBannerAdLoadedEvent(std::string_view adUnitId, const engine::AdInfo& adInfo);
  void OnBannerAdFailedEvent(std::string_view adUnitId, const engine::AdError& errorInfo);
  void OnBannerAdClickedEvent(std::string_view adUnitId, const engine::AdInfo& adInfo);
  void OnBannerAdRevenuePaidEvent(std::string_view adUnitId, const engine::AdInfo& adInfo);

  void OnMRecAdLoadedEvent(std::string_view adUnitId, const engine::AdInfo& adInfo);
  void OnMRecAdFailedEvent(std::string_view adUnitId, const engine::AdError& errorInfo);
  void OnMRecAdClickedEvent(std::string_view adUnitId, const engine::AdInfo& adInfo);
  void OnMRecAdRevenuePaidEvent(std::string_view adUnitId, const engine::AdInfo& adInfo);

  bool isMRecShowing = false;  // the MREC is shown, flipped by ToggleMRecVisibility
  // Load failures of each format since its last successful load; each retry waits 2^min(6, failures) s.
  int interstitialRetryAttempt = 0;          // interstitials
  int rewardedRetryAttempt = 0;              // rewarded videos
  int rewardedInterstitialRetryAttempt = 0;  // rewarded interstitials
  // Seconds until an interstitial may show; keeps counting below 0 while none is shown.
  float timer = 0.0f;
};

}  // namespace game
