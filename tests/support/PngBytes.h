#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::test {

// A PNG file put together byte by byte, for pictures the game's own writer never makes: other
// colour types and bit depths, palettes, odd chunks. The image data is kept in stored (not
// compressed) deflate blocks, so a test states exactly what is in it.
class PngBytes {
 public:
  // `rows` are the filtered rows, each with its filter byte first.
  PngBytes(std::uint32_t width, std::uint32_t height, int depth, int colourType,
           const std::vector<std::vector<std::uint8_t>>& rows, int interlace = 0) {
    bytes_ = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, width);
    put32(header, height);
    header.insert(header.end(), {static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(colourType), 0, 0,
                                 static_cast<std::uint8_t>(interlace)});
    chunk("IHDR", header);
    for (const auto& row : rows) raw_.insert(raw_.end(), row.begin(), row.end());
  }

  PngBytes& chunk(const std::string& type, const std::vector<std::uint8_t>& data) {
    put32(bytes_, static_cast<std::uint32_t>(data.size()));
    bytes_.insert(bytes_.end(), type.begin(), type.end());
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    put32(bytes_, 0);  // the reader does not check chunk checksums
    return *this;
  }

  // The image data as one zlib stream split over `parts` IDAT chunks, then the end chunk.
  std::vector<std::byte> finish(int parts = 1) {
    std::vector<std::uint8_t> stream{0x78, 0x01};
    std::size_t at = 0;
    do {
      const std::size_t length = std::min<std::size_t>(raw_.size() - at, 65535);
      stream.push_back(at + length == raw_.size() ? 1 : 0);
      stream.insert(stream.end(), {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                                   static_cast<std::uint8_t>(~length), static_cast<std::uint8_t>(~length >> 8)});
      stream.insert(stream.end(), raw_.begin() + static_cast<std::ptrdiff_t>(at),
                    raw_.begin() + static_cast<std::ptrdiff_t>(at + length));
      at += length;
    } while (at < raw_.size());
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : raw_) {
      a = (a + byte) % 65521;
      b = (b + a) % 65521;
    }
    put32(stream, b << 16 | a);
    const std::size_t part = (stream.size() + static_cast<std::size_t>(parts) - 1) / static_cast<std::size_t>(parts);
    for (std::size_t i = 0; i < stream.size(); i += part) {
      chunk("IDAT",
            std::vector<std::uint8_t>(stream.begin() + static_cast<std::ptrdiff_t>(i),
                                      stream.begin() + static_cast<std::ptrdiff_t>(std::min(stream.size(), i + part))));
    }
    chunk("IEND", {});
    std::vector<std::byte> out(bytes_.size());
    for (std::size_t i = 0; i < bytes_.size(); ++i) out[i] = static_cast<std::byte>(bytes_[i]);
    return out;
  }

 private:
  static void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
  }

  std::vector<std::uint8_t> bytes_;
  std::vector<std::uint8_t> raw_;
};

}  // namespace engine::test
