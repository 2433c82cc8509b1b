#include "platform/render/PngRows.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/render/Inflate.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Rows inflated and worked on together: about as many as stay in a core's cache meanwhile.
std::size_t rowsAtATime(std::size_t stride) {
  constexpr std::size_t kPieceBytes = std::size_t{256} << 10;
  return std::max<std::size_t>(1, kPieceBytes / stride);
}

std::uint32_t bigEndian32(const std::byte* at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = (value << 8) | std::to_integer<std::uint32_t>(at[i]);
  return value;
}

// Chunk types are four bytes with no terminator, so exactly four are compared.
bool isChunk(const std::byte* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

struct Header {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int depth = 0;
  int colourType = 0;
  // Samples per pixel in the file, derived from the colour type; a palette index counts as one.
  int channels = 0;
};

// Empty when the header describes a picture this reader takes.
std::string checkHeader(const std::byte* data, Header& header) {
  header.width = bigEndian32(data);
  header.height = bigEndian32(data + 4);
  header.depth = std::to_integer<int>(data[8]);
  header.colourType = std::to_integer<int>(data[9]);
  const int compression = std::to_integer<int>(data[10]);
  const int filter = std::to_integer<int>(data[11]);
  const int interlace = std::to_integer<int>(data[12]);
  const int d = header.depth;
  bool depthFits = false;
  switch (header.colourType) {
    case 0:
      header.channels = 1;
      depthFits = d == 1 || d == 2 || d == 4 || d == 8 || d == 16;
      break;
    case 2:
      header.channels = 3;
      depthFits = d == 8 || d == 16;
      break;
    case 3:
      header.channels = 1;
      depthFits = d == 1 || d == 2 || d == 4 || d == 8;
      break;
    case 4:
      header.channels = 2;
      depthFits = d == 8 || d == 16;
      break;
    case 6:
      header.channels = 4;
      depthFits = d == 8 || d == 16;
      break;
    default:
      return fmt::format("the colour type {} is not one PNG defines", header.colourType);
  }
  if (!depthFits) return fmt::format("the bit depth {} does not go with colour type {}", d, header.colourType);
  if (header.width == 0 || header.height == 0) return "the picture has no pixels";
  if (compression != 0 || filter != 0) return "the compression or filter method is not one PNG defines";
  if (interlace == 1) return "interlaced pictures are not read; save it without interlacing";
  if (interlace != 0) return "the interlace method is not one PNG defines";
  return {};
}

// Picks the neighbour closest to left + up - upLeft. For left 10, up 20, upLeft 12 the distances
// are 8, 2 and 6, so up is taken. The order of the tests settles ties and must stay, since the
// encoder predicted with the same order.
std::uint8_t paeth(int left, int up, int upLeft) {
  // The distances of left + up - upLeft from each neighbour, without forming the sum.
  const int toLeft = std::abs(up - upLeft);
  const int toUp = std::abs(left - upLeft);
  const int toUpLeft = std::abs(left + up - 2 * upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<std::uint8_t>(left);
  return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

#ifdef __SSE2__
// The Paeth filter undone for the pixels after the first, one whole pixel of 3 or 4 bytes at a
// time in 16-bit lanes: photos are mostly Paeth rows, and byte by byte they are the slowest part
// of reading one after the inflating.
template <std::size_t Unit>
void paethPixels(std::uint8_t* row, const std::uint8_t* above, std::size_t length) {
  const __m128i zero = _mm_setzero_si128();
  const auto load = [&](const std::uint8_t* at) {
    // Only `Unit` bytes are copied, so a load never reads past the row; with 3-byte pixels the
    // fourth lane stays zero.
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, at, Unit);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bytes)), zero);
  };
  // SSE2 has no 16-bit absolute value, so the larger of x and -x stands in for it.
  const auto absolute = [&](__m128i x) { return _mm_max_epi16(x, _mm_sub_epi16(zero, x)); };
  const auto choose = [](__m128i mask, __m128i yes, __m128i no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
  };
  // The first pixel of `row` must be undone already: it is the left neighbour of the second.
  __m128i left = load(row);
  __m128i upLeft = load(above);
  for (std::size_t i = Unit; i + Unit <= length; i += Unit) {
    const __m128i up = load(above + i);
    const __m128i toLeftBase = _mm_sub_epi16(up, upLeft);  // left + up - upLeft, less left
    const __m128i toUpBase = _mm_sub_epi16(left, upLeft);  // the same, less up
    const __m128i toLeft = absolute(toLeftBase);
    const __m128i toUp = absolute(toUpBase);
    const __m128i toUpLeft = absolute(_mm_add_epi16(toLeftBase, toUpBase));
    const __m128i least = _mm_min_epi16(_mm_min_epi16(toLeft, toUp), toUpLeft);
    // Ties go to left, then up, as the scalar predictor has it.
    const __m128i predicted =
        choose(_mm_cmpeq_epi16(least, toLeft), left, choose(_mm_cmpeq_epi16(least, toUp), up, upLeft));
    std::uint32_t raw = 0;
    std::memcpy(&raw, row + i, Unit);
    // The prediction lies within 0 to 255, so packing loses nothing; the byte-wise add wraps at
    // 256 as PNG filters require.
    const __m128i sum = _mm_add_epi8(_mm_packus_epi16(predicted, zero), _mm_cvtsi32_si128(static_cast<int>(raw)));
    const auto made = static_cast<std::uint32_t>(_mm_cvtsi128_si32(sum));
    // Writing just `Unit` bytes keeps the next pixel's raw bytes intact when pixels are 3 bytes
    // wide.
    std::memcpy(row + i, &made, Unit);
    // The next pixel is predicted from the undone value, not the raw one, so pixels have to be
    // worked through in order.
    left = _mm_unpacklo_epi8(sum, zero);
    upLeft = up;
  }
}
#endif

