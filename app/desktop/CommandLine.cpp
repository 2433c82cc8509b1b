/*
 * Turns the argument list into an AppOptions, or into an exit code with text to print. Small
 * validators, built on CLI11, check each text and word the refusal; CLI11 then converts the text
 * and stores it in the options. Sizes take a second step: they are checked as text during parsing
 * and become numbers afterwards, through the same sidesOf that checked them.
 */
#include "app/desktop/CommandLine.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>

#include "game/text/Languages.h"

namespace app {
namespace {

// CLI11's number checks print their whole range; a plain sentence reads better.
CLI::Validator wholeNumber(long long least, const std::string& what) {
  // CLI11 reads an empty returned string as a pass and any other as the error text. The limit and
  // the wording are captured by value, because the validator is used after this function has
  // returned.
  return CLI::Validator(
      [least, what](std::string& text) -> std::string {
        long long value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character that does not fit, so the end has to be compared
        // as well: "12a" gives 12 with end at the a, and is refused. A number too large for long
        // long sets error instead.
        if (error != std::errc() || end != text.data() + text.size() || value < least) {
          return "'" + text + "' is not " + what;
        }
        return {};
      },
      what);
}

// Any seed the random generator takes, and nothing it would wrap round to another one.
CLI::Validator seedNumber() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        std::uint64_t value = 0;
        // For an unsigned type from_chars takes no minus sign, so "-1" is refused here rather than
        // becoming the largest seed.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) {
          return "'" + text + "' is not a seed (a whole number from 0 to " +
                 std::to_string(std::numeric_limits<std::uint64_t>::max()) + ")";
        }
        return {};
      },
      "a seed");
}

// A file's name, which an empty text is not.
CLI::Validator fileName(const std::string& what) {
  return CLI::Validator(
      [what](std::string& text) -> std::string { return text.empty() ? "no " + what + " given" : ""; }, what);
}

// A folder that is there, or what keeps it from being one, in a designer's words.
CLI::Validator existingFolder() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        std::error_code error;
        // The overload with an error_code reports failures through it instead of throwing, so each
        // can get its own sentence.
        const std::filesystem::file_status status = std::filesystem::status(text, error);
        // Tested before the existence check: a status that failed on a link loop does not count as
        // existing, and the next line would call the folder missing.
        if (error == std::errc::too_many_symbolic_link_levels) return "'" + text + "': its links lead round in a loop";
        if (error == std::errc::no_such_file_or_directory || !std::filesystem::exists(status)) {
          return "'" + text + "': no such folder";
        }
        if (error) return "'" + text + "': cannot be opened (" + error.message() + ")";
        // The path exists at this point, so what is left to refuse is a file or another thing that
        // is not a directory.
        if (!std::filesystem::is_directory(status)) return "'" + text + "': is not a folder";
        return {};
      },
      "FOLDER");
}

// "WxH" (or "WXH") with both sides within [least, most].
std::optional<std::pair<int, int>> sidesOf(std::string_view text, int least, int most) {
  // Only the first x splits the text. "40x30" gives "40" and "30"; "2x3x4" gives "2" and "3x4",
  // and the second part fails because reading stops at its x.
  const auto cross = text.find_first_of("xX");
  if (cross == std::string_view::npos) return std::nullopt;
  const auto side = [&](std::string_view digits) -> std::optional<int> {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Each side must be a complete number in range. With limits 1 to 40, "40x30" passes and
    // "41x30" does not; an empty side, as in "40x", fails as well.
    if (error != std::errc() || end != digits.data() + digits.size() || value < least || value > most) {
      return std::nullopt;
    }
    return value;
  };
  const auto width = side(text.substr(0, cross));
  const auto height = side(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return std::pair{*width, *height};
}

// Uses the same parser as the later conversion, so a text that passes this check also converts
// when it is given the same limits.
CLI::Validator sizeCheck(int least, int most, const std::string& what) {
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        if (sidesOf(text, least, most)) return {};
        return "'" + text + "' is not " + what;
      },
      "WxH");
}

// Shared by the check, its message and designSizeOf, which keeps the three in agreement.
constexpr int kMostDesignSide = 40;
// Each side within what a window or a phone can be.
constexpr int kLeastScreenSide = 64;
constexpr int kMostScreenSide = 8192;

std::optional<std::pair<int, int>> designSizeOf(std::string_view text) { return sidesOf(text, 1, kMostDesignSide); }

// Gives nothing for a text that is no valid size, which lets the caller keep its default.
std::optional<ScreenSize> parseScreenSize(std::string_view text) {
  const auto sides = sidesOf(text, kLeastScreenSide, kMostScreenSide);
  if (!sides) return std::nullopt;
  return ScreenSize{sides->first, sides->second};
}

CLI::Validator designSize() {
  return sizeCheck(1, kMostDesignSide,
                   "a design size WxH of 1 to " + std::to_string(kMostDesignSide) + " cells a side");
}

CLI::Validator screenSize() {
  return sizeCheck(kLeastScreenSide, kMostScreenSide,
                   "a screen size WxH (each side from " + std::to_string(kLeastScreenSide) + " to " +
                       std::to_string(kMostScreenSide) + ")");
}

// Range checks let NaN through (every comparison with it is false), and an infinite frame rate
// would make a zero frame time: both would stall the simulated clock.
CLI::Validator finiteNumber() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        double value = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars accepts "inf" and "nan" as numbers without an error, so isfinite has to
        // refuse them. A value beyond double's range, such as "1e999", already fails through
        // error.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
          return "'" + text + "' is not a finite number";
        }
        return {};
      },
      "a finite number");
}

}  // namespace

