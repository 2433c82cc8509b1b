/*
 * Looks up texts by key in the current language, then in English, and fills in their placeholders.
 * Text and plural lookups both go through findIn, which also reports keys that had to be borrowed
 * from English. Numbers are written by the current language's rules, even inside a borrowed
 * English text.
 */
#include "game/text/Strings.h"

#include <fmt/format.h>

#include "game/text/NumberFormat.h"
#include "platform/core/Log.h"

namespace game {

std::string fillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A placeholder is exactly one digit between braces; "{10}" or a lone '{' is copied as it
    // stands. Inserted arguments are not scanned again, so a "{1}" inside one survives.
    const std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
    if (close == i + 2 && pattern[i + 1] >= '0' && pattern[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - '0');
      if (index < args.size()) {
        out += *(args.begin() + index);
        i = close;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

Strings::Strings(std::vector<Language> languages, engine::Log* log) : languages_(std::move(languages)), log_(log) {
  // The pointers go into languages_, so they are taken after the move, and the vector must not
  // change size afterwards.
  fallback_ = find(kFallback);
  current_ = fallback_ ? fallback_ : (languages_.empty() ? nullptr : &languages_.front());
}

const Language* Strings::find(std::string_view code) const {
  for (const Language& language : languages_) {
    if (language.code == code) return &language;
  }
  return nullptr;
}

bool Strings::setLanguage(std::string_view code) {
  const Language* found = find(code);
  if (!found) return false;
  current_ = found;
  return true;
}

std::vector<std::string> Strings::codes() const {
  std::vector<std::string> all;
  for (const Language& language : languages_) all.push_back(language.code);
  return all;
}

std::string Strings::nextLanguage() const {
  if (!current_) return language();
  // current_ is an element of languages_, so the subtraction gives its index and the size is not
  // zero. With nine languages, index 8 wraps to 0.
  const auto index = static_cast<std::size_t>(current_ - languages_.data());
  return languages_[(index + 1) % languages_.size()].code;
}

void Strings::missing(std::string_view key) const {
  // Language and key together, so the same key is reported again for another language.
  const std::string id = language() + " " + std::string(key);
  if (reported_.contains(id)) return;
  reported_.insert(id);
  if (log_) log_->error(fmt::format("the {} texts have no \"{}\"; it shows in English", language(), key));
}

// The member pointer picks the texts or the plurals, so both share one fallback order. A key that
// English lacks too gives null without a log line.
template <typename Entry>
const Entry* Strings::findIn(std::map<std::string, Entry, std::less<>> LanguageTable::*entries,
                             std::string_view key) const {
  for (const Language* in : {current_, fallback_}) {
    if (!in) continue;
    const auto& table = in->table.*entries;
    if (const auto found = table.find(key); found != table.end()) {
      if (in != current_) missing(key);
      return &found->second;
    }
  }
  return nullptr;
}

const std::string* Strings::textIn(std::string_view key) const { return findIn(&LanguageTable::texts, key); }

const std::map<PluralCategory, std::string>* Strings::pluralIn(std::string_view key) const {
  return findIn(&LanguageTable::plurals, key);
}

// The view is of the stored text or, when nothing is found, of the caller's own key, which must
// then outlive it.
std::string_view Strings::text(std::string_view key) const {
  const std::string* found = textIn(key);
  return found ? std::string_view(*found) : key;
}

std::string Strings::format(std::string_view key, std::initializer_list<std::string_view> args) const {
  return fillPlaceholders(text(key), args);
}

std::string Strings::count(std::string_view key, long long n) const {
  const std::string written = number(n);
  const auto* forms = pluralIn(key);
  if (!forms) return std::string(key) + " " + written;
  // The forms read are the language's own unless it lacked the key; English then decides.
  const bool own = current_ && current_->table.plurals.contains(key);
  // The category must follow the language of the forms: for 0, French picks One, but a borrowed
  // English table needs Other.
  const PluralCategory category = pluralCategory(own ? language() : std::string(kFallback), n);
  auto form = forms->find(category);
  // Not each category need be given, but Other must be, since form is dereferenced next;
  // readLanguageFile refuses a table without it.
  if (form == forms->end()) form = forms->find(PluralCategory::Other);
  return fillPlaceholders(form->second, {written});
}

std::string Strings::number(long long n) const { return formatWholeNumber(language(), n); }

std::string Strings::decimal(double n, int decimals) const { return formatDecimal(language(), n, decimals); }

}  // namespace game