// Undoes the row filter of `row` in place; `previous` is the row above, already undone, or null.
// `Unit` bytes make a pixel; known at compile time, the bytes of one pixel are worked on side by
// side instead of waiting on each other.
template <std::size_t Unit>
bool unfilterRow(int type, std::uint8_t* row, const std::uint8_t* previous, std::size_t length) {
  switch (type) {
    case 0:
      return true;
    case 1:
      for (std::size_t i = Unit; i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] + row[i - Unit]);
      return true;
    case 2:
      if (previous) {
        for (std::size_t i = 0; i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] + previous[i]);
      }
      return true;
    case 3:
      for (std::size_t i = 0; i < std::min(Unit, length); ++i) {
        row[i] = static_cast<std::uint8_t>(row[i] + ((previous ? previous[i] : 0) >> 1));
      }
      for (std::size_t i = Unit; i < length; ++i) {
        row[i] = static_cast<std::uint8_t>(row[i] + ((row[i - Unit] + (previous ? previous[i] : 0)) >> 1));
      }
      return true;
    case 4: {
      // With no row above, up and up-left are zero and the predictor is the left byte.
      const std::uint8_t* above = previous;
      for (std::size_t i = 0; i < std::min(Unit, length); ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + (above ? above[i] : 0));
      if (!above) {
        for (std::size_t i = Unit; i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] + row[i - Unit]);
        return true;
      }
#ifdef __SSE2__
      if constexpr (Unit == 3 || Unit == 4) {
        paethPixels<Unit>(row, above, length);
        return true;
      }
#endif
      // Rows hold whole pixels of `Unit` bytes.
      for (std::size_t i = Unit; i + Unit <= length; i += Unit) {
        for (std::size_t c = 0; c < Unit; ++c) {
          row[i + c] =
              static_cast<std::uint8_t>(row[i + c] + paeth(row[i + c - Unit], above[i + c], above[i + c - Unit]));
        }
      }
      return true;
    }
    default:
      return false;
  }
}

bool unfilter(int type, std::uint8_t* row, const std::uint8_t* previous, std::size_t length, std::size_t unit) {
  switch (unit) {
    case 1:
      return unfilterRow<1>(type, row, previous, length);
    case 2:
      return unfilterRow<2>(type, row, previous, length);
    case 3:
      return unfilterRow<3>(type, row, previous, length);
    case 4:
      return unfilterRow<4>(type, row, previous, length);
    case 6:
      return unfilterRow<6>(type, row, previous, length);
    default:
      return unfilterRow<8>(type, row, previous, length);
  }
}

struct Colours {
  std::array<Rgba8, 256> palette{};
  // Entries from here on are not part of the palette, and convertRow does not look them up.
  std::size_t paletteSize = 0;
  // Colour-key transparency of grey and RGB pictures, in the picture's own sample values.
  bool keyed = false;
  // Grey pictures use only the first value, RGB pictures all three.
  std::array<std::uint16_t, 3> key{};
};

