/*
 * Turns saved records into the bytes of the save file and back. Encoding builds the body first,
 * because the header carries the body's checksum, and then puts tag, version and checksum in front
 * of it. Decoding settles the header and checksum before parsing anything, then a BodyReader walks
 * the body once, front to back, through readRecord and readColour. Those two return nothing on
 * success and a reason on failure, and the first reason ends the decode, so a caller gets the
 * whole list of records or none of it.
 */
#include "game/storage/GameDataFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <set>

namespace game::game_data_format {
namespace {

constexpr std::size_t kWordBytes = sizeof(std::uint32_t);

// Each entry is the CRC remainder of one byte value, worked out bit by bit at compile time. For
// example, 128 shifts right seven times to 1; the eighth step finds the low bit set and leaves
// 0xEDB88320.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < table.size(); ++n) {
    std::uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

// Writes the lowest byte first by shifting, so the result does not depend on the machine's byte
// order: 258 becomes 02 01 00 00. Signed values are cast to unsigned by the caller, and signedWord
// casts them back.
void appendWord(std::vector<std::byte>& out, std::uint32_t value) {
  for (std::size_t i = 0; i < kWordBytes; ++i) out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFFu));
}

// Makes no bounds check of its own: the caller must know that four bytes exist from `offset` on.
std::uint32_t wordAt(std::span<const std::byte> bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < kWordBytes; ++i) value |= std::to_integer<std::uint32_t>(bytes[offset + i]) << (8 * i);
  return value;
}

// Reads words from the front of the body; every read and every count is checked against what is left.
class BodyReader {
 public:
  explicit BodyReader(std::span<const std::byte> body) : body_(body) {}

  // Rounds down, so 7 bytes left count as one word.
  std::size_t wordsLeft() const { return (body_.size() - offset_) / kWordBytes; }
  std::size_t bytesLeft() const { return body_.size() - offset_; }

  std::optional<std::uint32_t> word() {
    if (bytesLeft() < kWordBytes) return std::nullopt;
    const std::uint32_t value = wordAt(body_, offset_);
    offset_ += kWordBytes;
    return value;
  }

  // A count of entries that take at least one word each, so it can never claim more than the file holds.
  std::optional<std::size_t> count() {
    const std::optional<std::uint32_t> value = word();
    // The count word itself is already consumed here: with 12 bytes left and a count of 3, only 2
    // words remain after it and the count is refused. This also limits what callers reserve or
    // resize from the result.
    if (!value || *value > wordsLeft()) return std::nullopt;
    return static_cast<std::size_t>(*value);
  }

 private:
  std::span<const std::byte> body_;
  std::size_t offset_ = 0;
};

Decoded fault(std::string reason) { return {std::nullopt, std::move(reason)}; }

// `tiles` is the colour's tile count where the file records one.
std::optional<std::string> readColour(BodyReader& reader, std::size_t colour, std::optional<std::int32_t> tiles,
                                      GameData::Color& into) {
  const std::optional<std::size_t> count = reader.count();
  if (!count) return fmt::format("the tile count of colour {} runs past the end of the file", colour);
  into.PaintedIndex.reserve(*count);
  for (std::size_t k = 0; k < *count; ++k) {
    const auto index = static_cast<std::int32_t>(*reader.word());  // within the count checked above
    // Strictly ascending, so a repeated index is refused as well. A word of 0x80000000 or more
    // turns negative in the cast and fails here too.
    if (index < 0 || (!into.PaintedIndex.empty() && index <= into.PaintedIndex.back())) {
      return fmt::format("the tile indices of colour {} are not ascending from 0", colour);
    }
    // A version 1 record has no tile count, so its indices get no upper limit here and whoever
    // applies them must check them against the design.
    if (tiles && index >= *tiles)
      return fmt::format("tile {} of colour {} lies past its {} tiles", index, colour, *tiles);
    into.PaintedIndex.push_back(index);
  }
  return std::nullopt;
}

std::optional<std::int32_t> signedWord(BodyReader& reader) {
  const std::optional<std::uint32_t> value = reader.word();
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

// One record: with `withDesign` the level and each colour's tile count come first, as from version 2 on.
std::optional<std::string> readRecord(BodyReader& reader, bool withDesign, GameData& data) {
  if (withDesign) {
    const std::optional<std::int32_t> level = signedWord(reader);
    if (!level) return std::string("the level runs past the end of the file");
    if (*level < 0) return fmt::format("saved for level {}", *level);
    // From here on savedFor also tells the loop below whether a tile count precedes each colour's
    // indices.
    data.savedFor = GameData::Design{*level, {}};
  }
  const std::optional<std::size_t> colours = reader.count();
  if (!colours) return std::string("the colour count runs past the end of the file");
  data.Colors.resize(*colours);
  if (data.savedFor) data.savedFor->tileCounts.reserve(*colours);
  for (std::size_t i = 0; i < *colours; ++i) {
    std::optional<std::int32_t> tiles;
    if (data.savedFor) {
      tiles = signedWord(reader);
      if (!tiles || *tiles < 0) return fmt::format("the tile count of colour {} is missing or below 0", i);
      data.savedFor->tileCounts.push_back(*tiles);
    }
    if (std::optional<std::string> reason = readColour(reader, i, tiles, data.Colors[i])) return reason;
  }
  return std::nullopt;
}

}  // namespace

