/*
 * Drives the ad manager against a scripted network that records the calls made to it and reports
 * events when a test tells it to. A test advances the engine's clock, marks formats as ready or
 * failing, or fires a handler, then compares the recorded calls and new log lines with exact
 * lists. Together the tests fix the start-up order, the wait between interstitials, the retry
 * delays, the reload after an advert closes and which reward callback runs. The manager is reached
 * through its static instance, which is set once the scene is loaded, before any frame has run.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/AdSettings.h"
#include "game/ads/AdsManager.h"
#include "game/ads/ScriptedAdNetwork.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/Preferences.h"
#include "platform/engine/Engine.h"
#include "platform/storage/PreferenceStore.h"

namespace {

using engine::AdFormat;
using game::AdsManager;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const game::AdSettings& kUnits = content::kAdSettings;

// Gives the unit id the manager is expected to pass for a format, taken from the same settings the
// scene provides.
std::string unitOf(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return std::string(kUnits.InterstitialAdUnitId);
    case AdFormat::Rewarded:
      return std::string(kUnits.RewardedAdUnitId);
    case AdFormat::RewardedInterstitial:
      return std::string(kUnits.RewardedInterstitialAdUnitId);
    case AdFormat::AppOpen:
      return std::string(kUnits.AppOpenAdUnitId);
    case AdFormat::Banner:
      return std::string(kUnits.BannerAdUnitId);
    case AdFormat::MRec:
      return std::string(kUnits.MRecAdUnitId);
  }
  // Reached just for a value outside the enumerators; without it the function would run off its
  // end, which is undefined.
  return {};
}

// Builds the text the scripted network records for a load, so it can be compared with the recorded
// calls directly.
std::string loadOf(AdFormat format) { return fmt::format("load {} {}", test::nameOf(format), unitOf(format)); }

// A scene holding only the ad manager, on a scripted network, in level 1 (`level`); the first frame
// has not run yet.
struct AdsScene {
  explicit AdsScene(int level = 1) : network(provide(engine)) {
    // The level is stored before the scene loads because it matters to the manager: in the
    // tutorial level it shows no interstitials.
    engine.services().get<engine::PreferenceStore>().setInt(game::keys::CURRENTLEVEL, level);
    AdsManager::onVideoSuccessReward = nullptr;
    engine.services().provide(std::make_unique<game::AdSettings>(content::kAdSettings));
    engine.loadScene([](engine::Scene& scene) { scene.create("AdsManager").add<AdsManager>(); });
  }
  // The callback is static and tests store lambdas that capture their locals, so it must not
  // outlast the scene.
  ~AdsScene() { AdsManager::onVideoSuccessReward = nullptr; }

  // Moving the owning pointer into the services does not move the network itself, so the reference
  // taken beforehand stays valid for as long as the services keep it.
  static test::ScriptedAdNetwork& provide(engine::Engine& engine) {
    auto owned = std::make_unique<test::ScriptedAdNetwork>(engine);
    test::ScriptedAdNetwork& network = *owned;
    engine.services().provide<engine::AdNetwork>(std::move(owned));
    return network;
  }

  AdsManager& ads() { return *AdsManager::instance.get(); }
  // Takes a point on the engine's clock, not a duration, so a time already passed runs no frame.
  // The margin absorbs the rounding of many small frame steps.
  void runUntil(double time) {
    while (engine.clock().time < time - 1e-6) engine.runFrame(kFrame);
  }
  // Pass 0 for the whole log, or an earlier end() of the log for just the lines written since.
  std::vector<std::string> logFrom(std::uint64_t from) {
    std::vector<std::string> lines;
    for (auto it = engine.log().since(from); it != engine.log().linesEnd(); ++it) lines.push_back(it->text);
    return lines;
  }

  // Must stay declared before the network reference: members are initialised in declaration order,
  // and provide() needs a finished engine.
  engine::Engine engine;
  test::ScriptedAdNetwork& network;
};

TEST(AdsManagerTest, TheFirstFrameStartsTheNetworkAndAsksForTheBannerBeforeTheNetworkIsReady) {
  AdsScene scene;
  scene.engine.runFrame(kFrame);
  const std::string banner = unitOf(AdFormat::Banner);
  EXPECT_THAT(scene.network.texts(),
              ElementsAre("initialized handler", fmt::format("key {}", kUnits.SdkKey), "initialize", "handlers Banner",
                          fmt::format("background Banner {} 0 0 0 1", banner), "show view Banner " + banner,
                          fmt::format("create Banner {} at {}", banner,
                                      static_cast<int>(engine::AdViewPosition::BottomCentre))));

  const std::size_t before = scene.network.calls.size();
  // The test itself reports the network as ready. Until then the banner is the one advert asked
  // for; interstitial, rewarded and app-open are set up afterwards, with handlers registered
  // before the load so that no result is missed.
  scene.network.initialized();
  EXPECT_THAT(scene.network.texts(before),
              ElementsAre("handlers Interstitial", loadOf(AdFormat::Interstitial), "handlers Rewarded",
                          loadOf(AdFormat::Rewarded), "handlers AppOpen", loadOf(AdFormat::AppOpen)));
  EXPECT_THAT(scene.logFrom(0), ElementsAre("Ad SDK initialised"));
}

TEST(AdsManagerTest, TheFirstManagerOutlivesReloadsAndItsCountdownGoesOn) {
  AdsScene scene;
  scene.engine.runFrame(kFrame);
  AdsManager* first = AdsManager::instance.get();
  scene.network.ready.insert(AdFormat::Interstitial);
  scene.runUntil(30.0);
  // The reload runs the scene's builder again and so creates a second manager, which must give way
  // to the first. It is just a request, so frames have to run before the result can be checked.
  scene.engine.scene().requestReload();
  scene.engine.runFrame(kFrame);
  scene.engine.runFrame(kFrame);

  EXPECT_EQ(AdsManager::instance.get(), first);
  int managers = 0;
  // The comparison counts as 1 when the name matches, so this adds up the managers among the
  // scene's roots.
  for (const engine::Transform* root : scene.engine.scene().roots()) managers += root->object().name() == "AdsManager";
  EXPECT_EQ(managers, 1);
  const std::vector<std::string> calls = scene.network.texts();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "initialize"), 1) << "the network is started once per run";

  // The first frame began a 60 second wait. Had the reload at 30 seconds restarted it, the request
  // at 60.5 would still be refused, as the next chance would come at about 90.
  scene.runUntil(59.5);
  scene.ads().ShowInterstitial();
  EXPECT_THAT(scene.network.timesOf("show Interstitial"), IsEmpty());
  scene.runUntil(60.5);
  scene.ads().ShowInterstitial();
  EXPECT_EQ(scene.network.timesOf("show Interstitial").size(), 1u) << "the reload did not restart the countdown";
}

TEST(AdsManagerTest, InterstitialsWaitForTheIntervalAfterTheFirstFrameAndAfterEachShow) {
  struct Ask {
    double at;
    bool ready;
    const char* outcome;  // what ShowInterstitial asks of the network: "show", "load" or "nothing"
  };
  struct Case {
    const char* name;
    float interval;
    std::vector<Ask> asks;
  };
  // In the default case the asks at 60.5 and 61 find nothing ready and just load, which does not
  // restart the wait, so 62 may show. From that show 121.5 is 59.5 seconds on and too early, while
  // 122.5 is 60.5 seconds on and shows.
  const Case cases[] = {
      {"default interval",
       60.0f,
       {{1.0, true, "nothing"},
        {59.5, true, "nothing"},
        {60.5, false, "load"},
        {61.0, false, "load"},
        {62.0, true, "show"},
        {63.0, true, "nothing"},
        {121.5, true, "nothing"},
        {122.5, true, "show"}}},
      {"interval set by the scene",
       10.0f,
       {{9.5, true, "nothing"}, {10.5, true, "show"}, {20.0, true, "nothing"}, {21.0, true, "show"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsScene scene;
    // Set before any frame runs, so the first wait already uses the case's interval.
    scene.ads().adsSpawnInterval = c.interval;
    for (const Ask& ask : c.asks) {
      SCOPED_TRACE(ask.at);
      scene.runUntil(ask.at);
      // Readiness is set afresh for each ask, so a show earlier in the case cannot affect a later
      // one.
      scene.network.ready.clear();
      if (ask.ready) scene.network.ready.insert(AdFormat::Interstitial);
      const std::size_t before = scene.network.calls.size();
      scene.ads().ShowInterstitial();
      const std::vector<std::string> made = scene.network.texts(before);
      const std::string unit = unitOf(AdFormat::Interstitial);
      // An unexpected or additional call yields the text of the first call made, so a failure
      // names what the manager did.
      const std::string outcome = made.empty()                                                    ? "nothing"
                                  : made == std::vector<std::string>{"show Interstitial " + unit} ? "show"
                                  : made == std::vector<std::string>{"load Interstitial " + unit} ? "load"
                                                                                                  : made.front();
      EXPECT_EQ(outcome, ask.outcome);
    }
  }
}

TEST(AdsManagerTest, NoInterstitialBreaksIntoTheTutorial) {
  AdsScene scene(game::kTutorialLevel);
  // At 200 seconds the default 60 second wait is long over and an advert is ready, which leaves
  // the level as the reason for the silence.
  scene.runUntil(200.0);
  scene.network.ready.insert(AdFormat::Interstitial);
  const std::size_t before = scene.network.calls.size();
  scene.ads().ShowInterstitial();
  EXPECT_THAT(scene.network.texts(before), IsEmpty()) << "neither shown nor loaded";
}

TEST(AdsManagerTest, FailedLoadsAreRetriedAfterDoublingDelaysUpTo64SecondsUntilOneSucceeds) {
  struct Case {
    AdFormat format;
    // A pointer to the method that registers the format's handlers and makes its first load, so
    // one test body serves all three formats.
    void (AdsManager::*setUp)();
    const char* failureLine;
  };
  const Case cases[] = {
      {AdFormat::Interstitial, &AdsManager::InitializeInterstitialAds,
       "Interstitial failed to load with error code: NoFill"},
      {AdFormat::Rewarded, &AdsManager::InitializeRewardedAds, "Rewarded ad failed to load with error code: NoFill"},
      {AdFormat::RewardedInterstitial, &AdsManager::InitializeRewardedInterstitialAds,
       "Rewarded interstitial ad failed to load with error code: NoFill"},
  };
  // The delay after failure n is 2 to the power n, held at 64: the sixth failure reaches 64 and
  // the seventh stays there instead of waiting 128.
  const std::vector<double> sevenFailures{2, 4, 8, 16, 32, 64, 64};
  for (const Case& c : cases) {
    SCOPED_TRACE(test::nameOf(c.format));
    AdsScene scene;
    const std::string load = loadOf(c.format);
    // The seven delays add up to 190 seconds, so the 400 second limit is out of reach unless the
    // retries stop; it then ends the loop and lets the size check fail.
    const auto runUntilLoads = [&](std::size_t count) {
      while (scene.network.timesOf(load).size() < count && scene.engine.clock().time < 400.0) {
        scene.engine.runFrame(kFrame);
      }
    };
    // Set before the set-up call, because that call already makes the first load. The network is
    // not reported as initialised in this test, so the manager's own start-up adds no loads to the
    // count.
    scene.network.failLoadsWith = engine::AdErrorCode::NoFill;
    (scene.ads().*c.setUp)();
    runUntilLoads(7);
    // Seven loads have failed by now. Lifting the failure here lets the eighth go through, which
    // is why the log holds exactly seven failure lines.
    scene.network.failLoadsWith.reset();
    runUntilLoads(8);

    const std::vector<double> times = scene.network.timesOf(load);
    // Stops the test on a wrong count, since the loop below reads up to times[7].
    ASSERT_EQ(times.size(), 8u);
    for (std::size_t i = 0; i < sevenFailures.size(); ++i) {
      // Retries happen when a frame runs, so a delay may be off by up to one frame.
      EXPECT_NEAR(times[i + 1] - times[i], sevenFailures[i], kFrame) << "after failure " << i + 1;
    }
    const std::vector<std::string> log = scene.logFrom(0);
    EXPECT_EQ(std::count(log.begin(), log.end(), c.failureLine), 7);

    // A success starts the count again.
    scene.network.handlers.loaded(c.format, {unitOf(c.format)});
    // After the reported success a single new failure must be retried in 2 seconds; a count
    // carried on from before would give 64.
    const double failedAt = scene.engine.clock().time;
    scene.network.handlers.loadFailed(c.format, unitOf(c.format), {engine::AdErrorCode::NoFill});
    runUntilLoads(9);
    ASSERT_EQ(scene.network.timesOf(load).size(), 9u);
    EXPECT_NEAR(scene.network.timesOf(load).back() - failedAt, 2.0, kFrame);
  }
}

TEST(AdsManagerTest, EveryHandlerWritesItsLineAndReloadsWhereTheFormatNeedsIt) {
  enum class Event { Loaded, LoadFailed, DisplayFailed, Displayed, Clicked, Hidden, Reward, Revenue };
  // One event for one format, with the exact log lines and network calls it must cause; an empty
  // list means none at all. The code matters to the two failure events, where a known code is
  // logged by name and others, such as 42 or -7, as the number.
  struct Case {
    AdFormat format;
    Event event;
    int code;
    std::vector<std::string> lines;
    std::vector<std::string> calls;
  };
  const std::string inter = loadOf(AdFormat::Interstitial);
  const std::string rewarded = loadOf(AdFormat::Rewarded);
  const std::string rewardedInter = loadOf(AdFormat::RewardedInterstitial);
  // A failed load lists no call because its retry comes after a delay, while a failed display or a
  // closed advert reloads at once.
  const std::vector<Case> cases{
      {AdFormat::Interstitial, Event::Loaded, 0, {"Interstitial loaded"}, {}},
      {AdFormat::Interstitial,
       Event::LoadFailed,
       engine::AdErrorCode::NoFill,
       {"Interstitial failed to load with error code: NoFill"},
       {}},
      {AdFormat::Interstitial,
       Event::DisplayFailed,
       engine::AdErrorCode::NotReady,
       {"Interstitial failed to display with error code: NotReady"},
       {inter}},
      {AdFormat::Interstitial, Event::Hidden, 0, {"Interstitial dismissed"}, {inter}},
      {AdFormat::Interstitial, Event::Revenue, 0, {"Interstitial revenue paid"}, {}},
      {AdFormat::Rewarded, Event::Loaded, 0, {"Rewarded ad loaded"}, {}},
      {AdFormat::Rewarded, Event::LoadFailed, 42, {"Rewarded ad failed to load with error code: 42"}, {}},
      {AdFormat::Rewarded,
       Event::DisplayFailed,
       engine::AdErrorCode::NetworkError,
       {"Rewarded ad failed to display with error code: NetworkError"},
       {rewarded}},
      {AdFormat::Rewarded, Event::Displayed, 0, {"Rewarded ad displayed"}, {}},
      {AdFormat::Rewarded, Event::Clicked, 0, {"Rewarded ad clicked"}, {}},
      {AdFormat::Rewarded, Event::Hidden, 0, {"Rewarded ad dismissed"}, {rewarded}},
      {AdFormat::Rewarded, Event::Reward, 0, {"Rewarded ad received reward"}, {}},
      {AdFormat::Rewarded, Event::Revenue, 0, {"Rewarded ad revenue paid"}, {}},
      {AdFormat::RewardedInterstitial, Event::Loaded, 0, {"Rewarded interstitial ad loaded"}, {}},
      {AdFormat::RewardedInterstitial,
       Event::LoadFailed,
       engine::AdErrorCode::NetworkTimeout,
       {"Rewarded interstitial ad failed to load with error code: NetworkTimeout"},
       {}},
      {AdFormat::RewardedInterstitial,
       Event::DisplayFailed,
       -7,
       {"Rewarded interstitial ad failed to display with error code: -7"},
       {rewardedInter}},
      {AdFormat::RewardedInterstitial, Event::Displayed, 0, {"Rewarded interstitial ad displayed"}, {}},
      {AdFormat::RewardedInterstitial, Event::Clicked, 0, {"Rewarded interstitial ad clicked"}, {}},
      {AdFormat::RewardedInterstitial, Event::Hidden, 0, {"Rewarded interstitial ad dismissed"}, {rewardedInter}},
      {AdFormat::RewardedInterstitial, Event::Reward, 0, {"Rewarded interstitial ad received reward"}, {}},
      {AdFormat::RewardedInterstitial, Event::Revenue, 0, {"Rewarded interstitial ad revenue paid"}, {}},
      {AdFormat::Banner, Event::Loaded, 0, {"Banner ad loaded"}, {}},
      {AdFormat::Banner,
       Event::LoadFailed,
       engine::AdErrorCode::NoFill,
       {"Banner ad failed to load with error code: NoFill"},
       {}},
      {AdFormat::Banner, Event::Clicked, 0, {"Banner ad clicked"}, {}},
      {AdFormat::Banner, Event::Revenue, 0, {"Banner ad revenue paid"}, {}},
      {AdFormat::MRec, Event::Loaded, 0, {"MRec ad loaded"}, {}},
      {AdFormat::MRec,
       Event::LoadFailed,
       engine::AdErrorCode::Unspecified,
       {"MRec ad failed to load with error code: Unspecified"},
       {}},
      {AdFormat::MRec, Event::Clicked, 0, {"MRec ad clicked"}, {}},
      {AdFormat::MRec, Event::Revenue, 0, {"MRec ad revenue paid"}, {}},
      {AdFormat::AppOpen, Event::Hidden, 0, {}, {loadOf(AdFormat::AppOpen)}},
  };

  AdsScene scene;
  AdsManager& ads = scene.ads();
  // The handlers are registered by hand, including those for the rewarded interstitial and MRec
  // formats, which the start-up does not set up.
  ads.InitializeInterstitialAds();
  ads.InitializeRewardedAds();
  ads.InitializeRewardedInterstitialAds();
  ads.InitializeBannerAds();
  ads.InitializeMRecAds();
  ads.InitializeAppOpenAds();
  // The rows share one scene and no frame runs between them, so the clock stands still and a retry
  // waiting from a failed load cannot appear among a later row's calls.
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} event {}", test::nameOf(c.format), static_cast<int>(c.event)));
    const std::uint64_t logBefore = scene.engine.log().end();
    const std::size_t callsBefore = scene.network.calls.size();
    const engine::AdInfo info{unitOf(c.format)};
    const engine::AdError error{c.code};
    engine::AdHandlerRegistry& report = scene.network.handlers;
    switch (c.event) {
      case Event::Loaded:
        report.loaded(c.format, info);
        break;
      case Event::LoadFailed:
        report.loadFailed(c.format, info.adUnitId, error);
        break;
      case Event::DisplayFailed:
        report.displayFailed(c.format, error, info);
        break;
      case Event::Displayed:
        report.displayed(c.format, info);
        break;
      case Event::Clicked:
        report.clicked(c.format, info);
        break;
      case Event::Hidden:
        report.hidden(c.format, info);
        break;
      case Event::Reward:
        // No callback has been stored in this scene, so the reward must produce its log line and
        // nothing else.
        report.rewardReceived(c.format, {"coins", 5}, info);
        break;
      case Event::Revenue:
        report.revenuePaid(c.format, info);
        break;
    }
    EXPECT_THAT(scene.logFrom(logBefore), ElementsAreArray(c.lines));
    EXPECT_THAT(scene.network.texts(callsBefore), ElementsAreArray(c.calls));
  }
}

TEST(AdsManagerTest, ARewardRunsTheCallbackOfTheVideoShownAndAMissedShowKeepsIt) {
  AdsScene scene;
  AdsManager& ads = scene.ads();
  ads.InitializeRewardedAds();
  int firstRewards = 0;
  int secondRewards = 0;
  // Reports a reward straight through the handlers, without a video having to play.
  const auto reward = [&] { scene.network.handlers.rewardReceived(AdFormat::Rewarded, {"coins", 1}, {}); };

  reward();
  EXPECT_EQ(firstRewards, 0) << "no callback is stored before a video is shown";

  scene.network.ready.insert(AdFormat::Rewarded);
  EXPECT_TRUE(ads.IsRewardedAdsReady());
  ads.ShowRewardedAd([&] { ++firstRewards; });
  EXPECT_EQ(scene.network.calls.back().text, "show Rewarded " + unitOf(AdFormat::Rewarded));
  reward();
  EXPECT_EQ(firstRewards, 1);

  scene.network.ready.clear();
  EXPECT_FALSE(ads.IsRewardedAdsReady());
  // With no video ready the request turns into a load and its callback is dropped. The stored one
  // stays, so the next reward raises firstRewards from 1 to 2 and leaves secondRewards at 0.
  ads.ShowRewardedAd([&] { ++secondRewards; });
  EXPECT_EQ(scene.network.calls.back().text, loadOf(AdFormat::Rewarded));
  reward();
  EXPECT_EQ(firstRewards, 2);
  EXPECT_EQ(secondRewards, 0);
}

TEST(AdsManagerTest, ResumingShowsAReadyAppOpenAdAndClosingItLoadsTheNext) {
  AdsScene scene;
  scene.engine.runFrame(kFrame);
  scene.network.initialized();
  const std::string appOpen = unitOf(AdFormat::AppOpen);
  // Runs a step and returns the calls recorded during it, leaving out the ones from start-up.
  const auto callsDuring = [&](auto step) {
    const std::size_t before = scene.network.calls.size();
    step();
    return scene.network.texts(before);
  };
  const auto sendPause = [&](bool paused) {
    return callsDuring([&] {
      // The pause or resume is posted, and the frame after it gives the manager the chance to
      // react.
      scene.engine.postApplicationPause(paused);
      scene.engine.runFrame(kFrame);
    });
  };

  scene.network.ready.insert(AdFormat::AppOpen);
  EXPECT_THAT(sendPause(true), IsEmpty());
  // The pause lasted a single frame and the manager still asks to show, so it sets no minimum time
  // away itself.
  EXPECT_THAT(sendPause(false), ElementsAre("show AppOpen " + appOpen));
  EXPECT_THAT(callsDuring([&] { scene.network.handlers.hidden(AdFormat::AppOpen, {appOpen}); }),
              ElementsAre(loadOf(AdFormat::AppOpen)));
  scene.network.ready.clear();
  // Resuming with nothing ready asks for a load instead of a show.
  EXPECT_THAT(sendPause(false), ElementsAre(loadOf(AdFormat::AppOpen)));
}

TEST(AdsManagerTest, TheSceneCanHideTheBannerAndToggleTheMRec) {
  AdsScene scene;
  const std::string banner = unitOf(AdFormat::Banner);
  const std::string mrec = unitOf(AdFormat::MRec);
  // No frame has run, so the start-up's banner calls are absent and the list below starts empty.
  scene.ads().HideBanner();
  scene.ads().ToggleMRecVisibility();
  scene.ads().ToggleMRecVisibility();
  scene.ads().ToggleMRecVisibility();
  // The banner's view is destroyed, not just hidden. The MRec counts as hidden at first, so three
  // toggles give show, hide, show.
  EXPECT_THAT(scene.network.texts(), ElementsAre("destroy view Banner " + banner, "show view MRec " + mrec,
                                                 "hide view MRec " + mrec, "show view MRec " + mrec));
}

}  // namespace
