/*
 * Answers the ad network's events for each ad format. Interstitial, rewarded and rewarded
 * interstitial ads follow one cycle: a successful load clears the retry counter, a failed load
 * hands it to retryLoad, and a failed display or a dismissal requests the next ad at once. Banner
 * and MRec events are only logged. The handlers share the retry counters and the static
 * onVideoSuccessReward with the rest of the class, and they ignore the ad unit id, so they do not
 * tell one unit of a format from another.
 */
#include <string>

#include "game/ads/AdsManager.h"

namespace game {
namespace {

// The failure lines end in a space, followed directly by the network's name for the code.
std::string withCode(std::string_view line, const engine::AdError& error) {
  return std::string(line) + error.codeName();
}

}  // namespace

void AdsManager::OnInterstitialLoadedEvent(std::string_view, const engine::AdInfo&) {
  log("Interstitial loaded");
  // A later run of failures starts from the shortest wait again: a third failure in a row waits 8
  // s, but with the counter back at 0 the next one waits 2 s.
  interstitialRetryAttempt = 0;
}

void AdsManager::OnInterstitialFailedEvent(std::string_view, const engine::AdError& errorInfo) {
  log(withCode("Interstitial failed to load with error code: ", errorInfo));
  // The counter goes in by reference, so retryLoad raises the same field that
  // OnInterstitialLoadedEvent clears.
  retryLoad(interstitialRetryAttempt, "LoadInterstitial", &AdsManager::LoadInterstitial);
}

void AdsManager::InterstitialFailedToDisplayEvent(std::string_view, const engine::AdError& errorInfo,
                                                  const engine::AdInfo&) {
  log(withCode("Interstitial failed to display with error code: ", errorInfo));
  // Loads without delay and leaves the counter alone, since it counts failed loads and not failed
  // displays.
  LoadInterstitial();
}

void AdsManager::OnInterstitialDismissedEvent(std::string_view, const engine::AdInfo&) {
  log("Interstitial dismissed");
  // A shown interstitial is used up, so its successor is requested on closing and has the time
  // until the next show to load.
  LoadInterstitial();
}

void AdsManager::OnInterstitialRevenuePaidEvent(std::string_view, const engine::AdInfo&) {
  log("Interstitial revenue paid");
}

void AdsManager::OnRewardedAdLoadedEvent(std::string_view, const engine::AdInfo&) {
  log("Rewarded ad loaded");
  rewardedRetryAttempt = 0;
}

void AdsManager::OnRewardedAdFailedEvent(std::string_view, const engine::AdError& errorInfo) {
  log(withCode("Rewarded ad failed to load with error code: ", errorInfo));
  retryLoad(rewardedRetryAttempt, "LoadRewardedAd", &AdsManager::LoadRewardedAd);
}

void AdsManager::OnRewardedAdFailedToDisplayEvent(std::string_view, const engine::AdError& errorInfo,
                                                  const engine::AdInfo&) {
  log(withCode("Rewarded ad failed to display with error code: ", errorInfo));
  LoadRewardedAd();
}

void AdsManager::OnRewardedAdDisplayedEvent(std::string_view, const engine::AdInfo&) { log("Rewarded ad displayed"); }

void AdsManager::OnRewardedAdClickedEvent(std::string_view, const engine::AdInfo&) { log("Rewarded ad clicked"); }

void AdsManager::OnRewardedAdDismissedEvent(std::string_view, const engine::AdInfo&) {
  log("Rewarded ad dismissed");
  // Only the next video is loaded here; the reward hangs on its own event, so a video closed
  // without that event runs no callback.
  LoadRewardedAd();
}

void AdsManager::OnRewardedAdReceivedRewardEvent(std::string_view, const engine::AdReward&, const engine::AdInfo&) {
  log("Rewarded ad received reward");
  // A copy: the reward may show the next video, which replaces the stored callback.
  const OnVideoSuccessReward reward = onVideoSuccessReward;
  // Calling an empty std::function throws std::bad_function_call, so a null callback, or none set
  // yet, is passed over. The AdReward argument plays no part in what is granted.
  if (reward) reward();
}

void AdsManager::OnRewardedAdRevenuePaidEvent(std::string_view, const engine::AdInfo&) {
  log("Rewarded ad revenue paid");
}

void AdsManager::OnRewardedInterstitialAdLoadedEvent(std::string_view, const engine::AdInfo&) {
  log("Rewarded interstitial ad loaded");
  rewardedInterstitialRetryAttempt = 0;
}

void AdsManager::OnRewardedInterstitialAdFailedEvent(std::string_view, const engine::AdError& errorInfo) {
  log(withCode("Rewarded interstitial ad failed to load with error code: ", errorInfo));
  retryLoad(rewardedInterstitialRetryAttempt, "LoadRewardedInterstitialAd", &AdsManager::LoadRewardedInterstitialAd);
}

void AdsManager::OnRewardedInterstitialAdFailedToDisplayEvent(std::string_view, const engine::AdError& errorInfo,
                                                              const engine::AdInfo&) {
  log(withCode("Rewarded interstitial ad failed to display with error code: ", errorInfo));
  LoadRewardedInterstitialAd();
}

void AdsManager::OnRewardedInterstitialAdDisplayedEvent(std::string_view, const engine::AdInfo&) {
  log("Rewarded interstitial ad displayed");
}

void AdsManager::OnRewardedInterstitialAdClickedEvent(std::string_view, const engine::AdInfo&) {
  log("Rewarded interstitial ad clicked");
}

void AdsManager::OnRewardedInterstitialAdDismissedEvent(std::string_view, const engine::AdInfo&) {
  log("Rewarded interstitial ad dismissed");
  LoadRewardedInterstitialAd();
}

void AdsManager::OnRewardedInterstitialAdReceivedRewardEvent(std::string_view, const engine::AdReward&,
                                                             const engine::AdInfo&) {
  // ShowRewardedInterstitialAd takes no callback, so there is nothing to run; onVideoSuccessReward
  // belongs to the rewarded videos.
  log("Rewarded interstitial ad received reward");
}

void AdsManager::OnRewardedInterstitialAdRevenuePaidEvent(std::string_view, const engine::AdInfo&) {
  log("Rewarded interstitial ad revenue paid");
}

void AdsManager::OnBannerAdLoadedEvent(std::string_view, const engine::AdInfo&) { log("Banner ad loaded"); }

void AdsManager::OnBannerAdFailedEvent(std::string_view, const engine::AdError& errorInfo) {
  // This class keeps no retry counter and no load method for banners, so a failed load starts no
  // retry here.
  log(withCode("Banner ad failed to load with error code: ", errorInfo));
}

void AdsManager::OnBannerAdClickedEvent(std::string_view, const engine::AdInfo&) { log("Banner ad clicked"); }

void AdsManager::OnBannerAdRevenuePaidEvent(std::string_view, const engine::AdInfo&) { log("Banner ad revenue paid"); }

void AdsManager::OnMRecAdLoadedEvent(std::string_view, const engine::AdInfo&) { log("MRec ad loaded"); }

void AdsManager::OnMRecAdFailedEvent(std::string_view, const engine::AdError& errorInfo) {
  log(withCode("MRec ad failed to load with error code: ", errorInfo));
}

void AdsManager::OnMRecAdClickedEvent(std::string_view, const engine::AdInfo&) { log("MRec ad clicked"); }

void AdsManager::OnMRecAdRevenuePaidEvent(std::string_view, const engine::AdInfo&) { log("MRec ad revenue paid"); }

// Reloads on closing, so that a later ShowAppOpen can find an ad ready.
void AdsManager::OnAppOpenDismissedEvent(std::string_view, const engine::AdInfo&) { LoadAppOpen(); }

}  // namespace game
