/*
 * Turns the TOML text of a level file into a LevelDefinition, or into a list of faults that each
 * name file and line. loadLevelFile fetches the bytes from disk and hands them to parseLevelFile,
 * which passes one Checker through the read functions. They record a fault and read on where they
 * can, so one run reports several mistakes. Colours come first, then the grid, then the machines,
 * since each step checks its letters against what was read before it. A level is returned only
 * when no fault was recorded.
 */
#include "game/levelfiles/LevelFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

// toml++ reads these macros while it is being included, so they must stay above its include.
#define TOML_HEADER_ONLY 1
// Without exceptions, toml::parse returns a result that has to be tested for failure before its
// table is used.
#define TOML_EXCEPTIONS 0
// The reader asserts on some malformed table headers ("[[[", "[ =") that it goes on to report as
// faults anyway; a level file is outside input, so it must be refused with its fault, not abort.
#define TOML_ASSERT(expr) static_assert(true)
#include <toml++/toml.h>

#include "game/levelfiles/LevelPlacements.h"

namespace game {
namespace {

// `text` on one line: the parser's messages and the file's own strings may hold line breaks and
// other control characters, which are shown escaped.
std::string visible(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // As a signed char, a byte from 0x80 up would be negative and pass for a control character
    // below 0x20. Unsigned, such bytes go through unchanged, while a tab becomes \x09.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (byte < 0x20 || byte == 0x7F) {
      out += fmt::format("\\x{:02X}", byte);
    } else {
      out += c;
    }
  }
  return out;
}

// Gathers the faults of one file and reads checked numbers out of its nodes. A reader that cannot
// deliver records one fault and returns nullopt; the caller then keeps its default and goes on,
// and the non-empty `faults` later keeps the half-read level from being returned.
class Checker {
 public:
  explicit Checker(const std::string& file) : file_(file) {}

  void fault(std::uint32_t line, const std::string& message) {
    faults.push_back(file_ + ":" + std::to_string(line == 0 ? 1 : line) + ": " + visible(message));
  }
  static std::uint32_t lineOf(const toml::node& node) { return node.source().begin.line; }

  // An absent node has no line of its own, so `fallbackLine`, usually that of the enclosing table,
  // is used for it. A node that is present is reported at its own line.
  std::optional<float> number(const toml::node* node, const std::string& name, std::uint32_t fallbackLine) {
    if (!node) {
      fault(fallbackLine, "missing '" + name + "'");
      return std::nullopt;
    }
    if (auto value = node->value<double>()) {
      // A float the number does not fit in (1e39) is as unplayable as infinity itself.
      if (std::isfinite(static_cast<float>(*value))) return static_cast<float>(*value);
      fault(lineOf(*node), "'" + name + "' must be a finite number");
      return std::nullopt;
    }
    fault(lineOf(*node), "'" + name + "' must be a number");
    return std::nullopt;
  }

  // Reads an array of exactly N numbers. With N = 2, [1, inf] is told to be 2 finite numbers,
  // while [1, "a"], [1, 2, 3] and a value that is no array all reach the last fault, which asks
  // for 2 numbers.
  template <int N>
  std::optional<glm::vec<N, float>> vector(const toml::node* node, const std::string& name,
                                           std::uint32_t fallbackLine) {
    if (!node) {
      fault(fallbackLine, "missing '" + name + "'");
      return std::nullopt;
    }
    const toml::array* array = node->as_array();
    glm::vec<N, float> out{0.0f};
    if (array && array->size() == N) {
      bool numbers = true;
      bool finite = true;
      for (int i = 0; i < N; ++i) {
        const auto value = (*array)[static_cast<std::size_t>(i)].value<double>();
        // An entry that is no number leaves its component at 0, which is finite, so it lowers
        // `numbers` alone and the wrong-type message is chosen.
        numbers &= value.has_value();
        if (value) out[i] = static_cast<float>(*value);
        finite &= std::isfinite(out[i]);
      }
      if (numbers && finite) return out;
      if (numbers) {
        fault(lineOf(*node), "'" + name + "' must be " + std::to_string(N) + " finite numbers");
        return std::nullopt;
      }
    }
    fault(lineOf(*node), "'" + name + "' must be " + std::to_string(N) + " numbers");
    return std::nullopt;
  }

