/*
 * Turns a font file into glyph metrics, a kerning table and one atlas, all at load time, so later
 * lookups are an array read or a binary search. load checks the pixel height, reads the file,
 * tests its table directory before the parser walks it, then tries growing atlas sizes until the
 * glyphs fit. kBakedRanges sets the slot order of the packed glyphs, so packGlyphs and load must
 * walk the ranges in the same order. glyph, glyphOrFallback and kerning only read what load filled
 * in.
 */
#include "platform/ui/Font.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "platform/storage/AtomicFile.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace engine {

namespace {

struct CodepointRange {
  int first;
  int count;
};

// Printable ASCII, then the upper half of Latin-1 (no-break space to ÿ).
constexpr std::array<CodepointRange, 2> kBakedRanges{{{0x20, 0x7F - 0x20}, {0xA0, 0x100 - 0xA0}}};
// Empty pixels between glyphs so that linear filtering does not bleed a neighbour in.
constexpr int kGlyphPadding = 1;
// Kept in ascending order: the first side that fits is used, and the last one is quoted in the
// error message.
constexpr std::array<int, 5> kAtlasSides{256, 512, 1024, 2048, 4096};

// Takes at most four bytes, as more would shift the first ones out. The bytes 0x01 0x02 give
// 0x0102, which is 258.
std::uint32_t bigEndian(std::span<const unsigned char> bytes) {
  std::uint32_t value = 0;
  for (const unsigned char byte : bytes) value = (value << 8) | byte;
  return value;
}

// stb_truetype trusts the table directory, so check that it and every table it names lie inside
// the file before handing the bytes over.
bool tableDirectoryFits(std::span<const unsigned char> data, int fontOffset) {
  constexpr std::size_t kHeaderBytes = 12;
  constexpr std::size_t kEntryBytes = 16;
  if (fontOffset < 0) return false;
  const auto offset = static_cast<std::size_t>(fontOffset);
  if (data.size() < offset + kHeaderBytes) return false;
  const std::size_t tableCount = bigEndian(data.subspan(offset + 4, 2));
  // Must hold before the loop, because taking a subspan past the end of the data is undefined.
  if (data.size() < offset + kHeaderBytes + tableCount * kEntryBytes) return false;
  for (std::size_t i = 0; i < tableCount; ++i) {
    const auto entry = data.subspan(offset + kHeaderBytes + i * kEntryBytes, kEntryBytes);
    // Table offsets count from the start of the file. The sum is 64 bits wide because offset
    // 0xFFFFFFF0 plus length 0x20 would wrap to 0x10 in 32 bits and pass the check.
    const std::uint64_t tableEnd = std::uint64_t{bigEndian(entry.subspan(8, 4))} + bigEndian(entry.subspan(12, 4));
    if (tableEnd > data.size()) return false;
  }
  return true;
}

// 95 ASCII and 96 Latin-1 code points, so 191 slots.
constexpr std::size_t kBakedGlyphCount = [] {
  std::size_t count = 0;
  for (const CodepointRange& range : kBakedRanges) count += static_cast<std::size_t>(range.count);
  return count;
}();

using PackedGlyphs = std::array<stbtt_packedchar, kBakedGlyphCount>;

// Packs every baked glyph into the smallest square atlas that holds them all; the coverage
// bitmap comes back in `coverage`, its side in the result (nothing when none is large enough).
std::optional<int> packGlyphs(const unsigned char* fontData, float pixelHeight, PackedGlyphs& packed,
                              std::vector<unsigned char>& coverage) {
  for (const int side : kAtlasSides) {
    // Clears the glyphs that a failed attempt at a smaller side left behind, as well as resizing.
    coverage.assign(static_cast<std::size_t>(side) * side, 0);
    stbtt_pack_context context;
    if (stbtt_PackBegin(&context, coverage.data(), side, side, 0, kGlyphPadding, nullptr) == 0) return std::nullopt;
    std::array<stbtt_pack_range, kBakedRanges.size()> ranges{};
    int firstSlot = 0;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
      ranges[i].font_size = pixelHeight;
      ranges[i].first_unicode_codepoint_in_range = kBakedRanges[i].first;
      ranges[i].num_chars = kBakedRanges[i].count;
      // Both ranges share one array: ASCII fills slots 0 to 94 and Latin-1 starts at 95.
      ranges[i].chardata_for_range = packed.data() + firstSlot;
      firstSlot += kBakedRanges[i].count;
    }
    const bool allPacked =
        stbtt_PackFontRanges(&context, fontData, 0, ranges.data(), static_cast<int>(ranges.size())) != 0;
    // Ends the context before the result is looked at, so its memory is freed on a failed attempt
    // too.
    stbtt_PackEnd(&context);
    if (allPacked) return side;
  }
  return std::nullopt;
}

Texture coverageToAtlas(const std::vector<unsigned char>& coverage, int side) {
  Texture atlas(side, side, Rgba8{255, 255, 255, 0});
  std::span<std::uint8_t> pixels = atlas.bytes();
  for (std::size_t i = 0; i < coverage.size(); ++i) pixels[i * Texture::kChannels + 3] = coverage[i];
  return atlas;
}

}  // namespace

