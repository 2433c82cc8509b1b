#include "platform/ads/NoFillAdNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace engine {
namespace {

TEST(NoFillAdNetworkTest, InitialisesButNeverHasAnAd) {
  Engine engine;
  AdNetwork& network = engine.services().get<AdNetwork>();
  std::vector<std::string> reports;
  AdListener listener;
  listener.loadFailed = [&](AdFormat format, std::string_view code) {
    reports.push_back("load failed " + std::to_string(static_cast<int>(format)) + " " + std::string(code));
  };
  listener.displayFailed = [&](AdFormat format, std::string_view code) {
    reports.push_back("display failed " + std::to_string(static_cast<int>(format)) + " " + std::string(code));
  };
  listener.loaded = [&](AdFormat) { reports.emplace_back("loaded"); };
  network.setListener(listener);
  bool initialised = false;

  network.initialize("sdk-key", [&] { initialised = true; });
  network.load(AdFormat::Interstitial);
  network.load(AdFormat::Interstitial);
  network.load(AdFormat::Rewarded);
  network.show(AdFormat::Rewarded);

  EXPECT_TRUE(initialised);
  EXPECT_FALSE(network.isReady(AdFormat::Interstitial));
  EXPECT_FALSE(network.isReady(AdFormat::Rewarded));
  EXPECT_EQ(reports, (std::vector<std::string>{"load failed 0 NoFill", "load failed 0 NoFill", "load failed 1 NoFill",
                                               "display failed 1 NoFill"}));
  auto& noFill = dynamic_cast<NoFillAdNetwork&>(network);
  EXPECT_EQ(noFill.sdkKey(), "sdk-key");
  EXPECT_EQ(noFill.loadRequests(AdFormat::Interstitial), 2);
  EXPECT_EQ(noFill.loadRequests(AdFormat::AppOpen), 0);
}

}  // namespace
}  // namespace engine
