/*
 * Checks PNG encoding and decoding against each other and against bytes that must be refused. A
 * small in-memory picture is encoded, and the result is decoded as it is, cut short, or with
 * another size written into its header. Decoding reports through an optional picture and a log: a
 * good file gives pixels and no log line, a refused one gives no picture and exactly one error
 * line that starts with the name passed in.
 */
#include "platform/render/Png.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::byte> bytesOf(std::string_view text) {
  std::vector<std::byte> bytes(text.size());
  std::memcpy(bytes.data(), text.data(), text.size());
  return bytes;
}

// Six different pixels, so swapped rows, columns or channels show up in a byte comparison. Pixel
// (2, 0) keeps blue 255 under alpha 0, which premultiplying would turn to 0.
Texture smallImage() {
  Texture image(3, 2);
  image.setPixel(0, 0, {255, 0, 0, 255});
  image.setPixel(1, 0, {0, 255, 0, 128});
  image.setPixel(2, 0, {0, 0, 255, 0});
  image.setPixel(0, 1, {10, 20, 30, 40});
  image.setPixel(1, 1, {255, 255, 255, 255});
  image.setPixel(2, 1, {1, 2, 3, 4});
  return image;
}

// The same PNG file with other sizes written into its header.
std::vector<std::byte> withDeclaredSize(std::vector<std::byte> png, std::uint32_t width, std::uint32_t height) {
  // Signature (8), chunk length (4) and type "IHDR" (4), then width and height, big-endian.
  constexpr std::size_t kWidthAt = 16;
  // Writes the highest byte first. For 8193, which is 0x2001, the four width bytes become 00 00 20
  // 01. The header's checksum is not computed again.
  for (int i = 0; i < 4; ++i) {
    png[kWidthAt + i] = static_cast<std::byte>(width >> (24 - 8 * i));
    png[kWidthAt + 4 + i] = static_cast<std::byte>(height >> (24 - 8 * i));
  }
  return png;
}

TEST(PngTest, RoundTripKeepsEveryPixelAndAlpha) {
  const Texture image = smallImage();
  const std::vector<std::byte> png = encodePng(image);
  // Guards the read of png[1]; a PNG file's signature alone is 8 bytes.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], std::byte{'P'});

  Log log;
  const std::optional<Texture> decoded = decodePng(png, "small.png", log);

  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->width(), 3);
  EXPECT_EQ(decoded->height(), 2);
  EXPECT_TRUE(std::ranges::equal(decoded->bytes(), image.bytes()));
  EXPECT_TRUE(log.lines().empty());
}

TEST(PngTest, EmptyImageEncodesToNothing) { EXPECT_TRUE(encodePng(Texture()).empty()); }

TEST(PngTest, BadBytesDecodeToNothingWithOneLineNamingTheFile) {
  const std::vector<std::byte> valid = encodePng(smallImage());
  struct Case {
    const char* name;
    std::vector<std::byte> bytes;
    const char* fault;
  };
  const std::vector<Case> cases = {
      {"empty", {}, "not a PNG image"},
      {"garbage", bytesOf("this is not an image at all, only words"), "not a PNG image"},
      {"signature then junk", bytesOf("\x89PNG\r\n\x1a\nxxxxxxxxxxxxxxxxxxxxxxxx"), "not a PNG image"},
      {"truncated", {valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(valid.size() / 2)}, "damaged"},
      {"huge header", withDeclaredSize(valid, 100000, 100000), "100000 x 100000 pixels is larger than the limit"},
      {"one side too long", withDeclaredSize(valid, 8193, 1), "8193 x 1 pixels is larger than the limit"},
      {"size beyond the data", withDeclaredSize(valid, 2000, 2000), "damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log log;
    EXPECT_FALSE(decodePng(c.bytes, "/data/_880x1000_TempPhoto.png", log).has_value());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.lines()[0].text.starts_with("/data/_880x1000_TempPhoto.png: ")) << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find(c.fault), std::string::npos) << log.lines()[0].text;
  }
}

}  // namespace
}  // namespace engine