std::optional<Font> Font::load(const std::filesystem::path& file, float pixelHeight, Log& log) {
  const auto fail = [&](std::string_view fault) {
    log.error(fmt::format("{}: {}", file.string(), fault));
    return std::nullopt;
  };
  // Written as a negated range test so that NaN, which fails both comparisons, is refused as well.
  if (!(pixelHeight >= kMinPixelHeight && pixelHeight <= kMaxPixelHeight)) {
    return fail(fmt::format("font pixel height {} is outside [{}, {}]", pixelHeight, kMinPixelHeight, kMaxPixelHeight));
  }
  const std::uint64_t linesBefore = log.end();
  const std::optional<std::vector<std::byte>> bytes = readWholeFile(file, kMaxFileBytes, log);
  if (!bytes) {
    // readWholeFile has already said why, unless the file is simply not there.
    if (log.end() == linesBefore) return fail("font file missing");
    return std::nullopt;
  }
  const std::span<const unsigned char> data(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size());

  // The tag check in stbtt_GetFontOffsetForIndex reads four bytes, so a shorter file is refused first.
  const int fontOffset = data.size() < 4 ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
  // Points into the file's bytes once initialised, so it is usable only while `bytes` lives; the
  // finished Font keeps no link to either.
  stbtt_fontinfo info;
  if (!tableDirectoryFits(data, fontOffset) || stbtt_InitFont(&info, data.data(), fontOffset) == 0) {
    return fail("not a TrueType font");
  }

  PackedGlyphs packed{};
  std::vector<unsigned char> coverage;
  const std::optional<int> side = packGlyphs(data.data(), pixelHeight, packed, coverage);
  if (!side)
    return fail(fmt::format("glyphs at {} pixels do not fit a {} pixel atlas", pixelHeight, kAtlasSides.back()));

  Font font;
  font.pixelHeight_ = pixelHeight;
  // Font units to pixels. With ascent 1900, descent -500 and a height of 24, the scale is 24 /
  // 2400 = 0.01, giving 19 and -5.
  const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  font.ascent_ = static_cast<float>(ascent) * scale;
  font.descent_ = static_cast<float>(descent) * scale;
  font.lineGap_ = static_cast<float>(lineGap) * scale;

  const auto atlasSide = static_cast<float>(*side);
  std::vector<std::pair<char32_t, int>> bakedGlyphIndices;
  bakedGlyphIndices.reserve(kBakedGlyphCount);
  std::size_t slot = 0;
  for (const CodepointRange& range : kBakedRanges) {
    // The slot advances with the code point and carries on across ranges: 'A' (65) is slot 33 and
    // 0xA0 is slot 95.
    for (int codepoint = range.first; codepoint < range.first + range.count; ++codepoint, ++slot) {
      const stbtt_packedchar& baked = packed[slot];
      Glyph glyph;
      glyph.advance = baked.xadvance;
      glyph.bearing = Vec2(baked.xoff, baked.yoff);
      glyph.atlasRect = AtlasRect{baked.x0, baked.y0, baked.x1 - baked.x0, baked.y1 - baked.y0};
      glyph.uvTopLeft = Vec2(baked.x0, baked.y0) / atlasSide;
      glyph.uvBottomRight = Vec2(baked.x1, baked.y1) / atlasSide;
      font.glyphs_[static_cast<std::size_t>(codepoint)] = glyph;
      bakedGlyphIndices.emplace_back(static_cast<char32_t>(codepoint), stbtt_FindGlyphIndex(&info, codepoint));
    }
  }
  // Every pair is asked once here, so layout never needs the font file again; few pairs kern.
  for (const auto& [left, leftIndex] : bakedGlyphIndices) {
    // Glyph indices were looked up once per code point above, which spares a lookup for both sides
    // of all 191 * 191 pairs.
    for (const auto& [right, rightIndex] : bakedGlyphIndices) {
      const int amount = stbtt_GetGlyphKernAdvance(&info, leftIndex, rightIndex);
      if (amount == 0) continue;
      // Both loops run through ascending code points, so the keys come out already sorted, as the
      // binary search in kerning requires. 'A' then 'V' is 65 * 256 + 86 = 16726; the largest
      // possible key, 65535, still fits 16 bits.
      font.kerning_.push_back(
          {static_cast<std::uint16_t>(left * kCodepointLimit + right), static_cast<float>(amount) * scale});
    }
  }
  font.atlas_ = coverageToAtlas(coverage, *side);
  return font;
}

const Glyph* Font::glyph(char32_t codepoint) const {
  // The limit is tested first to keep the index inside the array. Slots below it can be empty too,
  // such as the control characters.
  if (codepoint >= kCodepointLimit || !glyphs_[codepoint]) return nullptr;
  return &*glyphs_[codepoint];
}

const Glyph& Font::glyphOrFallback(char32_t codepoint) const {
  const Glyph* found = glyph(codepoint);
  // The fallback lies in the ASCII range, so load always fills its slot; a Font not made by load
  // has none to dereference.
  return found ? *found : *glyphs_[kFallback];
}

float Font::kerning(char32_t left, char32_t right) const {
  // Without this check, left 0 and right 300 would form the same key as left 1 and right 44.
  if (left >= kCodepointLimit || right >= kCodepointLimit) return 0.0f;
  const auto pair = static_cast<std::uint16_t>(left * kCodepointLimit + right);
  const auto found = std::lower_bound(kerning_.begin(), kerning_.end(), pair,
                                      [](const KerningPair& entry, std::uint16_t key) { return entry.pair < key; });
  // The search stops at the first key not below the wanted one, which may belong to another pair,
  // so equality is checked too.
  return found != kerning_.end() && found->pair == pair ? found->amount : 0.0f;
}

}  // namespace engine
