#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The engine's debug log: plain lines kept in memory for tests and the scenario driver,
// echoed to stderr when asked. Old lines are dropped past a cap so a long run stays bounded.
class Log {
 public:
  static constexpr std::size_t kKeptLines = 20000;

  void info(std::string_view text);
  void error(std::string_view text);

  void setEcho(bool echo) { echo_ = echo; }

  // Sequence number of the next line written; lines keep their number while they are kept.
  std::uint64_t end() const { return firstNumber_ + lines_.size(); }
  // Lines with a number at or after `from` that are still kept.
  std::deque<LogLine>::const_iterator since(std::uint64_t from) const;
  std::deque<LogLine>::const_iterator linesEnd() const { return lines_.end(); }
  const std::deque<LogLine>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  void clear();

 private:
  void write(LogLevel level, std::string_view text);

  std::deque<LogLine> lines_;
  std::uint64_t firstNumber_ = 0;
  bool echo_ = false;
};

}  // namespace engine
