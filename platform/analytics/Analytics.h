#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace engine {

// The user's answer to the app-tracking authorization request.
enum class TrackingAuthorization { NotDetermined, Restricted, Denied, Authorized };

struct AnalyticsParameter {
  std::string_view name;
  std::string_view value;
};

// The analytics service. The default is a recording one for headless runs. Answers and callbacks
// arrive on the main thread.
class Analytics {
 public:
  static std::unique_ptr<Analytics> createDefault();

  virtual ~Analytics() = default;

  virtual void initialize() = 0;
  virtual void logEvent(std::string_view name, std::span<const AnalyticsParameter> parameters = {}) = 0;
  // Asks the user whether the app may track them; `onAnswer` runs once with the answer.
  virtual void requestTrackingAuthorization(std::function<void(TrackingAuthorization)> onAnswer) = 0;
};

}  // namespace engine
