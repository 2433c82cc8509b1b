/*
 * Feeds PNG files built in memory to the row reader and compares the rows it delivers, or the
 * fault it reports, with values worked out beforehand. A collecting sink receives the size and
 * then the rows, and read() wraps the call for the tests. Good files come from the engine's own
 * encoder or from a byte builder that can also make unusual and broken ones. Larger pictures are
 * Paeth-filtered here by an independent encoder, so a mistake in the reader's filter code cannot
 * cancel itself out.
 */
#include "platform/render/PngRows.h"

#include <gtest/gtest.h>

#include "platform/render/Png.h"
#include "support/PngBytes.h"

namespace {

using engine::Rgba8;
using engine::test::PngBytes;

// A sink that keeps all it is given. It also checks that rows arrive from the top without gaps or
// repeats, since the next row's number must equal the count stored so far.
struct Collected : engine::PngRowSink {
  void size(int w, int h) override {
    width = w;
    height = h;
  }
  void row(int y, std::span<const Rgba8> pixels) override {
    EXPECT_EQ(y, static_cast<int>(rows.size()));
    // The span only borrows the pixels, so they are copied to outlast the call.
    rows.emplace_back(pixels.begin(), pixels.end());
  }
  int width = 0;
  int height = 0;
  std::vector<std::vector<Rgba8>> rows;
};

// Without a fault pointer the file must be read without complaint; with one, the caller gets the
// text and judges it. The default side limit is the one quoted in the message for a picture that
// is too wide.
Collected read(std::vector<std::byte> file, std::string* fault = nullptr, int maxSide = 4096) {
  Collected sink;
  const engine::PngRowsResult result = engine::readPngRows(file, maxSide, sink);
  if (fault) {
    *fault = result.fault;
  } else {
    EXPECT_EQ(result.fault, "");
  }
  return sink;
}

TEST(PngRows, ReadsWhatTheGamesOwnWriterWroteRowByRow) {
  engine::Texture picture(5, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      // Pixels on the diagonal have alpha 0 but keep their colour, so the comparison also shows
      // that colour under clear pixels survives writing and reading.
      picture.setPixel(x, y,
                       {static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 100), 7,
                        static_cast<std::uint8_t>(x == y ? 0 : 255)});
    }
  }
  const Collected got = read(engine::encodePng(picture));
  ASSERT_EQ(got.width, 5);
  ASSERT_EQ(got.height, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(got.rows[y][x], picture.pixel(x, y)) << x << "," << y;
  }
}

TEST(PngRows, ReadsEveryColourTypeDepthAndFilter) {
  struct Case {
    const char* name;
    PngBytes png;
    std::vector<Rgba8> row0;
    std::vector<Rgba8> row1;
  };
  std::vector<Case> cases;
  // Two-bit palette with one clear entry; the second row filtered "up" from the first.
  cases.push_back({"palette",
                   PngBytes(3, 2, 2, 3, {{0, 0b00011000}, {2, 0b01000000}}),
                   {{10, 20, 30, 255}, {40, 50, 60, 255}, {70, 80, 90, 0}},
                   {{40, 50, 60, 255}, {40, 50, 60, 255}, {70, 80, 90, 0}}});
  // Row 0 packs the indices 00 01 10 into its byte. The up filter works on whole bytes, not on
  // indices: 01000000 + 00011000 = 01011000, which unpacks to the indices 1, 1, 2. The third entry
  // is the clear one.
  cases.back().png.chunk("PLTE", {10, 20, 30, 40, 50, 60, 70, 80, 90}).chunk("tRNS", {255, 255, 0});
  // Sixteen-bit grey, its second row "sub" filtered; only the high byte counts.
  cases.push_back({"grey16",
                   PngBytes(2, 2, 16, 0, {{0, 0x80, 0xFF, 0x10, 0x00}, {1, 0x20, 0x00, 0x10, 0x00}}),
                   {{128, 128, 128, 255}, {16, 16, 16, 255}},
                   {{32, 32, 32, 255}, {48, 48, 48, 255}}});
  // One-bit grey: eight pixels a byte, the last bits of a row unused.
  cases.push_back({"grey1",
                   PngBytes(3, 2, 1, 0, {{0, 0b10111111}, {0, 0b01000000}}),
                   {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}},
                   {{0, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}}});
  // RGB with a colour key, the second row "average" filtered.
  cases.push_back({"rgb keyed",
                   PngBytes(2, 2, 8, 2, {{0, 1, 2, 3, 9, 9, 9}, {3, 2, 2, 2, 0, 0, 0}}),
                   {{1, 2, 3, 0}, {9, 9, 9, 255}},
                   {{2, 3, 3, 255}, {5, 6, 6, 255}}});
  // The key is stored as 16-bit samples, so it means the colour 1, 2, 3 and clears only the first
  // pixel. Average adds half of left plus up, rounded down: the second row starts 2 + 0, 2 + 1, 2
  // + 1 = 2, 3, 3, and its next red is 0 + (2 + 9) / 2 = 5.
  cases.back().png.chunk("tRNS", {0, 1, 0, 2, 0, 3});
  // At the second grey of row 1, left is 105, up 110 and upper left 100. The estimate 115 is
  // nearest to up, so the value is 110 + 5 = 115.
  cases.push_back({"grey alpha paeth",
                   PngBytes(2, 2, 8, 4, {{0, 100, 200, 110, 210}, {4, 5, 5, 5, 5}}),
                   {{100, 100, 100, 200}, {110, 110, 110, 210}},
                   {{105, 105, 105, 205}, {115, 115, 115, 215}}});
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same picture must read alike whichever way finish() lays it out.
    for (const int parts : {1, 3}) {
      const Collected got = read(c.png.finish(parts));
      ASSERT_EQ(got.rows.size(), 2u);
      EXPECT_EQ(got.rows[0], c.row0);
      EXPECT_EQ(got.rows[1], c.row1);
    }
  }
}

