/*
 * Connects the game to the ad network service: callers ask for adverts here, and network events
 * come back through handlers bound to this component. The first frame starts the network and the
 * banner; once the network reports ready, the interstitial, rewarded and app-open formats register
 * their handlers and load a first advert. Showing one of those three checks readiness and, when
 * nothing is ready, asks for a load instead. A timer counted down each frame spaces out
 * interstitials, and a static reference keeps one manager across scene reloads.
 */
#include "game/ads/AdsManager.h"

#include <algorithm>
#include <cmath>

#include "game/ads/AdSettings.h"
#include "game/storage/Preferences.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace game {
namespace {

using engine::AdFormat;
constexpr engine::Vec4 kBannerBackground{0.0f, 0.0f, 0.0f, 1.0f};
constexpr int kLongestRetryExponent = 6;

}  // namespace

// Args is deduced from the member function, so each event keeps its own parameter list. The
// definition here serves the calls below; a call from another source file would need it in the
// header.
template <typename... Args>
std::function<void(Args...)> AdsManager::handler(void (AdsManager::*operation)(Args...)) {
  // Holds a reference that is looked up at each event instead of a bare pointer, so an event
  // arriving after the component is gone does nothing.
  return [self = engine::Ref<AdsManager>(this), operation](Args... args) {
    if (AdsManager* live = self.get()) (live->*operation)(args...);
  };
}

engine::AdNetwork& AdsManager::network() { return services().get<engine::AdNetwork>(); }

const AdSettings& AdsManager::settings() { return services().get<AdSettings>(); }

// This method hides the inherited log, so the base class has to be named to reach the logger
// itself.
void AdsManager::log(std::string_view line) { engine::Component::log().info(line); }

// The first manager of the run stays; the copies that reloads bring in remove themselves.
void AdsManager::onCreate() {
  object().keepAcrossReloads();
  if (instance) {
    scene().destroy(object());
    return;
  }
  instance = this;
}

// The interstitial timer starts at the full interval, so none can show in the first
// adsSpawnInterval seconds.
void AdsManager::onFirstFrame() {
  instance = this;
  timer = adsSpawnInterval;
  engine::AdNetwork& ads = network();
  // Set before initialize, so that the ready report is heard even if it comes during that call.
  ads.setInitializedHandler([self = engine::Ref<AdsManager>(this)] {
    if (AdsManager* live = self.get()) live->OnSdkInitialized();
  });
  ads.setSdkKey(settings().SdkKey);
  ads.initialize();
  // Asked for before the network reports that it is ready.
  ShowBanner(engine::AdViewPosition::BottomCentre);
}

// With an interval of 60 and frames of 0.5 s, 120 frames bring the timer to 0, which is enough for
// ShowInterstitial, as it refuses only values above 0.
void AdsManager::onFrame() { timer -= clock().frameTime; }

void AdsManager::onApplicationPause(bool paused) {
  if (!paused) ShowAppOpen();
}

// The banner is left out because onFirstFrame has already asked for it.
void AdsManager::OnSdkInitialized() {
  log("Ad SDK initialised");
  InitializeInterstitialAds();
  InitializeRewardedAds();
  InitializeAppOpenAds();
}

void AdsManager::retryLoad(int& failures, std::string_view loadName, void (AdsManager::*load)()) {
  // Counted before the delay is worked out, so the first failure waits 2 s and not 1. The count
  // itself goes on growing; only the exponent is capped, so a ninth failure gives min(6, 9) = 6
  // and waits 64 s.
  ++failures;
  const float delay = std::exp2(static_cast<float>(std::min(kLongestRetryExponent, failures)));
  invoke(loadName, delay, [this, load] { (this->*load)(); });
}

