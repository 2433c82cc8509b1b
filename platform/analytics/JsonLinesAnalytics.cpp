/*
 * Each call becomes one complete JSON object ending in a newline, built in memory by eventLine()
 * and handed to append() in a single piece. Event names, keys and values all pass through
 * quoted(), while the text around them is fixed. The flag that limits failure messages is shared
 * by all three kinds of call.
 */
#include "platform/analytics/JsonLinesAnalytics.h"

#include <fmt/format.h>

#include <array>

#include "platform/core/JsonString.h"
#include "platform/storage/AtomicFile.h"

namespace engine {
namespace {

std::string quoted(std::string_view text) {
  std::string out;
  appendJsonString(out, text);
  return out;
}

std::string eventLine(std::string_view name, std::span<const AnalyticsParameter> parameters) {
  std::string line = "{\"event\": " + quoted(name);
  if (!parameters.empty()) {
    line += ", \"parameters\": {";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
      if (i > 0) line += ", ";
      line += quoted(parameters[i].name) + ": " + quoted(parameters[i].value);
    }
    line += '}';
  }
  line += "}\n";
  return line;
}

std::string_view answerName(TrackingAuthorization answer) {
  switch (answer) {
    case TrackingAuthorization::Restricted:
      return "restricted";
    case TrackingAuthorization::Denied:
      return "denied";
    case TrackingAuthorization::Authorized:
      return "authorized";
    case TrackingAuthorization::NotDetermined:
      // Leaves the switch for the shared return, which also gives a value outside the enum a name.
      break;
  }
  return "not_determined";
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, Log& log, TrackingAuthorization trackingAnswer)
    : file_(std::move(file)), log_(log), trackingAnswer_(trackingAnswer) {}

void JsonLinesAnalytics::initialize() { append(eventLine("initialize", {})); }

void JsonLinesAnalytics::logEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
  append(eventLine(name, parameters));
}

void JsonLinesAnalytics::requestTrackingAuthorization(std::function<void(TrackingAuthorization)> onAnswer) {
  const std::array<AnalyticsParameter, 1> answer{{{"answer", answerName(trackingAnswer_)}}};
  append(eventLine("tracking_authorization", answer));
  // The line is appended before the handler runs, so events the handler logs come after it.
  // Calling an empty std::function would throw, hence the test.
  if (onAnswer) onAnswer(trackingAnswer_);
}

void JsonLinesAnalytics::append(const std::string& line) {
  if (!mayWrite(file_)) return;
  const std::optional<std::string> fault = appendWholeLine(file_, line);
  // Only the message is limited to once: later lines are still attempted after a failure.
  if (!fault || failureLogged_) return;
  failureLogged_ = true;
  log_.error(fmt::format("analytics file {}: {}", file_.string(), *fault));
}

}  // namespace engine