  std::vector<std::string> faults;

 private:
  std::string file_;
};

// Needs level.colours filled already: a letter counts as known only if its index lies within that
// list.
void readGrid(const toml::table& root, Checker& check, LevelDefinition& level) {
  const toml::node* node = root.get("grid");
  if (!node || !node->is_string()) {
    check.fault(node ? Checker::lineOf(*node) : 1, "missing the design 'grid' (a multi-line string)");
    return;
  }
  const std::uint32_t firstRowLine = Checker::lineOf(*node) + 1;  // rows start below the opening quotes
  std::istringstream rows(**node->as_string());
  std::string row;
  std::uint32_t line = firstRowLine;
  for (; std::getline(rows, row); ++line) {
    while (!row.empty() && (row.back() == ' ' || row.back() == '\r')) row.pop_back();
    if (row.empty() && level.grid.empty()) continue;
    // A new set for each row, so a wrong letter used ten times in a row gives one fault there, and
    // another in the next row that has it.
    std::set<char> unknown;
    for (const char key : row) {
      const int index = key - 'A';
      const bool known = key == '.' || (index >= 0 && index < static_cast<int>(level.colours.size()));
      if (!known && unknown.insert(key).second) {
        check.fault(line, std::string("unknown letter '") + key + "' in the design");
      }
    }
    level.grid.push_back(row);
  }
  while (!level.grid.empty() && level.grid.back().empty()) level.grid.pop_back();
  std::size_t width = 0;
  // Rows may differ in length; the longest one is the width.
  for (const auto& r : level.grid) width = std::max(width, r.size());
  // tileCount counts letters that have a colour, so a grid of dots, or of unknown letters alone,
  // is empty too.
  if (level.grid.empty() || width == 0 || level.tileCount() == 0) {
    check.fault(Checker::lineOf(*node), "the design grid is empty");
  } else if (level.grid.size() > kMaxGridSide || width > kMaxGridSide) {
    check.fault(Checker::lineOf(*node), "the design grid is " + std::to_string(width) + " x " +
                                            std::to_string(level.grid.size()) + "; at most " +
                                            std::to_string(kMaxGridSide) + " x " + std::to_string(kMaxGridSide));
  }
}

// Fills level.colours and, in step with it, colourLines: entry i of both belongs to the same
// colour, which lets readMachines point its faults at the right table.
void readColours(const toml::table& root, Checker& check, LevelDefinition& level,
                 std::vector<std::uint32_t>& colourLines) {
  const toml::array* colours = root["colour"].as_array();
  if (!colours || colours->empty()) {
    check.fault(1, "no [[colour]] tables");
    return;
  }
  if (colours->size() > kMaxColours) {
    // Recorded without returning, so the entries themselves are still checked.
    check.fault(Checker::lineOf(*colours), "at most " + std::to_string(kMaxColours) + " colours");
  }
  for (const toml::node& entry : *colours) {
    const toml::table* table = entry.as_table();
    const std::uint32_t line = Checker::lineOf(entry);
    if (!table) {
      check.fault(line, "a [[colour]] entry must be a table");
      continue;
    }
    LevelDefinition::Colour colour;
    const auto letter = (*table)["letter"].value<std::string>();
    // With two colours stored, 'A' + 2 expects 'C'. An entry refused by one of the `continue`
    // branches is not stored, so the next entry is measured against the same letter.
    const char expected = static_cast<char>('A' + level.colours.size());
    if (!letter || letter->size() != 1 || (*letter)[0] < 'A' || (*letter)[0] > 'Z') {
      check.fault(line, "a colour's 'letter' must be one capital letter");
      continue;
    }
    if ((*letter)[0] != expected) {
      // Reported once; the entry still takes its place so that later entries are checked on their own.
      check.fault(line, std::string("colour '") + (*letter)[0] + "' is out of order: expected '" + expected +
                            "' (letters run A, B, C ... without gaps)");
    }
    colour.letter = expected;
    // A colour without a name, or with one that is not a string, is named by its letter.
    colour.name = (*table)["name"].value_or(std::string(1, colour.letter));
    if (auto rgb = check.vector<3>(table->get("rgb"), "rgb", line)) colour.rgb = *rgb;
    level.colours.push_back(colour);
    colourLines.push_back(line);
  }
}

