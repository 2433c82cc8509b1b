#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/PngRows.h"

namespace game {

// A picture brought down (or up) to the cells of a bead design: one colour per cell, rows top
// first, a cell with alpha 0 is left empty.
struct PictureCells {
  int width = 0;
  int height = 0;
  std::vector<engine::Rgba8> cells;
  // Few distinct colours: drawn pixel by pixel, so each cell takes the pixel at its centre; a
  // photo's cells take the average of the pixels they cover instead.
  bool pixelArt = false;

  const engine::Rgba8& at(int x, int y) const {
    return cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

// A cell's colour as one number, alpha left out: 0xRRGGBB.
inline std::uint32_t packedRgb(const engine::Rgba8& c) {
  return static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

// Reads a picture row by row into the cells of a design at most `maxWidth` x `maxHeight`, keeping
// its aspect. A picture that already fits keeps one cell per pixel unless `fillBox` asks for the
// largest design that fits the box. Both the centre pixel and the area average of every cell are
// gathered in the one pass, so nothing of the picture is kept.
class PictureSampler : public engine::PngRowSink {
 public:
  PictureSampler(int maxWidth, int maxHeight, bool fillBox);

  void size(int width, int height) override;
  void row(int y, std::span<const engine::Rgba8> pixels) override;

  PictureCells cells() const;

 private:
  void countColours(std::span<const engine::Rgba8> pixels);

  int maxWidth_;
  int maxHeight_;
  bool fillBox_;
  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  bool averaging_ = false;         // false when scaling up: every cell is one pixel
  std::vector<int> columnStart_;   // per cell column, its first pixel column; one extra at the end
  std::vector<int> centreColumn_;  // per cell column, the pixel column at its centre
  std::vector<int> centreRow_;     // per cell row, the pixel row at its centre
  int nextCentre_ = 0;             // the first cell row whose centre row is still to come
  std::vector<engine::Rgba8> centres_;
  struct Sums {
    std::uint64_t alpha = 0;
    std::uint64_t red = 0;  // premultiplied by alpha, as are green and blue
    std::uint64_t green = 0;
    std::uint64_t blue = 0;
    std::uint64_t pixels = 0;
  };
  std::vector<Sums> sums_;
  std::vector<std::uint32_t> distinct_;  // opaque colours seen in the centre rows, up to a bound
  bool manyColours_ = false;
};

}  // namespace game
