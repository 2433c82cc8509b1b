#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <stb_image_write.h>

#include "game/art/ArtImport.h"

namespace {

// Resident memory in KiB from /proc/self/status: "VmRSS" now, or "VmHWM", the peak since the
// last reset. Writing 5 to clear_refs resets the peak to what is resident now.
std::size_t residentKiB(const char* field) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  char line[256];
  std::size_t kib = 0;
  const std::size_t length = std::strlen(field);
  while (std::fgets(line, sizeof line, status)) {
    if (std::strncmp(line, field, length) == 0 && line[length] == ':')
      kib = std::strtoull(line + length + 1, nullptr, 10);
  }
  std::fclose(status);
  return kib;
}

bool resetPeak() {
  std::FILE* refs = std::fopen("/proc/self/clear_refs", "w");
  if (!refs) return false;
  const bool written = std::fputs("5", refs) >= 0;
  return std::fclose(refs) == 0 && written;
}

}  // namespace

namespace {

void appendBytes(void* context, void* data, int size) {
  auto& out = *static_cast<std::vector<std::byte>*>(context);
  out.insert(out.end(), static_cast<std::byte*>(data), static_cast<std::byte*>(data) + size);
}

// A 4096 x 4096 RGB photo: soft light and colour over the frame with a camera's grain on every
// pixel, so it compresses as badly as a real one (about half its raw size).
const std::vector<std::byte>& photo() {
  static const std::vector<std::byte> file = [] {
    constexpr int kSide = 4096;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSide) * kSide * 3);
    std::uint32_t grain = 12345;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const float fx = static_cast<float>(x) / kSide;
        const float fy = static_cast<float>(y) / kSide;
        const float light = 0.55f + 0.35f * std::sin(fx * 5.0f + fy * 3.0f);
        const float base[3] = {light * (0.9f - 0.4f * fy), light * (0.5f + 0.4f * fx), light * (0.3f + 0.6f * fy)};
        for (int c = 0; c < 3; ++c) {
          grain = grain * 1664525u + 1013904223u;
          const int noise = static_cast<int>(grain >> 29) - 4;
          const int value = static_cast<int>(base[c] * 255.0f) + noise;
          pixels[(static_cast<std::size_t>(y) * kSide + x) * 3 + c] =
              static_cast<std::uint8_t>(std::clamp(value, 0, 255));
        }
      }
    }
    std::vector<std::byte> out;
    // Each row with the filter that suits it best, as photo editors write them.
    stbi_write_force_png_filter = -1;
    stbi_write_png_to_func(&appendBytes, &out, kSide, kSide, 3, pixels.data(), kSide * 3);
    return out;
  }();
  return file;
}

// Under 200 ms, dithered, and at most 64 MiB of memory beyond the picture.
void ImportArtPhoto4096(benchmark::State& state) {
  const std::vector<std::byte>& file = photo();
  game::ArtImportOptions options;
  options.dither = game::kPhotoDither;
  std::size_t highest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::byte> picture = file;
    if (!resetPeak()) state.SkipWithError("cannot reset the peak resident memory");
    const std::size_t before = residentKiB("VmRSS");
    state.ResumeTiming();
    const game::ArtImportResult result = game::importArt(picture, options);
    state.PauseTiming();
    highest = std::max(highest, residentKiB("VmHWM") - before);
    if (!result.level) state.SkipWithError(result.fault.c_str());
    if (result.dither <= 0.0f) state.SkipWithError("the photo was not dithered");
    state.ResumeTiming();
  }
  state.counters["peak_MiB"] = static_cast<double>(highest) / 1024.0;
  state.counters["file_MiB"] = static_cast<double>(file.size()) / (1024.0 * 1024.0);
}
BENCHMARK(ImportArtPhoto4096)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