// Registers every option, parses once and then converts the two sizes. CLI11 keeps references to
// the fields of options and to the local strings screen and size, so all of them must live until
// parse has returned. Options that depend on another one are registered after it.
ParseOutcome parseCommandLine(const std::vector<std::string>& args) {
  AppOptions options;
  CLI::App cli{"beadshop: make bead-art keychains for your customers", "beadshop"};
  cli.add_flag("--headless", options.headless, "Run without a window on a simulated clock with a fixed frame time");
  // Accepts a folder that exists or a path that does not exist yet; an existing regular file is
  // refused.
  cli.add_option("--data-dir", options.dataDir, "Folder for preferences, the save file and the photo")
      ->check(CLI::ExistingDirectory | CLI::NonexistentPath);
  cli.add_option("--level", options.level, "Store this level number before the scene loads")
      ->check(wholeNumber(0, "a level number (0 or more)"));
  // Built from the game's own language table, so the help text and the error message follow it
  // when a language is added.
  std::string codes;
  for (const game::LanguageCode& known : game::kLanguages) {
    if (!codes.empty()) codes += ", ";
    codes += known.code;
  }
  cli.add_option("--lang", options.lang, "Store this language as the player's choice: " + codes)
      ->check(CLI::Validator(
          [codes](std::string& text) -> std::string {
            return game::isLanguageCode(text) ? std::string() : "'" + text + "' is not one of " + codes;
          },
          "a language code"));
  cli.add_option("--seed", options.seed, "Seed of the random generator")->check(seedNumber());
  // Both checks have to pass: the first refuses nan, which the range alone would let through. The
  // lower bound of 1 also keeps 1 / fps from dividing by zero.
  cli.add_option("--fps", options.fps, "Frames per simulated second in the headless mode")
      ->check(finiteNumber())
      ->check(CLI::Range(1.0, 1000.0).description("from 1 to 1000"));
  cli.add_flag("--log", options.log, "Echo the debug log to stderr");
  cli.add_option("--frames", options.frames, "Stop after this many frames")
      ->check(wholeNumber(1, "a positive whole number"));
  cli.add_option("--script", options.script, "Run the scenario script in this file")->check(CLI::ExistingFile);
  cli.add_flag("--check-levels", options.checkLevels, "Check every level file, report what is wrong and exit");
  cli.add_flag("--autoplay", options.autoplay, "Let the bot play from the customer's request to the next level");
  cli.add_option("--levels", options.levels, "How many levels the bot plays in a row")
      ->check(wholeNumber(1, "a positive whole number"));

  // The exclusion looks up --headless by name, so that flag must already be registered at this
  // point.
  cli.add_option(
         "--screenshot", options.screenshot,
         "Window mode: write a PNG of the last frame to this file when the run ends (with --frames or --autoplay)")
      ->excludes("--headless");
  std::string screen;
  cli.add_option(
         "--screen", screen,
         fmt::format("Screen size in pixels, WxH ({}x{} unless given)", ScreenSize{}.width, ScreenSize{}.height))
      ->check(screenSize());

  cli.add_option("--levels-dir", options.levelsDir,
                 "Play the levelNN.toml files of this folder instead of the built-in levels")
      ->check(existingFolder());
  // The pointer is kept so that the options below can require --import-art; giving --colours
  // alone, for example, is a parse error.
  auto* importArt =
      cli.add_option("--import-art", options.importArt, "Turn this PNG picture into a level file and exit");
  cli.add_option("--colours", options.colours,
                 "Imported design: the number of colours (2 to 6; default: from the picture)")
      ->check(CLI::Range(2, 6).description("from 2 to 6"))
      ->needs(importArt);
  std::string size;
  auto* sizeOption = cli.add_option("--size", size, "Imported design: the box it fits in, WxH cells (default 40x40)")
                         ->check(designSize())
                         ->needs(importArt);
  cli.add_option("--out", options.out, "Imported design: the level file to write (default: the picture's name, .toml)")
      ->check(fileName("level file name"))
      ->needs(importArt);
  cli.add_option("--dither", options.dither,
                 "Imported design: Floyd-Steinberg strength, 0 (off) to 1 (default: off for pixel art, 0.5 for photos)")
      ->check(finiteNumber())
      ->check(CLI::Range(0.0f, 1.0f).description("from 0 to 1"))
      ->needs(importArt);
  cli.add_option("--min-share", options.minShare,
                 "Imported design: a colour of fewer beads than this percent merges into its nearest (default 2; 0 "
                 "keeps every colour)")
      ->check(finiteNumber())
      ->check(CLI::Range(0.0f, 50.0f).description("from 0 to 50"))
      ->needs(importArt);
  cli.add_option("--pattern", options.pattern,
                 "Imported design: also write a printable bead pattern of it, an A4 page at 150 dpi, to this PNG")
      ->needs(importArt);

  // This overload of parse expects its arguments last first, as it takes them from the back of the
  // vector.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  // CallForHelp derives from ParseError, so it must be caught first; otherwise asking for help
  // would end as an error with code 2.
  try {
    cli.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return {std::nullopt, 0, cli.help()};
  } catch (const CLI::ParseError& error) {
    std::string message = error.what();
    // Keeps the first line only, so that the outcome stays a single error line.
    if (const auto newline = message.find('\n'); newline != std::string::npos) message.resize(newline);
    return {std::nullopt, 2, "beadshop: " + message + " (see --help)\n"};
  }
  // The text has passed designSize by now, so the conversion yields a value whenever the option
  // was given.
  if (sizeOption->count() > 0) {
    options.size = designSizeOf(size);
  }
  // Without --screen the conversion gives nothing and ScreenSize keeps its defaults.
  if (const auto size = parseScreenSize(screen)) options.screen = *size;
  return {options, 0, {}};
}

}  // namespace app
