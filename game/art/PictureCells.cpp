/*
 * Shrinks or enlarges a picture to a grid of cells while its pixel rows stream past. `size` fixes
 * the grid and clears all state, `row` then gathers centre pixels, alpha-weighted sums and a count
 * of distinct colours, and `cells` decides at the end which of the two samples to use. The choice
 * has to wait because the colour count is known only after the last centre row. Rows must come in
 * ascending order, after `size`.
 */
#include "game/art/PictureCells.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// More distinct colours than this in the sampled rows makes a picture a photo.
constexpr std::size_t kPixelArtColours = 64;
// A cell whose pixels are less than half covered stays empty.
constexpr std::uint64_t kOpaqueAlpha = 128;

}  // namespace

PictureSampler::PictureSampler(int maxWidth, int maxHeight, bool fillBox)
    : maxWidth_(maxWidth), maxHeight_(maxHeight), fillBox_(fillBox) {}

void PictureSampler::size(int width, int height) {
  width_ = width;
  height_ = height;
  const bool fits = width <= maxWidth_ && height <= maxHeight_;
  if (fits && !fillBox_) {
    columns_ = width;
    rows_ = height;
  } else {
    // The smaller ratio keeps the aspect: 200 x 100 in a 50 x 50 box gives 50 x 25. The clamp
    // keeps a very thin picture at least one cell wide and high, as 1000 x 4 would otherwise round
    // to 0 rows.
    const double scale = std::min(static_cast<double>(maxWidth_) / width, static_cast<double>(maxHeight_) / height);
    columns_ = std::clamp(static_cast<int>(std::lround(width * scale)), 1, maxWidth_);
    rows_ = std::clamp(static_cast<int>(std::lround(height * scale)), 1, maxHeight_);
  }
  averaging_ = columns_ <= width && rows_ <= height;
  columnStart_.assign(static_cast<std::size_t>(columns_) + 1, width);
  centreColumn_.resize(static_cast<std::size_t>(columns_));
  for (int c = 0; c < columns_; ++c) {
    // Rounded up, to match the rounding down that `row` uses to find a pixel's cell row. Ten
    // pixels in four columns start at 0, 3, 5 and 8, and the extra entry closes the last at 10.
    columnStart_[static_cast<std::size_t>(c)] =
        static_cast<int>((static_cast<std::int64_t>(c) * width + columns_ - 1) / columns_);
    centreColumn_[static_cast<std::size_t>(c)] =
        static_cast<int>((2 * static_cast<std::int64_t>(c) + 1) * width / (2 * static_cast<std::int64_t>(columns_)));
  }
  centreRow_.resize(static_cast<std::size_t>(rows_));
  for (int r = 0; r < rows_; ++r) {
    centreRow_[static_cast<std::size_t>(r)] =
        static_cast<int>((2 * static_cast<std::int64_t>(r) + 1) * height / (2 * static_cast<std::int64_t>(rows_)));
  }
  nextCentre_ = 0;
  centres_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), engine::Rgba8{});
  sums_.assign(averaging_ ? static_cast<std::size_t>(columns_ * rows_) : 0, Sums{});
  distinct_.clear();
  manyColours_ = false;
}

void PictureSampler::countColours(std::span<const engine::Rgba8> pixels) {
  // No packed colour exceeds 0xFFFFFF, so the first opaque pixel never matches this.
  std::uint32_t last = 0xFFFFFFFF;
  for (const engine::Rgba8& pixel : pixels) {
    // Stopping at the 65th colour also bounds the linear search below.
    if (manyColours_) return;
    if (pixel.a < kOpaqueAlpha) continue;
    const std::uint32_t colour = packedRgb(pixel);
    if (colour == last) continue;
    last = colour;
    if (std::find(distinct_.begin(), distinct_.end(), colour) != distinct_.end()) continue;
    distinct_.push_back(colour);
    manyColours_ = distinct_.size() > kPixelArtColours;
  }
}

void PictureSampler::row(int y, std::span<const engine::Rgba8> pixels) {
  bool centre = false;
  // A loop, because when scaling up one pixel row can be the centre of several cell rows: 2 pixel
  // rows in 5 cell rows give centres 0, 0, 1, 1, 1. If a centre row were skipped, `nextCentre_`
  // would stay on it and the later rows would go unsampled.
  for (; nextCentre_ < rows_ && centreRow_[static_cast<std::size_t>(nextCentre_)] == y; ++nextCentre_) {
    centre = true;
    engine::Rgba8* out = &centres_[static_cast<std::size_t>(nextCentre_) * static_cast<std::size_t>(columns_)];
    for (int c = 0; c < columns_; ++c)
      out[c] = pixels[static_cast<std::size_t>(centreColumn_[static_cast<std::size_t>(c)])];
  }
  if (centre) countColours(pixels);
  if (!averaging_) return;
  const auto cellRow = static_cast<std::size_t>(static_cast<std::int64_t>(y) * rows_ / height_);
  Sums* sums = &sums_[cellRow * static_cast<std::size_t>(columns_)];
  for (int c = 0; c < columns_; ++c) {
    // Within one row of one cell the sums stay far inside 32 bits.
    std::uint32_t alpha = 0, red = 0, green = 0, blue = 0;
    const int end = columnStart_[static_cast<std::size_t>(c) + 1];
    for (int x = columnStart_[static_cast<std::size_t>(c)]; x < end; ++x) {
      const engine::Rgba8& p = pixels[static_cast<std::size_t>(x)];
      alpha += p.a;
      // Weighted by alpha so that the hidden colour of transparent pixels does not tint the cell.
      red += p.r * p.a;
      green += p.g * p.a;
      blue += p.b * p.a;
    }
    sums[c].alpha += alpha;
    sums[c].red += red;
    sums[c].green += green;
    sums[c].blue += blue;
    sums[c].pixels += static_cast<std::uint64_t>(end - columnStart_[static_cast<std::size_t>(c)]);
  }
}

PictureCells PictureSampler::cells() const {
  PictureCells out{columns_, rows_, {}, !manyColours_};
  // Scaling up leaves `sums_` empty, so the centres must serve then even for a photo.
  const bool useCentres = out.pixelArt || !averaging_;
  out.cells.resize(centres_.size());
  for (std::size_t i = 0; i < centres_.size(); ++i) {
    engine::Rgba8& cell = out.cells[i];
    if (useCentres) {
      cell = centres_[i];
      cell.a = cell.a >= kOpaqueAlpha ? 255 : 0;
      continue;
    }
    const Sums& s = sums_[i];
    // Compares the mean alpha with the threshold: of four pixels, one opaque gives 255 against 512
    // and the cell stays empty, three give 765 and fill it. The test for no pixels also prevents a
    // division by zero below.
    if (s.pixels == 0 || s.alpha < kOpaqueAlpha * s.pixels) {
      cell = {};
      continue;
    }
    // Dividing by the alpha sum undoes the weighting, and adding half of it rounds to nearest. Red
    // 200 at alpha 255 with red 100 at alpha 85 gives 59500 / 340 = 175.
    const auto mean = [&](std::uint64_t sum) { return static_cast<std::uint8_t>((sum + s.alpha / 2) / s.alpha); };
    cell = {mean(s.red), mean(s.green), mean(s.blue), 255};
  }
  return out;
}

}  // namespace game