// Sorts the machines into one slot per colour, so the file may list them in any order and
// level.machines still comes out in letter order. Needs the colours and the grid read before it.
void readMachines(const toml::table& root, Checker& check, LevelDefinition& level,
                  const std::vector<std::uint32_t>& colourLines, PlacementLines& lines) {
  std::vector<std::optional<LevelDefinition::Machine>> byLetter(level.colours.size());
  std::vector<std::uint32_t> lineByLetter(level.colours.size(), 1);
  if (const toml::array* machines = root["machine"].as_array()) {
    for (const toml::node& entry : *machines) {
      const toml::table* table = entry.as_table();
      const std::uint32_t line = Checker::lineOf(entry);
      const auto letter = table ? (*table)["letter"].value<std::string>() : std::nullopt;
      // -1 stands for an entry that is no table, has no letter or has more than one character; the
      // range test below refuses it together with letters beyond the last colour.
      const int index = letter && letter->size() == 1 ? (*letter)[0] - 'A' : -1;
      if (index < 0 || index >= static_cast<int>(level.colours.size())) {
        check.fault(line, "a machine for unknown letter '" + letter.value_or("") + "'");
        continue;
      }
      auto& slot = byLetter[static_cast<std::size_t>(index)];
      if (slot) {
        check.fault(line, "a second machine for letter '" + *letter + "'");
        continue;
      }
      LevelDefinition::Machine machine;
      machine.letter = (*letter)[0];
      // A machine with a bad position still takes its slot, so its letter is not also reported as
      // having no machine.
      if (auto position = check.vector<2>(table->get("position"), "position", line)) machine.position = *position;
      machine.hintLine = (*table)["hint_line"].value_or(false);
      slot = machine;
      lineByLetter[static_cast<std::size_t>(index)] = line;
    }
  }
  const auto counts = level.tileCounts();
  for (std::size_t i = 0; i < byLetter.size(); ++i) {
    const std::string key(1, level.colours[i].letter);
    if (!byLetter[i]) {
      check.fault(colourLines[i], "letter '" + key + "' has no machine");
    } else {
      // Machine and line are appended together, so lines.machines[i] is the line of
      // level.machines[i].
      level.machines.push_back(*byLetter[i]);
      lines.machines.push_back(lineByLetter[i]);
    }
    // With no grid at all every count is 0; readGrid has reported that already, so the letters are
    // not faulted one by one.
    if (!level.grid.empty() && counts[i] == 0) check.fault(colourLines[i], "letter '" + key + "' is not in the design");
  }
}

