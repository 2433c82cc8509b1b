#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/ads/AdEvents.h"
#include "platform/ads/AdNetwork.h"

namespace engine {

// The handlers registered with a network, by format, and the reporting of an event to every
// registration of its format in the order they were added. A handler may register more while it
// runs; those hear from the next event on.
class AdHandlerRegistry {
 public:
  void add(AdFormat format, AdHandlers handlers) { lists_[index(format)].push_back(std::move(handlers)); }

  void loaded(AdFormat format, const AdInfo& info) const;
  void loadFailed(AdFormat format, std::string_view adUnitId, const AdError& error) const;
  void displayFailed(AdFormat format, const AdError& error, const AdInfo& info) const;
  void displayed(AdFormat format, const AdInfo& info) const;
  void clicked(AdFormat format, const AdInfo& info) const;
  void hidden(AdFormat format, const AdInfo& info) const;
  void rewardReceived(AdFormat format, const AdReward& reward, const AdInfo& info) const;
  void revenuePaid(AdFormat format, const AdInfo& info) const;

 private:
  static std::size_t index(AdFormat format) { return static_cast<std::size_t>(format); }
  // Calls `report` with each registration of `format` that has the handler `member`.
  template <typename Member, typename Report>
  void each(AdFormat format, Member member, Report report) const;

  std::array<std::vector<AdHandlers>, kAdFormatCount> lists_;
};

}  // namespace engine
