#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ads/AdError.h"

namespace engine {

// What a network tells about one ad it served.
struct AdInfo {
  std::string adUnitId;
  double revenue = 0.0;  // in the app's currency, for revenue events
};

// What a watched rewarded ad earned.
struct AdReward {
  std::string label;
  int amount = 0;
};

// The events of one ad format. Each handler receives the ad unit first; any may be left empty.
struct AdHandlers {
  std::function<void(std::string_view adUnitId, const AdInfo&)> loaded{};
  std::function<void(std::string_view adUnitId, const AdError&)> loadFailed{};
  std::function<void(std::string_view adUnitId, const AdError&, const AdInfo&)> displayFailed{};
  std::function<void(std::string_view adUnitId, const AdInfo&)> displayed{};
  std::function<void(std::string_view adUnitId, const AdInfo&)> clicked{};
  // The ad was closed.
  std::function<void(std::string_view adUnitId, const AdInfo&)> hidden{};
  // A rewarded ad was watched far enough to earn its reward.
  std::function<void(std::string_view adUnitId, const AdReward&, const AdInfo&)> rewardReceived{};
  std::function<void(std::string_view adUnitId, const AdInfo&)> revenuePaid{};
};

}  // namespace engine