// Sample `index` of a row of `depth`-bit samples.
std::uint16_t sample(const std::uint8_t* row, std::size_t index, int depth) {
  if (depth == 8) return row[index];
  // 16-bit samples are stored high byte first.
  if (depth == 16) return static_cast<std::uint16_t>((row[2 * index] << 8) | row[2 * index + 1]);
  const std::size_t bit = index * static_cast<std::size_t>(depth);
  // Small samples are packed from the high bits down. Sample 5 at depth 2 starts at bit 10, which
  // is byte 1 with a shift of 8 - 2 - 2 = 4.
  const int shift = 8 - depth - static_cast<int>(bit % 8);
  return static_cast<std::uint16_t>((row[bit / 8] >> shift) & ((1 << depth) - 1));
}

std::uint8_t toEightBits(std::uint16_t value, int depth) {
  switch (depth) {
    case 1:
      return value ? 255 : 0;
    case 2:
      return static_cast<std::uint8_t>(value * 85);
    case 4:
      return static_cast<std::uint8_t>(value * 17);
    case 16:
      return static_cast<std::uint8_t>(value >> 8);
    default:
      return static_cast<std::uint8_t>(value);
  }
}

void convertRow(const Header& header, const Colours& colours, const std::uint8_t* row, std::span<Rgba8> out) {
  const int depth = header.depth;
  // The common 8-bit colour pictures in a loop of their own: photos are these and run long.
  if (depth == 8 && header.colourType == 6) {
    static_assert(sizeof(Rgba8) == 4, "a row of RGBA samples is a row of Rgba8");
    std::memcpy(out.data(), row, out.size() * sizeof(Rgba8));
    return;
  }
  if (depth == 8 && header.colourType == 2 && !colours.keyed) {
    // Whole words, so the compiler can widen the loop; Rgba8 is r, g, b, a in memory order.
    static_assert(std::endian::native == std::endian::little, "the word puts red in the first byte");
    for (std::size_t x = 0; x < out.size(); ++x) {
      const std::uint32_t word = static_cast<std::uint32_t>(row[3 * x]) |
                                 static_cast<std::uint32_t>(row[3 * x + 1]) << 8 |
                                 static_cast<std::uint32_t>(row[3 * x + 2]) << 16 | 0xFF000000u;
      std::memcpy(static_cast<void*>(&out[x]), &word, sizeof word);
    }
    return;
  }
  const auto channels = static_cast<std::size_t>(header.channels);
  for (std::size_t x = 0; x < out.size(); ++x) {
    Rgba8& pixel = out[x];
    const std::size_t first = x * channels;
    switch (header.colourType) {
      case 0: {
        const std::uint16_t grey = sample(row, first, depth);
        const std::uint8_t g = toEightBits(grey, depth);
        pixel = {g, g, g, static_cast<std::uint8_t>(colours.keyed && grey == colours.key[0] ? 0 : 255)};
        break;
      }
      case 2: {
        const std::uint16_t r = sample(row, first, depth);
        const std::uint16_t g = sample(row, first + 1, depth);
        const std::uint16_t b = sample(row, first + 2, depth);
        const bool clear = colours.keyed && r == colours.key[0] && g == colours.key[1] && b == colours.key[2];
        pixel = {toEightBits(r, depth), toEightBits(g, depth), toEightBits(b, depth),
                 static_cast<std::uint8_t>(clear ? 0 : 255)};
        break;
      }
      case 3: {
        const std::uint16_t index = sample(row, first, depth);
        // An index past the palette is a damaged file; it reads as a clear pixel rather than failing.
        pixel = index < colours.paletteSize ? colours.palette[index] : Rgba8{};
        break;
      }
      case 4: {
        const std::uint8_t g = toEightBits(sample(row, first, depth), depth);
        pixel = {g, g, g, toEightBits(sample(row, first + 1, depth), depth)};
        break;
      }
      default:
        pixel = {toEightBits(sample(row, first, depth), depth), toEightBits(sample(row, first + 1, depth), depth),
                 toEightBits(sample(row, first + 2, depth), depth), toEightBits(sample(row, first + 3, depth), depth)};
        break;
    }
  }
}

}  // namespace

