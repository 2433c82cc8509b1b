#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/Analytics.h"

namespace engine {

// The headless analytics service: it sends nothing and records every call, keeping the most recent
// kKeptEvents events. A tracking request is answered at once with the answer set here (authorized
// unless changed), as if the user had tapped it.
class RecordingAnalytics : public Analytics {
 public:
  static constexpr std::size_t kKeptEvents = 1024;

  struct Event {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
  };

  void initialize() override { ++initializeCalls_; }
  void logEvent(std::string_view name, std::span<const AnalyticsParameter> parameters = {}) override;
  void requestTrackingAuthorization(std::function<void(TrackingAuthorization)> onAnswer) override;

  void setTrackingAnswer(TrackingAuthorization answer) { trackingAnswer_ = answer; }

  int initializeCalls() const { return initializeCalls_; }
  int trackingRequests() const { return trackingRequests_; }
  // Oldest first.
  const std::deque<Event>& events() const { return events_; }

 private:
  std::deque<Event> events_;
  TrackingAuthorization trackingAnswer_ = TrackingAuthorization::Authorized;
  int initializeCalls_ = 0;
  int trackingRequests_ = 0;
};

}  // namespace engine
