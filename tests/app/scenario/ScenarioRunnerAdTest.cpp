/*
 * Runs the script command "ad" against an engine whose ad service is the local network. The
 * fixture hands the network to the engine and hooks handlers that turn its answers into short
 * strings in one list. A test sets the fill by script, asks the network directly for a load, lets
 * simulated time pass by a "wait" script, and then compares the list or the error stream.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenario/ScenarioRunner.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/engine/Engine.h"

namespace {

using engine::AdFormat;
using ::testing::ElementsAre;

// A bare engine on the local ad network, whose load answers and rewards are written down.
class ScenarioRunnerAdTest : public ::testing::Test {
 protected:
  ScenarioRunnerAdTest() {
    auto owned = std::make_unique<engine::LocalAdNetwork>(engine.scene());
    // The raw pointer is taken before the move, since the engine's services own the network
    // afterwards and the tests still call it.
    network = owned.get();
    engine.services().provide<engine::AdNetwork>(std::move(owned));
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
      network->addHandlers(
          format,
          {
              .loaded = [this](std::string_view unit,
                               const engine::AdInfo&) { events.push_back(fmt::format("loaded {}", unit)); },
              .loadFailed =
                  [this](std::string_view unit, const engine::AdError& error) {
                    events.push_back(fmt::format("failed {} {}", unit, error.codeName()));
                  },
              .rewardReceived = [this](std::string_view unit, const engine::AdReward&,
                                       const engine::AdInfo&) { events.push_back(fmt::format("reward {}", unit)); },
          });
    }
  }

  int run(std::string_view text) {
    const app::ScriptParse parsed = app::parseScript("s.txt", text);
    EXPECT_TRUE(parsed.script) << parsed.error;
    // -1 stands for a script that did not parse, apart from the 0 and 2 the tests expect of a run.
    if (!parsed.script) return -1;
    return app::runScenario(engine, *parsed.script, 1.0f / 60, out, err);
  }
  // Asks for a load of `unit` and lets the answer come.
  void load(AdFormat format, std::string_view unit) {
    network->load(format, unit);
    // The answer comes on the simulated clock, so frames must run before it is in the list. A
    // failed ASSERT leaves only this helper, not the calling test.
    ASSERT_EQ(run("wait 1.1"), 0) << err.str();
  }

  engine::Engine engine;
  engine::LocalAdNetwork* network = nullptr;
  std::vector<std::string> events;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(ScenarioRunnerAdTest, TheFillCommandsDecideHowTheNextLoadsAreAnswered) {
  ASSERT_EQ(run("ad none"), 0) << err.str();
  load(AdFormat::Interstitial, "a");
  // A code with a known name is written by that name, -1001 as NetworkTimeout, while 7 comes out
  // as the bare number. The fill set by one run holds for loads asked for after it.
  ASSERT_EQ(run("ad fail -1001"), 0) << err.str();
  load(AdFormat::Interstitial, "b");
  ASSERT_EQ(run("ad fail 7"), 0) << err.str();
  load(AdFormat::Interstitial, "c");
  ASSERT_EQ(run("ad ready"), 0) << err.str();
  load(AdFormat::Interstitial, "d");
  EXPECT_THAT(events, ElementsAre("failed a NoFill", "failed b NetworkTimeout", "failed c 7", "loaded d"));
}

TEST_F(ScenarioRunnerAdTest, RewardGrantsTheRewardOfTheVideoOnScreenOnce) {
  EXPECT_EQ(run("ad reward"), 2);
  EXPECT_EQ(err.str(), "s.txt:1: ad reward: no rewarded video on screen, or its reward was granted\n");

  load(AdFormat::Rewarded, "v");
  network->show(AdFormat::Rewarded, "v");
  // Drops the first message, so that the next comparison sees only what the second script wrote.
  err.str("");
  EXPECT_EQ(run("wait 1\nad reward\nwait 1\nad reward"), 2);
  EXPECT_EQ(err.str(), "s.txt:4: ad reward: no rewarded video on screen, or its reward was granted\n");
  EXPECT_THAT(events, ElementsAre("loaded v", "reward v"));
  EXPECT_NE(network->advert(), nullptr) << "the video plays on after its reward";
}

}  // namespace
