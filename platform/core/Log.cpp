/*
 * Keeps lines in a deque where a line's number is `firstNumber_` plus its index, so dropping or
 * clearing lines must raise `firstNumber_` by as many.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void Log::info(std::string_view text) { write(LogLevel::Info, text); }

void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::write(LogLevel level, std::string_view text) {
  if (echo_) {
    // A string view need not end in a null byte, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "", static_cast<int>(text.size()),
                 text.data());
  }
  lines_.push_back({level, std::string(text)});
  if (lines_.size() > kKeptLines) {
    lines_.pop_front();
    ++firstNumber_;
  }
}

std::deque<LogLine>::const_iterator Log::since(std::uint64_t from) const {
  if (from <= firstNumber_) return lines_.begin();
  if (from >= end()) return lines_.end();
  // With `firstNumber_` at 100, asking from 103 gives the line at index 3.
  return lines_.begin() + static_cast<std::ptrdiff_t>(from - firstNumber_);
}

bool Log::contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) { return line.text == text; });
}

void Log::clear() {
  firstNumber_ += lines_.size();
  lines_.clear();
}

}  // namespace engine
