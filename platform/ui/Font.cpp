#include "platform/ui/Font.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "platform/storage/AtomicFile.h"

// The skyline packer, which fills an atlas far better than stb_truetype's own row packer.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace engine {

namespace {

constexpr std::array<char32_t, (0x7F - 0x20) + (0x100 - 0xA0)> kLatin1 = [] {
  std::array<char32_t, (0x7F - 0x20) + (0x100 - 0xA0)> codepoints{};
  std::size_t at = 0;
  for (char32_t codepoint = 0x20; codepoint < 0x7F; ++codepoint) codepoints[at++] = codepoint;
  for (char32_t codepoint = 0xA0; codepoint < 0x100; ++codepoint) codepoints[at++] = codepoint;
  return codepoints;
}();

// Empty pixels between glyphs so that linear filtering does not bleed a neighbour in.
constexpr int kGlyphPadding = 1;
// Widths and heights tried in turn, each at least as large as the one before.
constexpr std::array<std::pair<int, int>, 9> kAtlasSizes{{{256, 256},
                                                          {512, 256},
                                                          {512, 512},
                                                          {1024, 512},
                                                          {1024, 1024},
                                                          {2048, 1024},
                                                          {2048, 2048},
                                                          {4096, 2048},
                                                          {4096, 4096}}};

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

// One font file read and opened, with the code points it is to bake.
struct Face {
  std::vector<std::byte> bytes;
  stbtt_fontinfo info{};
  float scale = 1.0f;
  std::vector<int> codepoints;
  std::vector<stbtt_packedchar> packed;
  const unsigned char* data() const { return reinterpret_cast<const unsigned char*>(bytes.data()); }
};

std::unique_ptr<Face> openFace(const std::filesystem::path& file, float pixelHeight, Log& log) {
  const std::uint64_t linesBefore = log.end();
  std::optional<std::vector<std::byte>> bytes = readWholeFile(file, Font::kMaxFileBytes, log);
  if (!bytes) {
    // readWholeFile has already said why, unless the file is simply not there.
    if (log.end() == linesBefore) log.error(fmt::format("{}: font file missing", file.string()));
    return nullptr;
  }
  auto face = std::make_unique<Face>();
  face->bytes = std::move(*bytes);
  const std::span<const unsigned char> data(face->data(), face->bytes.size());
  // The tag check in stbtt_GetFontOffsetForIndex reads four bytes, so a shorter file is refused first.
  const int fontOffset = data.size() < 4 ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
  if (!tableDirectoryFits(data, fontOffset) || stbtt_InitFont(&face->info, data.data(), fontOffset) == 0) {
    log.error(fmt::format("{}: not a TrueType font", file.string()));
    return nullptr;
  }
  face->scale = stbtt_ScaleForPixelHeight(&face->info, pixelHeight);
  return face;
}

// A baked code point: its face, its place in that face's list and its glyph there.
struct Slot {
  char32_t codepoint = 0;
  std::size_t face = 0;
  std::size_t index = 0;
  int glyphIndex = 0;
};

// Gives each code point to the first face that has a glyph for it; the fallback goes to the first
// face even without one, so there is always something to draw. The slots come in code point order.
std::vector<Slot> shareOut(std::span<const char32_t> asked, std::span<const std::unique_ptr<Face>> faces) {
  std::vector<char32_t> codepoints(asked.begin(), asked.end());
  codepoints.push_back(Font::kFallback);
  std::sort(codepoints.begin(), codepoints.end());
  codepoints.erase(std::unique(codepoints.begin(), codepoints.end()), codepoints.end());
  std::vector<Slot> slots;
  for (const char32_t codepoint : codepoints) {
    const auto asInt = static_cast<int>(codepoint);
    Slot slot{codepoint, 0, 0, 0};
    while (slot.face < faces.size() && (slot.glyphIndex = stbtt_FindGlyphIndex(&faces[slot.face]->info, asInt)) == 0) {
      ++slot.face;
    }
    if (slot.face == faces.size()) {
      if (codepoint != Font::kFallback) continue;
      slot.face = 0;
    }
    std::vector<int>& owned = faces[slot.face]->codepoints;
    slot.index = owned.size();
    owned.push_back(asInt);
    slots.push_back(slot);
  }
  return slots;
}

stbtt_pack_range rangeOf(Face& face, float pixelHeight) {
  face.packed.assign(face.codepoints.size(), stbtt_packedchar{});
  stbtt_pack_range range{};
  range.font_size = pixelHeight;
  range.array_of_unicode_codepoints = face.codepoints.data();
  range.num_chars = static_cast<int>(face.codepoints.size());
  range.chardata_for_range = face.packed.data();
  return range;
}

struct Packed {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> coverage;
};

// Packs every face's glyphs into the smallest atlas of kAtlasSizes that holds them all and renders
// them there; nothing when none is large enough.
std::optional<Packed> packGlyphs(std::span<const std::unique_ptr<Face>> faces, float pixelHeight) {
  std::vector<stbtt_pack_range> ranges;
  std::size_t glyphCount = 0;
  for (const auto& face : faces) {
    ranges.push_back(rangeOf(*face, pixelHeight));
    glyphCount += face->codepoints.size();
  }
  std::vector<stbrp_rect> rects(glyphCount);
  Packed packed;
  for (const auto& [width, height] : kAtlasSizes) {
    packed.coverage.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    stbtt_pack_context context;
    if (stbtt_PackBegin(&context, packed.coverage.data(), width, height, 0, kGlyphPadding, nullptr) == 0) break;
    // Gathering measures each glyph; only once they all fit are they drawn.
    std::size_t first = 0;
    for (std::size_t i = 0; i < faces.size(); ++i) {
      first += static_cast<std::size_t>(
          stbtt_PackFontRangesGatherRects(&context, &faces[i]->info, &ranges[i], 1, rects.data() + first));
    }
    stbtt_PackFontRangesPackRects(&context, rects.data(), static_cast<int>(first));
    const bool allPacked = std::all_of(rects.begin(), rects.begin() + static_cast<std::ptrdiff_t>(first),
                                       [](const stbrp_rect& rect) { return rect.was_packed != 0; });
    if (allPacked) {
      first = 0;
      for (std::size_t i = 0; i < faces.size(); ++i) {
        stbtt_PackFontRangesRenderIntoRects(&context, &faces[i]->info, &ranges[i], 1, rects.data() + first);
        first += faces[i]->codepoints.size();
      }
    }
    stbtt_PackEnd(&context);
    if (allPacked) {
      packed.width = width;
      packed.height = height;
      return packed;
    }
  }
  return std::nullopt;
}

Texture coverageToAtlas(const Packed& packed) {
  Texture atlas(packed.width, packed.height, Rgba8{255, 255, 255, 0});
  std::span<std::uint8_t> pixels = atlas.bytes();
  for (std::size_t i = 0; i < packed.coverage.size(); ++i) pixels[i * Texture::kChannels + 3] = packed.coverage[i];
  return atlas;
}

}  // namespace