// The register starts with all bits set and is inverted at the end, so an empty input gives 0.
std::uint32_t checksum(std::span<const std::byte> bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const std::byte b : bytes) crc = kCrcTable[(crc ^ std::to_integer<std::uint32_t>(b)) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::vector<std::byte> encode(std::span<const GameData> records) {
  // One record of level 2 with a single colour of 3 tiles, of which 0 and 2 are painted, becomes
  // the words 1, 2, 1, 3, 2, 0, 2: 28 bytes, and 44 with the header. Levels and indices are
  // written as given, so the caller must keep levels unique and indices ascending, or decode will
  // refuse the file.
  std::vector<std::byte> body;
  appendWord(body, static_cast<std::uint32_t>(records.size()));
  for (const GameData& data : records) {
    const std::optional<GameData::Design>& design = data.savedFor;
    // The loop below reads tileCounts in step with Colors, so the two must have the same length.
    assert(design && design->tileCounts.size() == data.Colors.size() &&
           "a saved record names its level and the tile count of each of its colours");
    appendWord(body, static_cast<std::uint32_t>(design->level));
    appendWord(body, static_cast<std::uint32_t>(data.Colors.size()));
    for (std::size_t i = 0; i < data.Colors.size(); ++i) {
      appendWord(body, static_cast<std::uint32_t>(design->tileCounts[i]));
      const GameData::Color& colour = data.Colors[i];
      appendWord(body, static_cast<std::uint32_t>(colour.PaintedIndex.size()));
      for (const int index : colour.PaintedIndex) appendWord(body, static_cast<std::uint32_t>(index));
    }
  }

  std::vector<std::byte> file;
  file.reserve(kHeaderBytes + body.size());
  for (const char c : kTag) file.push_back(static_cast<std::byte>(c));
  appendWord(file, kVersion);
  appendWord(file, checksum(body));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

Decoded decode(std::span<const std::byte> bytes) {
  // Has to come first: the tag comparison, the reads at fixed offsets and the subspan below all
  // need a full header.
  if (bytes.size() < kHeaderBytes) {
    return fault(fmt::format("{} bytes, shorter than the {}-byte header", bytes.size(), kHeaderBytes));
  }
  if (!std::equal(kTag.begin(), kTag.end(), bytes.begin(),
                  [](char expected, std::byte got) { return static_cast<std::byte>(expected) == got; })) {
    return fault("no GameData tag at the start");
  }
  const std::uint32_t version = wordAt(bytes, kTag.size());
  if (version != kVersion && version != kVersionOfOneLevel && version != kVersionWithoutDesign) {
    return fault(fmt::format("format version {}, this game reads {} to {}", version, kVersionWithoutDesign, kVersion));
  }
  const std::span<const std::byte> body = bytes.subspan(kHeaderBytes);
  // Covers the body alone; the tag and version have been compared directly above.
  if (wordAt(bytes, kTag.size() + kWordBytes) != checksum(body)) return fault("checksum mismatch");

  BodyReader reader(body);
  // Versions 1 and 2 have no record count, so their body is read as exactly one record.
  std::size_t count = 1;
  if (version == kVersion) {
    const std::optional<std::size_t> records = reader.count();
    if (!records) return fault("the record count runs past the end of the file");
    count = *records;
  }
  std::vector<GameData> records(count);
  std::set<int> levels;
  for (GameData& record : records) {
    if (std::optional<std::string> reason = readRecord(reader, version != kVersionWithoutDesign, record)) {
      return fault(std::move(*reason));
    }
    // The insert reports false for a level already seen. A version 1 record names no level and
    // skips the test.
    if (record.savedFor && !levels.insert(record.savedFor->level).second) {
      return fault(fmt::format("two records of level {}", record.savedFor->level));
    }
  }
  // Bytes left over mean the counts do not describe the whole body, even though the checksum
  // matched.
  if (reader.bytesLeft() != 0) return fault(fmt::format("{} stray bytes after the records", reader.bytesLeft()));
  return {std::move(records), {}};
}

}  // namespace game::game_data_format
