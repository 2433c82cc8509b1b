/*
 * Keeps its own copies of names and parameters in a bounded queue, because the caller's views need
 * not outlive the call.
 */
#include "platform/analytics/RecordingAnalytics.h"

namespace engine {

std::unique_ptr<Analytics> Analytics::createDefault() { return std::make_unique<RecordingAnalytics>(); }

void RecordingAnalytics::logEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
  // Dropping before adding keeps the size at or below the limit: event 1025 pushes out event 1.
  if (events_.size() == kKeptEvents) events_.pop_front();
  Event& event = events_.emplace_back();
  event.name = name;
  for (const AnalyticsParameter& parameter : parameters) event.parameters.emplace_back(parameter.name, parameter.value);
}

void RecordingAnalytics::requestTrackingAuthorization(std::function<void(TrackingAuthorization)> onAnswer) {
  ++trackingRequests_;
  if (onAnswer) onAnswer(trackingAnswer_);
}

}  // namespace engine
