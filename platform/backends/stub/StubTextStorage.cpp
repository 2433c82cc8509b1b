/*
 * Serves text values from a map that the constructor fills from the file. Reads are answered from
 * the map alone. A write changes a copy, saves that, and only then makes it the map, so a failed
 * save leaves the values as they were.
 */
#include "platform/backends/stub/StubTextStorage.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <span>

#include "platform/storage/AtomicFile.h"

namespace engine {

StubTextStorage::StubTextStorage(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) { load(); }

std::vector<std::string> StubTextStorage::keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

std::optional<std::string> StubTextStorage::read(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

bool StubTextStorage::write(std::string_view key, std::string_view value) {
  // Only the key may not hold a tab, since load() splits at the first one: "a\tb\tc" comes back as
  // key "a" and value "b\tc".
  if (key.find_first_of("\t\n") != std::string_view::npos || value.find('\n') != std::string_view::npos) return false;
  Values next = values_;
  next.insert_or_assign(std::string(key), std::string(value));
  if (!save(next)) return false;
  values_ = std::move(next);
  return true;
}

void StubTextStorage::load() {
  const std::optional<std::vector<std::byte>> bytes = readWholeFile(file_, kMaxFileBytes, log_);
  if (!bytes) return;
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  int skipped = 0;
  for (std::size_t start = 0; start < text.size();) {
    // A last line without a newline ends at the text's size: for "a\t1" end is 3 and start becomes
    // 4, which stops the loop.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
      ++skipped;
    } else {
      values_.insert_or_assign(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
    }
  }
  if (skipped > 0) {
    log_.error(fmt::format("{}: skipped {} lines holding no tab between a key and its value", file_.string(), skipped));
  }
}

bool StubTextStorage::save(const Values& values) {
  std::string text;
  for (const auto& [key, value] : values) fmt::format_to(std::back_inserter(text), "{}\t{}\n", key, value);
  // Faults are gathered apart so that repeats can be dropped; a save that succeeds clears
  // savesFailing_, and the next failure is logged again.
  Log faults;
  const bool saved = writeFileAtomically(file_, std::as_bytes(std::span(text.data(), text.size())), faults);
  // The game may set a preference every frame, so a storage that cannot save says why once.
  if (!saved && !savesFailing_) {
    for (const LogLine& line : faults.lines()) log_.error(line.text);
  }
  savesFailing_ = !saved;
  return saved;
}

}  // namespace engine
