#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// A stretch of the plain text shown in one color; no color means the text element's own.
struct TextRun {
  std::size_t begin = 0;
  std::size_t length = 0;
  std::optional<Vec4> color;
};

// Text with color tags, split into the plain text and its colored runs.
//
// Tags, case-insensitive: <color=NAME> with a named color (red, green, white, ...), <color=#RRGGBB>
// or <color=#RRGGBBAA>, and </color>, which ends the innermost open color. Tags nest. Anything
// else in angle brackets, a color that does not parse, a </color> with no color open and a '<'
// with no '>' stay in the text as written; a color left open runs to the end.
class RichText {
 public:
  static RichText parse(std::string_view source);

  const std::string& plain() const { return plain_; }
  // In order, covering the plain text; neighbours differ in color.
  const std::vector<TextRun>& runs() const { return runs_; }
  std::string_view textOf(const TextRun& run) const { return std::string_view(plain_).substr(run.begin, run.length); }

 private:
  void append(std::string_view text, const std::optional<Vec4>& color);

  std::string plain_;
  std::vector<TextRun> runs_;
};

}  // namespace engine