std::span<const char32_t> Font::latin1() { return kLatin1; }

std::optional<Font> Font::load(const std::filesystem::path& file, float pixelHeight, Log& log) {
  return load(std::span(&file, 1), pixelHeight, kLatin1, log);
}

std::optional<Font> Font::load(std::span<const std::filesystem::path> files, float pixelHeight,
                               std::span<const char32_t> codepoints, Log& log) {
  if (files.empty()) return std::nullopt;
  if (!(pixelHeight >= kMinPixelHeight && pixelHeight <= kMaxPixelHeight)) {
    log.error(fmt::format("{}: font pixel height {} is outside [{}, {}]", files.front().string(), pixelHeight,
                          kMinPixelHeight, kMaxPixelHeight));
    return std::nullopt;
  }
  std::vector<std::unique_ptr<Face>> faces;
  for (const std::filesystem::path& file : files) {
    faces.push_back(openFace(file, pixelHeight, log));
    if (!faces.back()) return std::nullopt;
  }
  const std::vector<Slot> slots = shareOut(codepoints, faces);
  std::optional<Packed> packed = packGlyphs(faces, pixelHeight);
  if (!packed) {
    const auto [width, height] = kAtlasSizes.back();
    log.error(fmt::format("{}: glyphs at {} pixels do not fit a {} x {} pixel atlas", files.front().string(),
                          pixelHeight, width, height));
    return std::nullopt;
  }

  Font font;
  font.pixelHeight_ = pixelHeight;
  const Face& first = *faces.front();
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&first.info, &ascent, &descent, &lineGap);
  font.ascent_ = static_cast<float>(ascent) * first.scale;
  font.descent_ = static_cast<float>(descent) * first.scale;
  font.lineGap_ = static_cast<float>(lineGap) * first.scale;

  const Vec2 atlasSize(static_cast<float>(packed->width), static_cast<float>(packed->height));
  for (const Slot& slot : slots) {
    const stbtt_packedchar& packedChar = faces[slot.face]->packed[slot.index];
    Glyph glyph;
    glyph.advance = packedChar.xadvance;
    glyph.bearing = Vec2(packedChar.xoff, packedChar.yoff);
    glyph.atlasRect =
        AtlasRect{packedChar.x0, packedChar.y0, packedChar.x1 - packedChar.x0, packedChar.y1 - packedChar.y0};
    glyph.uvTopLeft = Vec2(packedChar.x0, packedChar.y0) / atlasSize;
    glyph.uvBottomRight = Vec2(packedChar.x1, packedChar.y1) / atlasSize;
    font.codepoints_.push_back(slot.codepoint);
    font.glyphs_.push_back(glyph);
  }
  font.fallback_ = static_cast<std::size_t>(
      std::lower_bound(font.codepoints_.begin(), font.codepoints_.end(), kFallback) - font.codepoints_.begin());
  // Every pair of one face is asked once here, in the order of the pairs' keys, so layout never
  // needs the font file again; few pairs kern, and a face without kerning tables is not asked.
  for (const Slot& left : slots) {
    const Face& face = *faces[left.face];
    if (face.info.kern == 0 && face.info.gpos == 0) continue;
    for (const Slot& right : slots) {
      if (right.face != left.face) continue;
      const int amount = stbtt_GetGlyphKernAdvance(&face.info, left.glyphIndex, right.glyphIndex);
      if (amount != 0) {
        font.kerning_.push_back({pairKey(left.codepoint, right.codepoint), static_cast<float>(amount) * face.scale});
      }
    }
  }
  font.atlas_ = coverageToAtlas(*packed);
  return font;
}

const Glyph* Font::glyph(char32_t codepoint) const {
  const auto found = std::lower_bound(codepoints_.begin(), codepoints_.end(), codepoint);
  if (found == codepoints_.end() || *found != codepoint) return nullptr;
  return &glyphs_[static_cast<std::size_t>(found - codepoints_.begin())];
}

const Glyph& Font::glyphOrFallback(char32_t codepoint) const {
  const Glyph* found = glyph(codepoint);
  return found ? *found : glyphs_[fallback_];
}

float Font::kerning(char32_t left, char32_t right) const {
  if (kerning_.empty()) return 0.0f;
  const std::uint64_t pair = pairKey(left, right);
  const auto found = std::lower_bound(kerning_.begin(), kerning_.end(), pair,
                                      [](const KerningPair& entry, std::uint64_t key) { return entry.pair < key; });
  return found != kerning_.end() && found->pair == pair ? found->amount : 0.0f;
}

}  // namespace engine
