/*
 * Turns script text into a list of typed commands, or into one message naming the file and line at
 * fault. loadScript reads the file within a size limit, parseScript cuts it into lines, and
 * parseLine looks up the first word in the commandParsers table and gives the remainder to that
 * command's parser. The parsers check number ranges, key names, language codes and callable
 * operations, so such mistakes surface before any command runs. Object paths and file names are
 * only copied, since they can be judged only during the run. The first fault discards the whole
 * script.
 */
#include "app/scenario/ScenarioScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <ostream>
#include <type_traits>

#include "game/scripting/ScriptAccess.h"
#include "game/text/Languages.h"
#include "platform/core/Utf8.h"

namespace app {
namespace {

// Carriage return is among the blanks, so files with CRLF line ends parse like the others. The
// newline is left out because parseScript has already split on it.
constexpr std::string_view kBlank = " \t\r\v\f";

// Returns a view into the same buffer, empty when there is nothing but blanks. For two spaces, "a
// b" and a space, the first kept index is 2 and the last 4, which gives a length of 3.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// What follows the command word: the words one by one, and the rest of the line as written, for
// PATH and FILE arguments that may hold spaces.
struct Arguments {
  // Views into the script text, so a parser copies what its command keeps. For "click Top
  // Panel/Play" the words are "Top" and "Panel/Play", while rest is "Top Panel/Play".
  std::vector<std::string_view> words;
  std::string_view rest;
};

// At most one of the two is set: a command that parsed, or the reason it did not.
struct LineParse {
  std::optional<Command> command;
  std::string error;
};

// The message must not be empty, since parseScript recognises a fault by its text.
LineParse fail(std::string message) { return {std::nullopt, std::move(message)}; }

// Accepts the text only if the whole of it is one number that fits the type: "12a" and, for whole
// numbers, "1.5" give nothing.
template <typename Number>
std::optional<Number> numberIn(std::string_view text) {
  // A leading plus reads naturally in "stick +1 0"; from_chars does not take it.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end has to be compared to notice
  // leftovers such as the "a" in "12a". A value too large for the type comes back as an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<Number>) {
    // from_chars also reads "inf" and "nan"; a NaN would slip through the range checks of the
    // callers, as every comparison with it is false.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

LineParse noArguments(const Arguments& args, std::string_view name, Command command) {
  if (!args.words.empty()) return fail(std::string(name) + " takes no argument");
  return {std::move(command), {}};
}

// Zero is accepted and runs no frame.
LineParse parseFrames(const Arguments& args) {
  if (args.words.size() != 1) return fail("usage: frames N");
  const auto count = numberIn<long long>(args.words[0]);
  if (!count || *count < 0) return fail("frames: '" + std::string(args.words[0]) + "' is not a number of frames");
  return {command::Frames{*count}, {}};
}

LineParse parseWait(const Arguments& args) {
  if (args.words.size() != 1) return fail("usage: wait SECONDS");
  const auto seconds = numberIn<double>(args.words[0]);
  if (!seconds || *seconds < 0.0) return fail("wait: '" + std::string(args.words[0]) + "' is not a number of seconds");
  return {command::Wait{*seconds}, {}};
}

// Each axis is checked by itself with both ends allowed, so "stick 1 1" passes although that
// direction is longer than 1.
LineParse parseStick(const Arguments& args) {
  if (args.words.size() != 2) return fail("usage: stick X Y");
  engine::Vec2 direction{0.0f};
  for (int axis = 0; axis < 2; ++axis) {
    const auto value = numberIn<float>(args.words[axis]);
    if (!value || *value < -1.0f || *value > 1.0f) {
      return fail("stick: '" + std::string(args.words[axis]) + "' is not a number from -1 to 1");
    }
    direction[axis] = *value;
  }
  return {command::Stick{direction}, {}};
}

LineParse parseKey(const Arguments& args) {
  if (args.words.size() != 1) return fail("usage: key Escape | key Space");
  const auto key = engine::keyNamed(args.words[0]);
  if (!key) return fail("key: '" + std::string(args.words[0]) + "' is not a key (Escape or Space)");
  return {command::PressKey{*key}, {}};
}

// Only the lower bound is checked here; the screen size is not known until the command runs, and
// the runner then refuses points past the right or bottom edge.
LineParse parseTap(const Arguments& args) {
  if (args.words.size() != 2) return fail("usage: tap X Y");
  engine::Vec2 point{0.0f};
  for (int axis = 0; axis < 2; ++axis) {
    const auto value = numberIn<float>(args.words[axis]);
    if (!value || *value < 0.0f) return fail("tap: '" + std::string(args.words[axis]) + "' is not a screen pixel");
    point[axis] = *value;
  }
  return {command::Tap{point}, {}};
}

// PATH and FILE are the rest of the line, so that names with spaces need no quoting.
std::optional<std::string> restOf(const Arguments& args) {
  if (args.rest.empty()) return std::nullopt;
  return std::string(args.rest);
}

LineParse parseClick(const Arguments& args) {
  auto path = restOf(args);
  if (!path) return fail("usage: click PATH");
  return {command::Click{std::move(*path)}, {}};
}

LineParse parseWalkTo(const Arguments& args) {
  auto path = restOf(args);
  if (!path) return fail("usage: walkto PATH");
  return {command::WalkTo{std::move(*path)}, {}};
}

LineParse parseShot(const Arguments& args) {
  auto file = restOf(args);
  if (!file) return fail("usage: shot FILE");
  return {command::Shot{std::move(*file)}, {}};
}

LineParse parseDrop(const Arguments& args) {
  auto file = restOf(args);
  if (!file) return fail("usage: drop FILE");
  return {command::Drop{std::move(*file)}, {}};
}

LineParse parseLang(const Arguments& args) {
  if (args.words.size() != 1) return fail("usage: lang CODE");
  if (!game::isLanguageCode(args.words[0])) {
    std::string codes;
    // Each code brings its own leading space, which is why the message has none after "of": with
    // the codes aa and bb it ends in "is not one of aa bb".
    for (const game::LanguageCode& known : game::kLanguages) {
      codes += ' ';
      codes += known.code;
    }
    return fail(fmt::format("lang: '{}' is not one of{}", args.words[0], codes));
  }
  return {command::Lang{std::string(args.words[0])}, {}};
}

// The argument stays empty when it is not written, which is different from 0, and checkScriptCall
// gets to see that difference.
LineParse parseCall(const Arguments& args) {
  if (args.words.empty() || args.words.size() > 2) return fail("usage: call Class.Operation [INT]");
  command::Call call{std::string(args.words[0]), std::nullopt};
  if (args.words.size() == 2) {
    call.argument = numberIn<int>(args.words[1]);
    if (!call.argument) return fail("call: '" + std::string(args.words[1]) + "' is not a whole number");
  }
  // Asked at parse time, so a misspelt operation on the last line is reported before the first
  // line has run.
  if (std::string problem = game::checkScriptCall(call.operation, call.argument); !problem.empty()) {
    return fail(std::move(problem));
  }
  return {std::move(call), {}};
}

// Only "fail" takes a second word, and it requires one: "ad fail" and "ad ready 3" both answer
// with the usage line.
LineParse parseAd(const Arguments& args) {
  constexpr std::string_view usage = "usage: ad ready | ad none | ad fail CODE | ad reward";
  if (args.words.empty()) return fail(std::string(usage));
  const std::string_view fill = args.words[0];
  if (fill == "fail") {
    if (args.words.size() != 2) return fail(std::string(usage));
    const auto code = numberIn<int>(args.words[1]);
    if (!code) return fail("ad fail: '" + std::string(args.words[1]) + "' is not a whole number");
    return {command::Ad{command::AdFill::Fail, *code}, {}};
  }
  if (args.words.size() != 1) return fail(std::string(usage));
  if (fill == "ready") return {command::Ad{command::AdFill::Ready}, {}};
  if (fill == "none") return {command::Ad{command::AdFill::None}, {}};
  if (fill == "reward") return {command::Ad{command::AdFill::Reward}, {}};
  return fail(std::string(usage));
}

// One row of the command table: the word that starts a line and the function that parses what
// follows it.
struct CommandParser {
  std::string_view name;
  std::function<LineParse(const Arguments&)> parse;
};

// Makes the table row for a command without arguments. The lambda keeps a view of the name, so the
// name must live as long as the table; the string literals passed below do.
template <typename Plain>
CommandParser plain(std::string_view name) {
  return {name, [name](const Arguments& args) { return noArguments(args, name, Plain{}); }};
}

// Built once, on the first call, and shared afterwards. A new command needs a row here, a struct
// and a variant entry in the header, and a run overload in the runner.
const std::vector<CommandParser>& commandParsers() {
  static const std::vector<CommandParser> parsers = {
      {"frames", parseFrames},
      {"wait", parseWait},
      {"stick", parseStick},
      plain<command::Release>("release"),
      plain<command::Hold>("hold"),
      plain<command::Unhold>("unhold"),
      {"key", parseKey},
      {"tap", parseTap},
      {"click", parseClick},
      {"call", parseCall},
      {"walkto", parseWalkTo},
      plain<command::Pause>("pause"),
      plain<command::Resume>("resume"),
      {"ad", parseAd},
      {"shot", parseShot},
      {"drop", parseDrop},
      {"lang", parseLang},
      plain<command::Dump>("dump"),
      plain<command::Quit>("quit"),
  };
  return parsers;
}

std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  while (true) {
    const std::size_t start = text.find_first_not_of(kBlank);
    if (start == std::string_view::npos) return words;
    text.remove_prefix(start);
    // When no blank follows, find_first_of returns npos, and the minimum turns that into the end
    // of the text, so the last word is taken whole.
    const std::size_t end = std::min(text.find_first_of(kBlank), text.size());
    words.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
}

// A line without its comment, parsed; an empty line gives neither a command nor an error.
LineParse parseLine(std::string_view text) {
  // The cut at '#' comes first and knows no quoting, so "click Box #2" is read as "click Box".
  // Without a '#' the whole line is kept.
  text = trimmed(text.substr(0, text.find('#')));
  if (text.empty()) return {};
  const std::size_t nameEnd = std::min(text.find_first_of(kBlank), text.size());
  const std::string_view name = text.substr(0, nameEnd);
  // For a bare word such as "dump" nameEnd equals the length; substr allows that and gives an
  // empty view, so both the words and the rest are empty.
  const Arguments args{wordsOf(text.substr(nameEnd)), trimmed(text.substr(nameEnd))};
  const auto& parsers = commandParsers();
  const auto parser = std::find_if(parsers.begin(), parsers.end(), [&](const auto& p) { return p.name == name; });
  if (parser == parsers.end()) return fail("unknown command '" + std::string(name) + "'");
  return parser->parse(args);
}

}  // namespace

// Blank and comment lines are counted but not stored, so "dump", an empty line and "quit" become
// commands with line numbers 1 and 3. Empty text gives a valid script without commands.
ScriptParse parseScript(std::string_view file, std::string_view text) {
  Script script{std::string(file), {}};
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t newline = text.find('\n');
    const std::string_view line = text.substr(0, newline);
    // Steps past the newline as well; a last line without one uses up all the text that is left
    // and so ends the loop.
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    const auto where = [&] { return script.file + ":" + std::to_string(lineNumber) + ": "; };
    // Measured in bytes on the raw line, comment included: 1024 pass, 1025 do not.
    if (line.size() > kMaxScriptLineLength) {
      return {std::nullopt, where() + "line longer than " + std::to_string(kMaxScriptLineLength) + " characters"};
    }
    LineParse parsed = parseLine(line);
    // The line's own words come back in the message: control bytes in them are shown escaped.
    if (!parsed.error.empty()) return {std::nullopt, engine::printable(where() + parsed.error)};
    if (parsed.command) script.lines.push_back({lineNumber, std::move(*parsed.command)});
  }
  return {std::move(script), {}};
}

ScriptParse loadScript(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, path + ": cannot open the script"};
  // One byte more than the limit, so that a file that is too large shows itself by filling the
  // buffer, without its size being asked for first.
  std::string text(kMaxScriptBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Only bad() is tested, because reading a file shorter than the buffer sets the fail and end
  // bits in normal use. gcount then tells how many bytes really came.
  if (in.bad()) return {std::nullopt, path + ": cannot read the script"};
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxScriptBytes) {
    return {std::nullopt, path + ": the script is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB"};
  }
  return parseScript(path, text);
}

std::optional<Script> loadScriptOrReport(const std::string& path, std::ostream& err) {
  ScriptParse parsed = loadScript(path);
  if (!parsed.script) err << parsed.error << '\n';
  // After a fault the optional is empty, so callers can test the result directly.
  return std::move(parsed.script);
}

}  // namespace app
