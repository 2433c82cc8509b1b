/*
 * Checks the ad network a fresh engine offers by default: it starts, but answers each load with
 * NoFill and each show with NotReady. Handlers for one full-screen format and one view format
 * collect the failures as text, and no frame is ever run, so all answers must come inside the
 * calls themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/NoFillAdNetwork.h"
#include "platform/engine/Engine.h"

namespace engine {
namespace {

TEST(NoFillAdNetworkTest, InitialisesButNeverHasAnAd) {
  Engine engine;
  AdNetwork& network = engine.services().get<AdNetwork>();
  std::vector<std::string> reports;
  for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Banner}) {
    network.addHandlers(format,
                        {
                            .loaded = [&](std::string_view, const AdInfo&) { reports.emplace_back("loaded"); },
                            .loadFailed =
                                [&](std::string_view unit, const AdError& error) {
                                  reports.push_back("load failed " + std::string(unit) + " " + error.codeName());
                                },
                            .displayFailed =
                                [&](std::string_view unit, const AdError& error, const AdInfo&) {
                                  reports.push_back("display failed " + std::string(unit) + " " + error.codeName());
                                },
                        });
  }
  bool initialised = false;
  network.setInitializedHandler([&] { initialised = true; });
  network.setSdkKey("sdk-key");

  network.initialize();
  // Unlike a load that waits for its answer, these two are each answered at once, so the repeat
  // yields a second failure and a second count.
  network.load(AdFormat::Interstitial, "inter");
  network.load(AdFormat::Interstitial, "inter");
  network.show(AdFormat::Interstitial, "inter");
  // Creating a view loads it as well, which is why a banner failure appears without a load call.
  network.createView(AdFormat::Banner, "banner", AdViewPosition::BottomCentre);

  EXPECT_TRUE(initialised);
  EXPECT_FALSE(network.isReady(AdFormat::Interstitial, "inter"));
  EXPECT_EQ(reports, (std::vector<std::string>{"load failed inter NoFill", "load failed inter NoFill",
                                               "display failed inter NotReady", "load failed banner NoFill"}));
  // The cast to a reference throws if the engine's default is another type, which fails the test.
  auto& noFill = dynamic_cast<NoFillAdNetwork&>(network);
  EXPECT_EQ(noFill.sdkKey(), "sdk-key");
  EXPECT_EQ(noFill.loadRequests(AdFormat::Interstitial), 2);
  EXPECT_EQ(noFill.loadRequests(AdFormat::AppOpen), 0);
}

}  // namespace
}  // namespace engine
