#pragma once

#include <memory>
#include <string_view>

namespace engine {

// The UI's font for a language. The host knows which font files draw which language; it may have
// to fetch them first, and the texts keep the font they have until the new one is baked, then are
// laid out in it. The default, for headless runs that draw no text, does nothing.
class UiFonts {
 public:
  static std::unique_ptr<UiFonts> createDefault() { return std::make_unique<UiFonts>(); }

  virtual ~UiFonts() = default;
  // `language` as the game's language files are named: "en", "pt-BR", "zh-Hans".
  virtual void useLanguage(std::string_view /*language*/) {}
};

}  // namespace engine
