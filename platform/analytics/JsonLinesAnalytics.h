#pragma once

#include <filesystem>
#include <string>

#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"

namespace engine {

// The analytics service of this machine: every call appends one JSON line to `file`, which is
// created when missing:
//   {"event": "initialize"}
//   {"event": "NAME", "parameters": {"KEY": "VALUE", ...}}
//   {"event": "tracking_authorization", "parameters": {"answer": "not_determined"}}
// There is no one to ask about tracking here, so a tracking request is answered at once with the
// answer given at construction. Lines are appended whole or not at all; a line that cannot be
// written is lost, with one log line naming the file at the first such failure. A FIFO or a device
// in the file's place is refused, never waited on.
class JsonLinesAnalytics : public Analytics {
 public:
  JsonLinesAnalytics(std::filesystem::path file, Log& log,
                     TrackingAuthorization trackingAnswer = TrackingAuthorization::NotDetermined);

  void initialize() override;
  void logEvent(std::string_view name, std::span<const AnalyticsParameter> parameters = {}) override;
  void requestTrackingAuthorization(std::function<void(TrackingAuthorization)> onAnswer) override;

  const std::filesystem::path& file() const { return file_; }

 private:
  void append(const std::string& line);

  std::filesystem::path file_;
  Log& log_;
  TrackingAuthorization trackingAnswer_;
  bool failureLogged_ = false;
};

}  // namespace engine