// Reads the positions, borders, win camera and keychains. The lines noted in `lines` let the later
// placement check point at the table concerned.
void readPlacements(const toml::table& root, Checker& check, LevelDefinition& level, PlacementLines& lines) {
  if (auto art = check.vector<2>(root.get("art"), "art", 1)) level.artPosition = *art;
  if (const toml::node* art = root.get("art")) lines.art = Checker::lineOf(*art);
  const toml::table* borders = root["borders"].as_table();
  if (!borders) {
    check.fault(1, "missing [borders]");
  } else {
    const std::uint32_t line = Checker::lineOf(*borders);
    lines.borders = line;
    // A border that cannot be read keeps its default of 3 m either side of the origin, so the
    // order test below has four numbers to compare.
    level.borderXLeft = check.number(borders->get("left"), "left", line).value_or(level.borderXLeft);
    level.borderXRight = check.number(borders->get("right"), "right", line).value_or(level.borderXRight);
    level.borderZForword = check.number(borders->get("forward"), "forward", line).value_or(level.borderZForword);
    level.borderZBack = check.number(borders->get("back"), "back", line).value_or(level.borderZBack);
    if (level.borderXLeft >= level.borderXRight || level.borderZBack >= level.borderZForword) {
      check.fault(line, "the borders enclose no ground: left < right and back < forward");
    }
  }
  // Reads the `position` of a required table such as [dustbin] and notes the table's line for the
  // placement check.
  const auto place = [&](const char* table, engine::Vec2& out, std::uint32_t& line) {
    const toml::table* t = root[table].as_table();
    if (!t) {
      check.fault(1, std::string("missing [") + table + "]");
      return;
    }
    line = Checker::lineOf(*t);
    if (auto position = check.vector<2>(t->get("position"), "position", Checker::lineOf(*t))) out = *position;
  };
  place("dustbin", level.dustbin, lines.dustbin);
  place("upgrade_zone", level.upgradeZone, lines.upgradeZone);
  if (const toml::table* win = root["win"].as_table()) {
    const std::uint32_t line = Checker::lineOf(*win);
    level.cameraFeedViewOnWin =
        check.number(win->get("field_of_view"), "field_of_view", line).value_or(level.cameraFeedViewOnWin);
    level.cameraRotationLast =
        check.number(win->get("camera_pitch"), "camera_pitch", line).value_or(level.cameraRotationLast);
    if (auto p = check.vector<3>(win->get("keychain_art_position"), "keychain_art_position", line)) {
      level.keychainArtPosition = *p;
    }
    if (auto s = check.vector<3>(win->get("keychain_art_scale"), "keychain_art_scale", line)) {
      level.keychainArtScale = *s;
    }
    // 60 itself is refused and 170 is accepted; the default of 80, kept when the number is
    // missing, passes.
    if (level.cameraFeedViewOnWin <= 60.0f || level.cameraFeedViewOnWin > 170.0f) {
      check.fault(line, "'field_of_view' must lie above 60 and at most 170");
    }
  } else {
    check.fault(1, "missing [win]");
  }
  // An empty list is treated like a missing one, as is a value that is not a list.
  if (const toml::array* keychains = root["keychains"].as_array(); keychains && !keychains->empty()) {
    for (const toml::node& k : *keychains) {
      if (auto name = k.value<std::string>()) {
        level.keychains.push_back(*name);
      } else {
        check.fault(Checker::lineOf(k), "keychain names must be strings");
      }
    }
  } else {
    check.fault(1, "missing 'keychains' (a list of keychain model names)");
  }
}

// Optional: a level without coins has none.
void readCoins(const toml::table& root, Checker& check, LevelDefinition& level) {
  const toml::node* node = root.get("coins");
  if (!node) return;
  const toml::array* coins = node->as_array();
  if (!coins) {
    check.fault(Checker::lineOf(*node), "'coins' must be a list of [x, z] positions");
    return;
  }
  // Returns before reading, so an overlong list gives this one fault and no coin is stored.
  if (coins->size() > kMaxCoins) {
    check.fault(Checker::lineOf(*node), "at most " + std::to_string(kMaxCoins) + " coins");
    return;
  }
  for (const toml::node& coin : *coins) {
    // The node exists here, so a bad coin is reported at its own line as a wrong-type or
    // non-finite value, not as missing.
    if (auto position = check.vector<2>(&coin, "coins", Checker::lineOf(coin))) level.coins.push_back(*position);
  }
}

// The TOML reader misjudges some characters past ASCII (its whitespace test reaches undefined
// behaviour on them), and nothing in a level needs any, so a level file is ASCII text.
bool checkAscii(std::string_view text, Checker& check) {
  const auto outside =
      std::find_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7F; });
  if (outside == text.end()) return true;
  const auto line = static_cast<std::uint32_t>(std::count(text.begin(), outside, '\n') + 1);
  check.fault(line, fmt::format("the byte 0x{:02X} is not ASCII; a level file is ASCII text",
                                static_cast<unsigned char>(*outside)));
  return false;
}

