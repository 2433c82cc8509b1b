/*
 * Drives the local ad network through whole ad lives on a simulated clock: a load, its delayed
 * answer, a card or a view in the scene, and its end. A scene helper puts the network into a fresh
 * engine, turns each callback into one line of text and steps time in fixed frames. The tests then
 * compare those lines, in order, with what the scene graph shows. An ad has to be loaded and
 * answered before it can be shown, and timing checks stand just before and just after a deadline.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/LocalAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/render/LayoutScale.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Time moves in whole frames of this length, so the timing checks keep a gap of at least 0.05 s,
// three frames, from the deadline they test.
constexpr float kFrame = 1.0f / 60.0f;

// The value of the format is the index, so the names must stand in the order of the AdFormat
// values. A format added or moved there needs the same change here, or events are logged under the
// wrong name.
const char* nameOf(AdFormat format) {
  constexpr const char* kNames[] = {"Interstitial", "Rewarded", "RewardedInterstitial", "AppOpen", "Banner", "MRec"};
  return kNames[static_cast<int>(format)];
}

// The local network on a fresh engine, with every event of every format written down as a line.
struct LocalNetworkScene {
  // The handlers installed here capture this and write to events, so a scene has to stay where it
  // was built and must not be copied or moved.
  explicit LocalNetworkScene(LocalAdNetworkSettings settings = {}) {
    engine.screen().resize(kReferenceResolution);  // canvas units are pixels
    // The plain pointer is taken before the move, because owned is null once the services hold the
    // network.
    auto owned = std::make_unique<LocalAdNetwork>(engine.scene(), settings);
    network = owned.get();
    engine.services().provide<AdNetwork>(std::move(owned));
    // Handlers go to every format and share one list, so an event of an unexpected format shows up
    // in a test's comparison as well.
    for (std::size_t i = 0; i < kAdFormatCount; ++i) {
      const AdFormat format = static_cast<AdFormat>(i);
      // The handlers below copy this lambda, and with it the format of this round, so it outlives
      // the loop body. The unit is formatted into the line at once, so no view of the caller's
      // string is kept.
      const auto note = [this, format](std::string event, std::string_view unit) {
        events.push_back(fmt::format("{} {} {}", event, nameOf(format), unit));
      };
      network->addHandlers(
          format,
          {
              .loaded = [=](std::string_view unit, const AdInfo&) { note("loaded", unit); },
              .loadFailed = [=](std::string_view unit, const AdError& e) { note("load failed " + e.codeName(), unit); },
              .displayFailed = [=](std::string_view unit, const AdError& e,
                                   const AdInfo&) { note("display failed " + e.codeName(), unit); },
              .displayed = [=](std::string_view unit, const AdInfo&) { note("displayed", unit); },
              .clicked = [=](std::string_view unit, const AdInfo&) { note("clicked", unit); },
              .hidden = [=](std::string_view unit, const AdInfo&) { note("hidden", unit); },
              .rewardReceived = [=](std::string_view unit, const AdReward&, const AdInfo&) { note("reward", unit); },
              .revenuePaid = [=](std::string_view unit, const AdInfo&) { note("revenue", unit); },
          });
    }
  }

  // Runs whole frames until the time is reached, so a span that is no multiple of a frame ends
  // slightly late. The small slack absorbs rounding in the summed frame times: 0.1 s is meant to
  // be 6 frames, and a sum a hair below 0.1 would otherwise add a seventh.
  void runFor(double seconds) {
    const double until = engine.clock().time + seconds - 1e-6;
    while (engine.clock().time < until) engine.runFrame(kFrame);
  }
  // Loads the unit and waits for the answer.
  void loadReady(AdFormat format, std::string_view unit) {
    network->load(format, unit);
    // The load is answered after about one second; the extra frame makes sure the answer has come.
    // The clear that follows drops everything noted so far, not just this load's answer, so call
    // this before the events a test wants to see.
    runFor(1.0 + kFrame);
    events.clear();
  }
  // Leaves the list empty, so each expectation covers just what happened since the last take, and
  // a following IsEmpty check means that nothing new came.
  std::vector<std::string> takeEvents() { return std::exchange(events, {}); }
  std::string textAt(std::string_view path) {
    // A missing object or text gives a marker with the path in place of a null access, so a wrong
    // path fails as a readable comparison.
    SceneObject* object = engine.scene().find(path);
    Text* text = object ? object->get<Text>() : nullptr;
    return text ? text->plainText() : "<no text at " + std::string(path) + ">";
  }

  Engine engine;
  // Not owned: the engine's services hold the network, so this is valid as long as the engine is.
  LocalAdNetwork* network = nullptr;
  std::vector<std::string> events;
};

// Brackets the start delay: nothing is reported at 0.45 s, and the report is there at 0.55 s.
TEST(LocalAdNetworkTest, ReportsItsStartAfterTheStartDelay) {
  LocalNetworkScene scene;
  bool started = false;
  scene.network->setInitializedHandler([&] { started = true; });
  scene.network->setSdkKey("key");
  scene.network->initialize();
  scene.runFor(0.45);
  EXPECT_FALSE(started);
  scene.runFor(0.1);
  EXPECT_TRUE(started);
  EXPECT_TRUE(scene.network->initialized());
  EXPECT_EQ(scene.network->sdkKey(), "key");
}

// The code matters for Fail alone: None answers NoFill though its code is 0. A code with a known
// name is reported by that name, while 42 has none and comes out as the number.
TEST(LocalAdNetworkTest, ALoadIsAnsweredAfterTheLoadDelayAsTheFillSays) {
  struct Case {
    LocalAdFill fill;
    int code;
    const char* answer;
    bool ready;
  };
  const Case cases[] = {
      {LocalAdFill::Ready, 0, "loaded Interstitial u1", true},
      {LocalAdFill::None, 0, "load failed NoFill Interstitial u1", false},
      {LocalAdFill::Fail, AdErrorCode::NetworkTimeout, "load failed NetworkTimeout Interstitial u1", false},
      {LocalAdFill::Fail, 42, "load failed 42 Interstitial u1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    LocalNetworkScene scene;
    scene.network->setFill(c.fill, c.code);
    scene.network->load(AdFormat::Interstitial, "u1");
    // 0.95 s is 57 frames, three short of the one-second delay; the next 0.1 s carries the clock
    // to 1.05 s. Until the answer the unit must not count as ready, even when the fill will be
    // Ready.
    scene.runFor(0.95);
    EXPECT_THAT(scene.takeEvents(), IsEmpty());
    EXPECT_FALSE(scene.network->isReady(AdFormat::Interstitial, "u1"));
    scene.runFor(0.1);
    EXPECT_THAT(scene.takeEvents(), ElementsAre(c.answer));
    EXPECT_EQ(scene.network->isReady(AdFormat::Interstitial, "u1"), c.ready);
    EXPECT_FALSE(scene.network->isReady(AdFormat::Rewarded, "u1")) << "units are told apart by format too";
  }
}

// The first request fixes the answer as None. Changing the fill while it is on its way alters
// nothing, and the second request gets no answer of its own.
TEST(LocalAdNetworkTest, ALoadIsAnsweredAsTheFillWasWhenAskedAndARepeatOnTheWayJoinsIt) {
  LocalNetworkScene scene;
  scene.network->setFill(LocalAdFill::None);
  scene.network->load(AdFormat::Rewarded, "r");
  scene.network->setFill(LocalAdFill::Ready);
  scene.network->load(AdFormat::Rewarded, "r");
  scene.runFor(1.1);
  EXPECT_THAT(scene.takeEvents(), ElementsAre("load failed NoFill Rewarded r"));
  // Both calls are counted although they share one answer, so this is a count of requests and not
  // of answers.
  EXPECT_EQ(scene.network->loadRequests(AdFormat::Rewarded), 2);

  // With the earlier answer delivered, this starts a new load, which takes the fill as it is now.
  scene.network->load(AdFormat::Rewarded, "r");
  scene.runFor(1.1);
  EXPECT_THAT(scene.takeEvents(), ElementsAre("loaded Rewarded r"));
}

TEST(LocalAdNetworkTest, AShownAdIsACountdownCardThatItsCloseButtonEnds) {
  LocalNetworkScene scene;
  scene.loadReady(AdFormat::Interstitial, "i");
  scene.network->show(AdFormat::Interstitial, "i");
  // No frame has run since show, so both events are reported inside the call, the display before
  // the revenue.
  EXPECT_THAT(scene.takeEvents(), ElementsAre("displayed Interstitial i", "revenue Interstitial i"));
  EXPECT_FALSE(scene.network->isReady(AdFormat::Interstitial, "i")) << "a shown ad is used up";
  EXPECT_EQ(scene.textAt("Advert/Backdrop/Title"), "Advert");
  EXPECT_EQ(scene.textAt("Advert/Backdrop/Countdown"), "5");
  scene.runFor(2.0);
  EXPECT_EQ(scene.textAt("Advert/Backdrop/Countdown"), "3");

  // A frame runs between the press and the checks, so that the closing and the removal of the card
  // have been carried out when the scene is searched.
  scene.engine.scene().find("Advert/Backdrop/Close")->get<Button>()->press();
  scene.engine.runFrame(kFrame);
  EXPECT_THAT(scene.takeEvents(), ElementsAre("hidden Interstitial i"));
  EXPECT_EQ(scene.engine.scene().find("Advert"), nullptr);
  EXPECT_EQ(scene.network->advert(), nullptr);

  // The first showing used up the ad, so without another load this one fails at once and builds no
  // card.
  scene.network->show(AdFormat::Interstitial, "i");
  EXPECT_THAT(scene.takeEvents(), ElementsAre("display failed NotReady Interstitial i"));
  EXPECT_EQ(scene.engine.scene().find("Advert"), nullptr);
}

// Each case splits the events into those at an early grant and those at the end of the countdown.
// A reward granted at 1 s moves from the second list to the first and is not given again at the
// end.
TEST(LocalAdNetworkTest, ARewardedAdEarnsItsRewardOnceWhenTheCountdownEndsOrWhenGranted) {
  struct Case {
    const char* name;
    AdFormat format;
    double grantAfter;  // seconds into the advert; negative for never
    std::vector<std::string> atGrant;
    std::vector<std::string> atEnd;
  };
  const std::vector<Case> cases{
      {"rewarded, watched to the end", AdFormat::Rewarded, -1, {}, {"reward Rewarded v", "hidden Rewarded v"}},
      {"rewarded, granted early", AdFormat::Rewarded, 1.0, {"reward Rewarded v"}, {"hidden Rewarded v"}},
      {"rewarded interstitial",
       AdFormat::RewardedInterstitial,
       -1,
       {},
       {"reward RewardedInterstitial v", "hidden RewardedInterstitial v"}},
      {"interstitial: no reward to grant", AdFormat::Interstitial, 1.0, {}, {"hidden Interstitial v"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalNetworkScene scene;
    scene.loadReady(c.format, "v");
    scene.network->show(c.format, "v");
    scene.takeEvents();
    EXPECT_EQ(scene.textAt("Advert/Backdrop/Title"), c.format == AdFormat::Interstitial ? "Advert" : "Rewarded video");
    // Seconds already spent on the card, so that the check before the end falls at 4.9 s whether
    // or not the case granted early.
    double watched = 0.0;
    if (c.grantAfter >= 0.0) {
      scene.runFor(c.grantAfter);
      watched = c.grantAfter;
      // The result tells whether a reward was given: true on the first call for a rewarded format,
      // false for an interstitial and for any repeat.
      EXPECT_EQ(scene.network->grantReward(), !c.atGrant.empty());
      EXPECT_FALSE(scene.network->grantReward()) << "one reward per showing";
      EXPECT_EQ(scene.takeEvents(), c.atGrant);
    }
    // The card must still be up at 4.9 s and gone at 5.1 s. For the early grant this is 1.0 + 3.9
    // s, which shows that granting does not shorten the countdown.
    scene.runFor(4.9 - watched);
    EXPECT_THAT(scene.takeEvents(), IsEmpty());
    EXPECT_NE(scene.network->advert(), nullptr);
    scene.runFor(0.2);
    EXPECT_EQ(scene.takeEvents(), c.atEnd);
    EXPECT_EQ(scene.network->advert(), nullptr);
  }
}

TEST(LocalAdNetworkTest, TheCardTakesEveryPressWhileItIsUpAndOnlyOneAdShowsAtATime) {
  LocalNetworkScene scene;
  Scene& world = scene.engine.scene();
  world.create("PointerRouter").add<PointerRouter>();
  Canvas& game = world.create("GameCanvas").add<Canvas>();
  SceneObject& under = world.create("Play", &game.transform());
  // The button fills the 1080 by 1920 canvas, so the press below would reach it if the card let it
  // through.
  under.add<Image>().setSize({1080, 1920});
  int playPresses = 0;
  under.add<Button>().setOnClick([&] { ++playPresses; });
  scene.loadReady(AdFormat::Interstitial, "i");
  scene.loadReady(AdFormat::AppOpen, "a");

  scene.network->show(AdFormat::Interstitial, "i");
  scene.takeEvents();
  // Refusing the second ad must not use it up: it stays ready for a later show.
  scene.network->show(AdFormat::AppOpen, "a");
  EXPECT_THAT(scene.takeEvents(), ElementsAre("display failed AlreadyShowing AppOpen a"));
  EXPECT_TRUE(scene.network->isReady(AdFormat::AppOpen, "a"));

  Input& input = scene.engine.input();
  // Down and up get a frame each, so the router sees a full press. It lands on the card, which
  // reports a click, and the game's button gets none.
  input.pointerDown({540, 700});
  scene.engine.runFrame(kFrame);
  input.pointerUp();
  scene.engine.runFrame(kFrame);
  EXPECT_EQ(playPresses, 0);
  EXPECT_THAT(scene.takeEvents(), ElementsAre("clicked Interstitial i"));
}

TEST(LocalAdNetworkTest, AnAdvertShownBeforeASceneReloadStaysUntilItsCountdownEnds) {
  LocalNetworkScene scene;
  scene.engine.loadScene([](Scene& world) { world.create("Level"); });
  scene.loadReady(AdFormat::Interstitial, "i");
  scene.network->show(AdFormat::Interstitial, "i");
  scene.takeEvents();
  // The reload comes while the card is up. One second later the countdown reads 4, so it neither
  // restarted nor stopped, and the card ends 5.1 s after the show.
  scene.engine.scene().requestReload();
  scene.runFor(1.0);
  EXPECT_EQ(scene.textAt("Advert/Backdrop/Countdown"), "4");
  scene.runFor(4.1);
  EXPECT_THAT(scene.takeEvents(), ElementsAre("hidden Interstitial i"));
}

TEST(LocalAdNetworkTest, AViewAppearsWhereAndAsAskedAndLoadsLikeAUnit) {
  LocalNetworkScene scene;
  LocalAdNetwork& network = *scene.network;
  // Showing and colouring come before the view exists. The network has to remember both and apply
  // them when createView builds the object.
  network.showView(AdFormat::Banner, "b");
  network.setViewBackground(AdFormat::Banner, "b", {0, 0, 0, 1});
  network.createView(AdFormat::Banner, "b", AdViewPosition::BottomCentre);
  SceneObject* banner = scene.engine.scene().find("AdBanner");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->activeInHierarchy()) << "asked to show before it was created";
  const Image& panel = *scene.engine.scene().find("AdBanner/Panel")->get<Image>();
  EXPECT_EQ(panel.color(), Vec4(0, 0, 0, 1));
  // Corner 0 is at the left and bottom edges and corner 2 at the right edge, so the panel spans
  // the full 1080 units.
  const auto corners = panel.worldCorners();
  EXPECT_FLOAT_EQ(corners[0].y, 0.0f) << "on the bottom edge";
  EXPECT_FLOAT_EQ(corners[0].x, 0.0f);
  EXPECT_FLOAT_EQ(corners[2].x, 1080.0f);
  EXPECT_EQ(scene.textAt("AdBanner/Panel/Label"), "");

  // No load was asked for: creating the view starts one. Its label stays empty until the answer,
  // and revenue is reported with the load, whereas a full-screen ad reports it when shown.
  scene.runFor(1.1);
  EXPECT_THAT(scene.takeEvents(), ElementsAre("loaded Banner b", "revenue Banner b"));
  EXPECT_EQ(scene.textAt("AdBanner/Panel/Label"), "Advert");
  scene.engine.scene().find("AdBanner/Panel")->get<Button>()->press();
  scene.engine.runFrame(kFrame);
  EXPECT_THAT(scene.takeEvents(), ElementsAre("clicked Banner b"));

  network.hideView(AdFormat::Banner, "b");
  EXPECT_FALSE(banner->activeInHierarchy());
  // The banner pointer must not be used from here on, since the object goes away; the test looks
  // it up by name after a frame instead.
  network.destroyView(AdFormat::Banner, "b");
  scene.engine.runFrame(kFrame);
  EXPECT_EQ(scene.engine.scene().find("AdBanner"), nullptr);

  network.setFill(LocalAdFill::Fail, AdErrorCode::NetworkError);
  network.createView(AdFormat::MRec, "m", AdViewPosition::Centre);
  // Destroying the view while its load is on the way and creating it again under the same unit
  // makes two loads, yet just the second may answer.
  network.destroyView(AdFormat::MRec, "m");
  network.createView(AdFormat::MRec, "m", AdViewPosition::Centre);
  scene.runFor(1.1);
  EXPECT_THAT(scene.takeEvents(), ElementsAre("load failed NetworkError MRec m"))
      << "the answer for the destroyed view is dropped";
  EXPECT_FALSE(scene.engine.scene().find("AdMRec")->activeInHierarchy()) << "never asked to show";
}

}  // namespace
}  // namespace engine