PngRowsResult readPngRows(std::span<std::byte> file, int maxSide, PngRowSink& sink) {
  PngRowsResult result;
  const auto fail = [&result](std::string fault) {
    result.fault = std::move(fault);
    return result;
  };
  if (file.size() < kSignature.size() ||
      !std::equal(kSignature.begin(), kSignature.end(), file.begin(),
                  [](std::uint8_t a, std::byte b) { return a == std::to_integer<std::uint8_t>(b); })) {
    return fail("not a PNG picture");
  }

  Header header;
  Colours colours;
  bool headerSeen = false;
  bool ended = false;
  std::size_t gathered = 0;  // image data bytes moved to the front of `file` so far
  std::size_t at = kSignature.size();
  while (at < file.size() && !ended) {
    if (file.size() - at < 12) return fail("the picture is cut short");
    const std::uint32_t length = bigEndian32(file.data() + at);
    const std::byte* type = file.data() + at + 4;
    if (length > file.size() - at - 12) return fail("the picture is cut short");
    std::byte* data = file.data() + at + 8;
    if (!headerSeen) {
      if (!isChunk(type, "IHDR") || length != 13) return fail("the picture's header is missing");
      if (std::string fault = checkHeader(data, header); !fault.empty()) return fail(std::move(fault));
      if (header.width > static_cast<std::uint32_t>(maxSide) || header.height > static_cast<std::uint32_t>(maxSide)) {
        return fail(fmt::format("the picture is {} x {} pixels; at most {} x {}", header.width, header.height, maxSide,
                                maxSide));
      }
      headerSeen = true;
    } else if (isChunk(type, "PLTE")) {
      if (length % 3 != 0 || length / 3 > colours.palette.size()) return fail("the palette is damaged");
      colours.paletteSize = length / 3;
      for (std::size_t i = 0; i < colours.paletteSize; ++i) {
        colours.palette[i] = {std::to_integer<std::uint8_t>(data[3 * i]),
                              std::to_integer<std::uint8_t>(data[3 * i + 1]),
                              std::to_integer<std::uint8_t>(data[3 * i + 2]), 255};
      }
    } else if (isChunk(type, "tRNS")) {
      if (header.colourType == 3) {
        for (std::size_t i = 0; i < std::min<std::size_t>(length, colours.palette.size()); ++i) {
          colours.palette[i].a = std::to_integer<std::uint8_t>(data[i]);
        }
      } else if ((header.colourType == 0 && length == 2) || (header.colourType == 2 && length == 6)) {
        colours.keyed = true;
        for (std::size_t i = 0; i < length / 2; ++i) {
          colours.key[i] = static_cast<std::uint16_t>((std::to_integer<int>(data[2 * i]) << 8) |
                                                      std::to_integer<int>(data[2 * i + 1]));
        }
      }
    } else if (isChunk(type, "IDAT")) {
      // Gathered in place: the front of the file before this chunk is read already.
      std::memmove(file.data() + gathered, data, length);
      gathered += length;
    } else if (isChunk(type, "IEND")) {
      ended = true;
    }
    at += 12 + static_cast<std::size_t>(length);
  }
  if (!headerSeen) return fail("the picture's header is missing");
  if (header.colourType == 3 && colours.paletteSize == 0) return fail("the palette is missing");
  if (gathered == 0) return fail("the picture holds no image data");

  const std::size_t width = header.width;
  const std::size_t rowBytes =
      (width * static_cast<std::size_t>(header.channels) * static_cast<std::size_t>(header.depth) + 7) / 8;
  const std::size_t stride = rowBytes + 1;
  if (stride * header.height > kMaxPngPixelBytes) {
    return fail(fmt::format("the picture's pixel data is {} bytes; at most {} are read (use 8 bits per channel)",
                            stride * header.height, kMaxPngPixelBytes));
  }
  InflatedPieces pieces(file.first(gathered), stride * header.height, stride * rowsAtATime(stride));

  result.width = static_cast<int>(header.width);
  result.height = static_cast<int>(header.height);
  // Filters work on whole bytes: a pixel's worth, or one byte for samples below 8 bits.
  const std::size_t unit = std::max<std::size_t>(1, static_cast<std::size_t>(header.channels * header.depth) / 8);
  std::vector<Rgba8> pixels(width);
  // The last row of the piece before, which the next piece's filters build on.
  std::vector<std::uint8_t> above(rowBytes);
  for (std::size_t y = 0; y < header.height;) {
    const std::span<std::uint8_t> piece = pieces.next();
    if (piece.empty() || piece.size() % stride != 0) return fail("the picture's image data is damaged or cut short");
    if (y == 0) sink.size(result.width, result.height);
    const std::uint8_t* previous = y > 0 ? above.data() : nullptr;
    for (std::size_t at = 0; at < piece.size(); at += stride, ++y) {
      std::uint8_t* row = piece.data() + at;
      if (!unfilter(row[0], row + 1, previous, rowBytes, unit)) {
        return fail(fmt::format("row {} of the picture has an unknown filter", y));
      }
      convertRow(header, colours, row + 1, pixels);
      sink.row(static_cast<int>(y), pixels);
      previous = row + 1;
    }
    std::memcpy(above.data(), previous, rowBytes);
  }
  return result;
}

}  // namespace engine