// `pixels` (rows of `unit`-byte pixels) with every row Paeth-filtered, as an encoder writes them.
std::vector<std::vector<std::uint8_t>> paethFiltered(const std::vector<std::vector<std::uint8_t>>& pixels,
                                                     std::size_t unit) {
  // Picks the neighbour closest to left + up - upLeft, and on a tie prefers left, then up. The
  // order of the comparisons is part of the format. With left 10, up 20 and upLeft 15 the estimate
  // is 15, so upLeft wins.
  const auto predictor = [](int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
  };
  std::vector<std::vector<std::uint8_t>> rows;
  for (std::size_t y = 0; y < pixels.size(); ++y) {
    // Each row starts with its filter type, and 4 stands for Paeth.
    std::vector<std::uint8_t> row{4};
    for (std::size_t i = 0; i < pixels[y].size(); ++i) {
      // Neighbours outside the picture count as 0. They are taken from the unfiltered pixels,
      // because those are what a reader has restored by the time it reaches this byte.
      const int left = i >= unit ? pixels[y][i - unit] : 0;
      const int up = y > 0 ? pixels[y - 1][i] : 0;
      const int upLeft = y > 0 && i >= unit ? pixels[y - 1][i - unit] : 0;
      // The difference wraps modulo 256: a value of 3 predicted as 5 is stored as 254, and adding
      // 5 on reading wraps back to 3.
      row.push_back(static_cast<std::uint8_t>(pixels[y][i] - predictor(left, up, upLeft)));
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(PngRows, UndoesPaethRowsOfRgbAndRgbaPhotosExactly) {
  // Noise over a ramp meets every branch of the predictor, its ties included.
  std::uint32_t seed = 7;
  for (const int channels : {3, 4}) {
    SCOPED_TRACE(channels);
    constexpr int kWidth = 37;
    constexpr int kHeight = 9;
    std::vector<std::vector<std::uint8_t>> pixels(kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth * channels; ++x) {
        // A fixed seed and unsigned wrap-around give the same noise on each run, so a failure can
        // be repeated.
        seed = seed * 1664525u + 1013904223u;
        pixels[static_cast<std::size_t>(y)].push_back(
            static_cast<std::uint8_t>(x * 3 + y * 20 + (seed >> 28) * (y % 3 == 0 ? 16 : 1)));
      }
    }
    PngBytes png(kWidth, kHeight, 8, channels == 3 ? 2 : 6, paethFiltered(pixels, static_cast<std::size_t>(channels)));
    const Collected got = read(png.finish());
    ASSERT_EQ(got.rows.size(), static_cast<std::size_t>(kHeight));
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // Points at the pixel's first byte; the fourth is read only when there are four channels,
        // and RGB pixels are expected to be opaque.
        const auto* p = &pixels[static_cast<std::size_t>(y)][static_cast<std::size_t>(x * channels)];
        const Rgba8 expected{p[0], p[1], p[2], channels == 4 ? p[3] : std::uint8_t{255}};
        ASSERT_EQ(got.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], expected) << x << "," << y;
      }
    }
  }
}

// A picture of many pieces of inflated rows, Paeth-filtered, so each piece's first row is built on
// the last row of the piece before; `rows` of them in the data, whatever the header says.
PngBytes tallPicture(int height, int rows, std::vector<std::vector<std::uint8_t>>& pixels) {
  // A row takes 700 x 3 bytes and its filter byte, 2101 in all, so 800 rows make 1,680,800 bytes.
  constexpr int kWidth = 700;
  std::uint32_t seed = 11;
  // Throws away what an earlier call left, so the same vector can be passed again.
  pixels.assign(static_cast<std::size_t>(rows), {});
  for (auto& row : pixels) {
    for (int x = 0; x < kWidth * 3; ++x) {
      seed = seed * 1664525u + 1013904223u;
      row.push_back(static_cast<std::uint8_t>(seed >> 24));
    }
  }
  return PngBytes(kWidth, static_cast<std::uint32_t>(height), 8, 2, paethFiltered(pixels, 3));
}