// The tutorial teaches the game; no advert breaks into it.
void AdsManager::ShowInterstitial() {
  if (timer > 0.0f || inTutorialLevel(services())) return;
  if (!IsInterstitialReady()) {
    // Nothing is shown for this call and the timer is left as it is, so the next call can show the
    // advert as soon as it has loaded.
    LoadInterstitial();
    return;
  }
  network().show(AdFormat::Interstitial, settings().InterstitialAdUnitId);
  // The interval runs from the request to show, and only a call that gets this far restarts it.
  timer = adsSpawnInterval;
}

bool AdsManager::IsInterstitialReady() {
  return network().isReady(AdFormat::Interstitial, settings().InterstitialAdUnitId);
}

// When no video is ready, the reward passed in is not kept, and the stored callback stays that of
// the last video shown.
void AdsManager::ShowRewardedAd(OnVideoSuccessReward reward) {
  if (!IsRewardedAdsReady()) {
    LoadRewardedAd();
    return;
  }
  // Stored before the show, so a reward reported during that call finds this callback and not the
  // previous one.
  onVideoSuccessReward = std::move(reward);
  network().show(AdFormat::Rewarded, settings().RewardedAdUnitId);
}

bool AdsManager::IsRewardedAdsReady() { return network().isReady(AdFormat::Rewarded, settings().RewardedAdUnitId); }

void AdsManager::ShowBanner(engine::AdViewPosition bannerPosition) {
  // Handlers and background are in place before the view is created, so its first load result can
  // reach them.
  InitializeBannerAds();
  engine::AdNetwork& ads = network();
  ads.showView(AdFormat::Banner, settings().BannerAdUnitId);
  ads.createView(AdFormat::Banner, settings().BannerAdUnitId, bannerPosition);
}

// Destroys the view and does not merely hide it; ShowBanner creates it again.
void AdsManager::HideBanner() { network().destroyView(AdFormat::Banner, settings().BannerAdUnitId); }

void AdsManager::ShowAppOpen() {
  if (network().isReady(AdFormat::AppOpen, settings().AppOpenAdUnitId)) {
    network().show(AdFormat::AppOpen, settings().AppOpenAdUnitId);
    return;
  }
  // This resume goes without an advert; the load is for a later one.
  LoadAppOpen();
}

// Does nothing when no advert is ready: unlike the other show methods, it does not ask for a load.
void AdsManager::ShowRewardedInterstitialAd() {
  if (network().isReady(AdFormat::RewardedInterstitial, settings().RewardedInterstitialAdUnitId)) {
    network().show(AdFormat::RewardedInterstitial, settings().RewardedInterstitialAdUnitId);
  }
}

// Goes by its own flag and does not ask the network, so showing or hiding the view by another path
// would put the two out of step. The flag starts false, so the first call shows the view.
void AdsManager::ToggleMRecVisibility() {
  if (isMRecShowing) {
    network().hideView(AdFormat::MRec, settings().MRecAdUnitId);
  } else {
    network().showView(AdFormat::MRec, settings().MRecAdUnitId);
  }
  isMRecShowing = !isMRecShowing;
}

void AdsManager::LoadInterstitial() { network().load(AdFormat::Interstitial, settings().InterstitialAdUnitId); }
void AdsManager::LoadRewardedAd() { network().load(AdFormat::Rewarded, settings().RewardedAdUnitId); }
void AdsManager::LoadRewardedInterstitialAd() {
  network().load(AdFormat::RewardedInterstitial, settings().RewardedInterstitialAdUnitId);
}
void AdsManager::LoadAppOpen() { network().load(AdFormat::AppOpen, settings().AppOpenAdUnitId); }

void AdsManager::InitializeInterstitialAds() {
  // Handlers go in before the load, so that the result of the first request is not missed. Events
  // not named here, such as clicked, keep their default.
  network().addHandlers(AdFormat::Interstitial,
                        {
                            .loaded = handler(&AdsManager::OnInterstitialLoadedEvent),
                            .loadFailed = handler(&AdsManager::OnInterstitialFailedEvent),
                            .displayFailed = handler(&AdsManager::InterstitialFailedToDisplayEvent),
                            .hidden = handler(&AdsManager::OnInterstitialDismissedEvent),
                            .revenuePaid = handler(&AdsManager::OnInterstitialRevenuePaidEvent),
                        });
  LoadInterstitial();
}

