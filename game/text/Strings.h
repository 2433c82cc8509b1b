#pragma once

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/text/LanguageFile.h"

namespace engine {
class Log;
}

namespace game {

// One of the game's languages: its code ("en", "pt-BR", "zh-Hans") and its texts.
struct Language {
  std::string code;
  LanguageTable table;
};

// Every text the player reads, by key, in the language chosen; the session reads the language files
// and provides this service. A key the chosen language lacks reads in English, with one log line the
// first time it is asked for; a key English lacks too reads as the key itself. The default service,
// which a scene built without a session gets, holds no language, so every text reads as its key.
class Strings {
 public:
  // The language every other falls back to.
  static constexpr std::string_view kFallback = "en";
  // The key whose text is the language's own name, as the settings card shows it.
  static constexpr std::string_view kNameKey = "language_name";

  static std::unique_ptr<Strings> createDefault() { return std::make_unique<Strings>(); }

  Strings() = default;
  // `languages` in the order the settings card cycles them; English among them. Lines go to `log`.
  Strings(std::vector<Language> languages, engine::Log* log);
  // It points into its own languages.
  Strings(const Strings&) = delete;
  Strings& operator=(const Strings&) = delete;

  const std::string& language() const { return current_ ? current_->code : fallbackCode_; }
  // False, leaving the language as it was, for a code none of the languages has.
  bool setLanguage(std::string_view code);
  std::vector<std::string> codes() const;
  bool has(std::string_view code) const { return find(code) != nullptr; }
  // The one after the current in the cycling order, wrapping round.
  std::string nextLanguage() const;

  std::string_view text(std::string_view key) const;
  // The key's text with "{0}", "{1}", ... replaced by `args`.
  std::string format(std::string_view key, std::initializer_list<std::string_view> args) const;
  // The key's plural text for `n`, by the language's plural category, with "{0}" the number as the
  // language writes it ("Level 1 234").
  std::string count(std::string_view key, long long n) const;
  std::string number(long long n) const;
  std::string decimal(double n, int decimals) const;

 private:
  const Language* find(std::string_view code) const;
  // The language's entry, or English's with the missing line, or null.
  template <typename Entry>
  const Entry* findIn(std::map<std::string, Entry, std::less<>> LanguageTable::*entries, std::string_view key) const;
  const std::string* textIn(std::string_view key) const;
  const std::map<PluralCategory, std::string>* pluralIn(std::string_view key) const;
  void missing(std::string_view key) const;

  std::vector<Language> languages_;
  const Language* current_ = nullptr;
  const Language* fallback_ = nullptr;
  engine::Log* log_ = nullptr;
  std::string fallbackCode_{kFallback};
  // The keys whose missing line has been written, by language.
  mutable std::set<std::string, std::less<>> reported_;
};

// Replaces "{0}", "{1}", ... in `pattern` by `args`; a placeholder past them stays as it is.
std::string fillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace game