// Words for the refusal message; the caller asks only about paths that are not regular files.
std::string kindOf(const std::filesystem::file_status& status) {
  switch (status.type()) {
    case std::filesystem::file_type::directory:
      return "a folder";
    case std::filesystem::file_type::fifo:
      return "a FIFO";
    case std::filesystem::file_type::character:
    case std::filesystem::file_type::block:
      return "a device";
    case std::filesystem::file_type::socket:
      return "a socket";
    default:
      return "not a regular file";
  }
}

}  // namespace

// Gives either a level and no faults, or no level and at least one fault. `fileName` is used for
// messages and level.file; nothing is opened here.
LevelFileResult parseLevelFile(std::string_view text, const std::string& fileName) {
  Checker check(fileName);
  // Must come before toml::parse, which is not to see bytes past ASCII.
  if (!checkAscii(text, check)) return {std::nullopt, std::move(check.faults)};
  toml::parse_result parsed = toml::parse(text, fileName);
  if (!parsed) {
    const auto& error = parsed.error();
    // A syntax error ends the reading with this single fault, as there is no table to check
    // further.
    check.fault(error.source().begin.line, std::string(error.description()));
    return {std::nullopt, std::move(check.faults)};
  }
  const toml::table& root = parsed.table();
  // An empty file is one fault, not one for every part it lacks.
  if (root.empty()) {
    check.fault(1, "the file holds no level, it is empty");
    return {std::nullopt, std::move(check.faults)};
  }
  LevelDefinition level;
  level.file = fileName;
  level.title = root["title"].value_or(std::string{});
  std::vector<std::uint32_t> colourLines;
  // LevelDefinition keeps no line numbers, so they are collected beside it for placementFaults.
  PlacementLines placementLines;
  // The order matters: the grid and the machines are checked against the colours, and the machines
  // against the tile counts of the grid.
  readColours(root, check, level, colourLines);
  readGrid(root, check, level);
  readMachines(root, check, level, colourLines, placementLines);
  readPlacements(root, check, level, placementLines);
  readCoins(root, check, level);
  // Placements are weighed against each other once every number in them was read.
  if (check.faults.empty()) {
    for (const PlacementFault& fault : placementFaults(level, placementLines)) check.fault(fault.line, fault.message);
  }
  if (!check.faults.empty()) return {std::nullopt, std::move(check.faults)};
  return {std::move(level), {}};
}

LevelFileResult loadLevelFile(const std::filesystem::path& path) {
  const std::string name = path.string();
  std::error_code error;
  // Only a regular file is read: a FIFO would hold the reader until something wrote into it.
  if (const std::filesystem::file_status status = std::filesystem::status(path, error);
      !error && !std::filesystem::is_regular_file(status)) {
    return {std::nullopt, {name + ":1: is " + kindOf(status) + ", not a level file"}};
  }
  // If the status query failed, the check above is skipped; this call sets `error` afresh, and its
  // message is the one shown.
  const auto size = std::filesystem::file_size(path, error);
  if (error) return {std::nullopt, {name + ":1: cannot read the file (" + error.message() + ")"}};
  // Tested before the buffer is made, so the file's size cannot ask for more memory than the
  // limit.
  if (size > kMaxLevelFileBytes) {
    return {std::nullopt,
            {name + ":1: the file is " + std::to_string(size) + " bytes; a level file holds at most " +
             std::to_string(kMaxLevelFileBytes)}};
  }
  // Binary mode keeps the bytes as stored, so their number agrees with file_size; the '\r' of
  // Windows line ends is stripped from grid rows in readGrid.
  std::ifstream in(path, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  // A file that became shorter since its size was taken fails this read and is refused, not parsed
  // with zero bytes at its end.
  if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) {
    return {std::nullopt, {name + ":1: cannot read the file"}};
  }
  return parseLevelFile(text, name);
}

}  // namespace game
