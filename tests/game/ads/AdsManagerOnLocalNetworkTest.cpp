/*
 * Runs the ad manager against the local ad network with the build's own settings, and checks what
 * a player would see and what the log says. The fixture sets up services and scene, then advances
 * the engine in fixed frames, so loading delays, countdowns and time away all pass on the engine's
 * clock. Tests find the advert's objects by scene path, press its close button and read the log
 * piece by piece through a cursor.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/AdSettings.h"
#include "game/ads/AdsManager.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using engine::AdFormat;
using game::AdsManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kFrame = 1.0f / 60.0f;

// The ad manager on the local network with the build's settings, as the game runs here.
struct LocalAdsGame {
  LocalAdsGame() {
    // The services take ownership of the network below; the raw pointer kept here stays usable
    // while the engine lives, and gives the tests access to its load counts.
    auto owned = std::make_unique<engine::LocalAdNetwork>(engine.scene(), content::kLocalAdNetwork);
    network = owned.get();
    engine.services().provide<engine::AdNetwork>(std::move(owned));
    engine.services().get<engine::PreferenceStore>().setInt(game::keys::CURRENTLEVEL, 1);
    // The reward callback is static and may capture a test's local variables, so it is cleared
    // here and again in the destructor to keep it from reaching another test.
    AdsManager::onVideoSuccessReward = nullptr;
    engine.services().provide(std::make_unique<game::AdSettings>(content::kAdSettings));
    engine.loadScene([](engine::Scene& scene) { scene.create("AdsManager").add<AdsManager>(); });
  }
  ~LocalAdsGame() { AdsManager::onVideoSuccessReward = nullptr; }

  // Pauses the application for `seconds` on the engine's clock, which the network counts away time on.
  void awayFor(double seconds) {
    // Frames go on running during the pause, since the clock has to advance for the time away to
    // count. The last frame lets the resume be handled before the caller looks at the scene.
    engine.postApplicationPause(true);
    runFor(seconds);
    engine.postApplicationPause(false);
    engine.runFrame(kFrame);
  }
  void runFor(double seconds) {
    // The small margin prevents one extra frame when the sum of many 1/60 steps ends a hair short
    // of the target.
    const double until = engine.clock().time + seconds - 1e-6;
    while (engine.clock().time < until) engine.runFrame(kFrame);
  }
  std::vector<std::string> takeLog() {
    std::vector<std::string> lines;
    // Moving the cursor to the end makes the next call return just the lines written after this
    // one.
    for (auto it = engine.log().since(logCursor); it != engine.log().linesEnd(); ++it) lines.push_back(it->text);
    logCursor = engine.log().end();
    return lines;
  }
  engine::SceneObject* find(std::string_view path) { return engine.scene().find(path); }
  std::string textAt(std::string_view path) { return find(path) ? find(path)->get<engine::Text>()->plainText() : ""; }
  void pressClose() {
    find("Advert/Backdrop/Close")->get<engine::Button>()->press();
    engine.runFrame(kFrame);
  }

  engine::Engine engine;
  engine::LocalAdNetwork* network = nullptr;
  std::uint64_t logCursor = 0;
};

TEST(AdsManagerOnLocalNetworkTest, TheBannerShowsFromTheStartAndARewardedVideoPaysOnlyWhenWatched) {
  LocalAdsGame game;
  game.runFor(2.0);
  EXPECT_THAT(game.takeLog(), ElementsAre("Ad SDK initialised", "Banner ad loaded", "Banner ad revenue paid",
                                          "Interstitial loaded", "Rewarded ad loaded"));
  engine::SceneObject* banner = game.find("AdBanner");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->activeInHierarchy());
  EXPECT_EQ(game.find("AdBanner/Panel")->get<engine::Image>()->color(), engine::Vec4(0, 0, 0, 1));
  EXPECT_EQ(game.textAt("AdBanner/Panel/Label"), "Advert");

  int rewards = 0;
  ASSERT_TRUE(AdsManager::instance->IsRewardedAdsReady());
  AdsManager::instance->ShowRewardedAd([&] { ++rewards; });
  EXPECT_EQ(game.textAt("Advert/Backdrop/Title"), "Rewarded video");
  // Two seconds is short of the video's countdown, so closing here dismisses it without a reward.
  // The later run of 5.1 seconds lets it finish, pay and close by itself.
  game.runFor(2.0);
  game.pressClose();
  EXPECT_EQ(rewards, 0) << "closed before the end";
  EXPECT_THAT(game.takeLog(),
              ElementsAre("Rewarded ad displayed", "Rewarded ad revenue paid", "Rewarded ad dismissed"));
  EXPECT_FALSE(AdsManager::instance->IsRewardedAdsReady());

  // The next video is loaded about a second after the last one closed; until then the manager
  // reports none ready.
  game.runFor(1.1);
  EXPECT_THAT(game.takeLog(), ElementsAre("Rewarded ad loaded"));
  AdsManager::instance->ShowRewardedAd([&] { ++rewards; });
  game.runFor(5.1);
  EXPECT_EQ(rewards, 1);
  EXPECT_THAT(game.takeLog(), ElementsAre("Rewarded ad displayed", "Rewarded ad revenue paid",
                                          "Rewarded ad received reward", "Rewarded ad dismissed"));
  EXPECT_EQ(game.find("Advert"), nullptr);

  for (const engine::LogLine& line : game.engine.log().lines()) {
    EXPECT_EQ(line.text.find(content::kAdSettings.SdkKey), std::string::npos) << line.text;
  }
}

TEST(AdsManagerOnLocalNetworkTest, AnInterstitialCardAfterTheFirstMinuteAndAnAppOpenCardOnResume) {
  LocalAdsGame game;
  game.runFor(30.0);
  game.takeLog();
  AdsManager::instance->ShowInterstitial();
  EXPECT_EQ(game.find("Advert"), nullptr);

  // This brings the total to 60.5 seconds, just past the first minute in which the request at 30
  // seconds was ignored.
  game.runFor(30.5);
  AdsManager::instance->ShowInterstitial();
  EXPECT_EQ(game.textAt("Advert/Backdrop/Title"), "Advert");
  EXPECT_THAT(game.takeLog(), ElementsAre("Interstitial revenue paid"));
  game.runFor(5.1);
  EXPECT_EQ(game.find("Advert"), nullptr) << "closed at the end of its countdown";
  game.runFor(1.1);
  EXPECT_THAT(game.takeLog(), ElementsAre("Interstitial dismissed", "Interstitial loaded"));

  // The format logs nothing, so the network's own request count is the way to see that closing the
  // card asks for another.
  const int appOpenLoads = game.network->loadRequests(AdFormat::AppOpen);
  game.awayFor(31.0);
  EXPECT_EQ(game.textAt("Advert/Backdrop/Title"), "Advert");
  game.pressClose();
  EXPECT_EQ(game.find("Advert"), nullptr);
  EXPECT_EQ(game.network->loadRequests(AdFormat::AppOpen), appOpenLoads + 1) << "closing it loads the next one";
  EXPECT_THAT(game.takeLog(), IsEmpty()) << "the app-open format writes no lines";
}

// Played at a person's pace a player looks away often; an app-open advert at every return, even
// after half a second, was one too many.
TEST(AdsManagerOnLocalNetworkTest, AnAppOpenCardOnlyAfterHalfAMinuteAwayAndAtMostOnceInFourMinutes) {
  LocalAdsGame game;
  game.runFor(2.0);
  struct Away {
    double seconds;
    bool shows;
  };
  // Each return is followed by a second back in the game.
  const Away returns[] = {{0.5, false},   {29.0, false}, {31.0, true}, {40.0, false},  // 41 s after the card
                          {120.0, false},                                              // nearly three minutes after it
                          {100.0, true}};  // four and a half minutes after it
  // Counted from the card at the 31 second return, the later returns come at 1.1 + 40 = 41.1, then
  // 41.1 + 1.1 + 120 = 162.2, then 162.2 + 1.1 + 100 = 263.3 seconds. The last is the first to
  // pass 240.
  for (const Away& away : returns) {
    SCOPED_TRACE(away.seconds);
    game.awayFor(away.seconds);
    EXPECT_EQ(game.find("Advert") != nullptr, away.shows);
    if (game.find("Advert")) game.pressClose();
    game.runFor(1.1);
  }
}

}  // namespace