TEST(PngRows, ReadsATallPictureInflatedAheadPieceByPieceExactly) {
  constexpr int kHeight = 800;  // 1.7 MB of rows: several pieces
  std::vector<std::vector<std::uint8_t>> pixels;
  const Collected got = read(tallPicture(kHeight, kHeight, pixels).finish(3));
  ASSERT_EQ(got.rows.size(), static_cast<std::size_t>(kHeight));
  for (std::size_t y = 0; y < got.rows.size(); ++y) {
    for (std::size_t x = 0; x < got.rows[y].size(); ++x) {
      const std::uint8_t* p = &pixels[y][x * 3];
      ASSERT_EQ(got.rows[y][x], (Rgba8{p[0], p[1], p[2], 255})) << x << "," << y;
    }
  }
}

TEST(PngRows, ATallPictureDamagedAtItsEndIsRefusedBeforeItsLastRows) {
  constexpr int kHeight = 800;
  std::vector<std::vector<std::uint8_t>> pixels;
  // Counted from the end of the file: 12 bytes of end chunk and 4 of the data chunk's own checksum
  // are skipped, and the further 1 lands on the last byte of the stream's checksum.
  std::vector<std::byte> badChecksum = tallPicture(kHeight, kHeight, pixels).finish();
  // The stream's checksum comes last in the image data, before the chunk's own and the end chunk.
  badChecksum[badChecksum.size() - 12 - 4 - 1] ^= std::byte{1};
  struct Case {
    const char* name;
    std::vector<std::byte> file;
  };
  const std::vector<Case> cases = {
      {"rows missing", tallPicture(kHeight, kHeight - 300, pixels).finish()},
      {"a row too many", tallPicture(kHeight, kHeight + 1, pixels).finish()},
      {"a wrong checksum", badChecksum},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string fault;
    const Collected got = read(c.file, &fault);
    EXPECT_EQ(fault, "the picture's image data is damaged or cut short");
    // Early rows may already have reached the sink when the damage is found, so a caller has to
    // wait for the result before it relies on them.
    EXPECT_LT(got.rows.size(), static_cast<std::size_t>(kHeight)) << "a damaged picture is never read whole";
  }
}

TEST(PngRows, RefusesBadPicturesWithOneSentence) {
  engine::Texture small(4, 4, {1, 2, 3, 255});
  const std::vector<std::byte> good = engine::encodePng(small);
  // Keeps the first bytes of a good file. The signature takes 8, so 20 ends inside the header
  // chunk, while dropping the last 20 removes the 12-byte end chunk and a little before it.
  const auto cut = [&](std::size_t keep) {
    return std::vector<std::byte>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(keep));
  };
  struct Case {
    const char* name;
    std::vector<std::byte> file;
    const char* fault;
  };
  std::vector<std::byte> text(40, std::byte{'x'});
  // The last case counts filter bytes too: 4096 rows of 4096 x 8 + 1 bytes are 134221824. The
  // limit in its message is the same picture at 8 bits, 4096 x (4096 x 4 + 1) = 67112960.
  const std::vector<Case> cases = {
      {"text", text, "not a PNG picture"},
      {"signature only", cut(8), "the picture's header is missing"},
      {"cut in the header", cut(20), "the picture is cut short"},
      {"cut in the data", cut(good.size() - 20), "the picture is cut short"},
      {"too wide", PngBytes(5000, 1, 8, 0, {{0}}).finish(), "the picture is 5000 x 1 pixels; at most 4096 x 4096"},
      {"interlaced", PngBytes(1, 1, 8, 0, {{0, 0}}, 1).finish(),
       "interlaced pictures are not read; save it without interlacing"},
      {"bad depth", PngBytes(1, 1, 3, 0, {{0, 0}}).finish(), "the bit depth 3 does not go with colour type 0"},
      {"no palette", PngBytes(1, 1, 8, 3, {{0, 0}}).finish(), "the palette is missing"},
      {"bad filter", PngBytes(1, 1, 8, 0, {{7, 0}}).finish(), "row 0 of the picture has an unknown filter"},
      {"short data", PngBytes(2, 2, 8, 0, {{0, 0, 0}}).finish(), "the picture's image data is damaged or cut short"},
      {"sixteen bits too deep", PngBytes(4096, 4096, 16, 6, {{0}}).finish(),
       "the picture's pixel data is 134221824 bytes; at most 67112960 are read (use 8 bits per channel)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string fault;
    read(c.file, &fault);
    EXPECT_EQ(fault, c.fault);
  }
}

}  // namespace