void AdsManager::InitializeRewardedAds() {
  network().addHandlers(AdFormat::Rewarded, {
                                                .loaded = handler(&AdsManager::OnRewardedAdLoadedEvent),
                                                .loadFailed = handler(&AdsManager::OnRewardedAdFailedEvent),
                                                .displayFailed = handler(&AdsManager::OnRewardedAdFailedToDisplayEvent),
                                                .displayed = handler(&AdsManager::OnRewardedAdDisplayedEvent),
                                                .clicked = handler(&AdsManager::OnRewardedAdClickedEvent),
                                                .hidden = handler(&AdsManager::OnRewardedAdDismissedEvent),
                                                .rewardReceived = handler(&AdsManager::OnRewardedAdReceivedRewardEvent),
                                                .revenuePaid = handler(&AdsManager::OnRewardedAdRevenuePaidEvent),
                                            });
  LoadRewardedAd();
}

void AdsManager::InitializeRewardedInterstitialAds() {
  network().addHandlers(AdFormat::RewardedInterstitial,
                        {
                            .loaded = handler(&AdsManager::OnRewardedInterstitialAdLoadedEvent),
                            .loadFailed = handler(&AdsManager::OnRewardedInterstitialAdFailedEvent),
                            .displayFailed = handler(&AdsManager::OnRewardedInterstitialAdFailedToDisplayEvent),
                            .displayed = handler(&AdsManager::OnRewardedInterstitialAdDisplayedEvent),
                            .clicked = handler(&AdsManager::OnRewardedInterstitialAdClickedEvent),
                            .hidden = handler(&AdsManager::OnRewardedInterstitialAdDismissedEvent),
                            .rewardReceived = handler(&AdsManager::OnRewardedInterstitialAdReceivedRewardEvent),
                            .revenuePaid = handler(&AdsManager::OnRewardedInterstitialAdRevenuePaidEvent),
                        });
  LoadRewardedInterstitialAd();
}

void AdsManager::InitializeBannerAds() {
  engine::AdNetwork& ads = network();
  ads.addHandlers(AdFormat::Banner, {
                                        .loaded = handler(&AdsManager::OnBannerAdLoadedEvent),
                                        .loadFailed = handler(&AdsManager::OnBannerAdFailedEvent),
                                        .clicked = handler(&AdsManager::OnBannerAdClickedEvent),
                                        .revenuePaid = handler(&AdsManager::OnBannerAdRevenuePaidEvent),
                                    });
  ads.setViewBackground(AdFormat::Banner, settings().BannerAdUnitId, kBannerBackground);
}

void AdsManager::InitializeMRecAds() {
  engine::AdNetwork& ads = network();
  ads.addHandlers(AdFormat::MRec, {
                                      .loaded = handler(&AdsManager::OnMRecAdLoadedEvent),
                                      .loadFailed = handler(&AdsManager::OnMRecAdFailedEvent),
                                      .clicked = handler(&AdsManager::OnMRecAdClickedEvent),
                                      .revenuePaid = handler(&AdsManager::OnMRecAdRevenuePaidEvent),
                                  });
  // Creating the view leaves isMRecShowing false, so it takes a ToggleMRecVisibility call to show
  // it.
  ads.createView(AdFormat::MRec, settings().MRecAdUnitId, engine::AdViewPosition::BottomCentre);
}

void AdsManager::InitializeAppOpenAds() {
  // Only closing is handled, so a failed load sets off no timed retry; ShowAppOpen asks again when
  // it finds nothing ready.
  network().addHandlers(AdFormat::AppOpen, {.hidden = handler(&AdsManager::OnAppOpenDismissedEvent)});
  LoadAppOpen();
}

}  // namespace game
