#include "platform/analytics/JsonLinesAnalytics.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
        } else {
          out += c;
        }
    }
  }
  out += '"';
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
  if (onAnswer) onAnswer(trackingAnswer_);
}

void JsonLinesAnalytics::append(const std::string& line) {
  std::ofstream out(file_, std::ios::binary | std::ios::app);
  if (out) out.write(line.data(), static_cast<std::streamsize>(line.size()));
  if (out) out.flush();
  if (out || failureLogged_) return;
  failureLogged_ = true;
  log_.error(fmt::format("analytics file {}: cannot append ({})", file_.string(), std::strerror(errno)));
}

}  // namespace engine
