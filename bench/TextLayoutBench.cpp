#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/session/LanguageFonts.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"

namespace {

// One label laid out as every frame lays the UI's texts: a Latin sentence in the Latin font, and a
// Japanese one in a font holding Latin-1 and 2000 Han characters beside the kana, so each lookup
// searches a large glyph table.
void LayOut(benchmark::State& state, const char* text, bool cjk) {
  const std::filesystem::path latin = engine::kDefaultFontFile;
  const std::filesystem::path own = app::kCjkFontFile;
  if (!std::filesystem::exists(latin) || (cjk && !std::filesystem::exists(own))) {
    state.SkipWithError("the fonts are not installed");
    return;
  }
  std::vector<char32_t> codepoints(engine::Font::latin1().begin(), engine::Font::latin1().end());
  std::vector<std::filesystem::path> faces{latin};
  if (cjk) {
    faces.insert(faces.begin(), own);
    for (char32_t codepoint = U'ぁ'; codepoint <= U'ヿ'; ++codepoint) codepoints.push_back(codepoint);
    for (char32_t codepoint = U'一'; codepoint < U'一' + 2000; ++codepoint) codepoints.push_back(codepoint);
  }
  engine::Log log;
  const std::optional<engine::Font> font =
      cjk ? engine::Font::load(faces, 48.0f, codepoints, log) : engine::Font::load(latin, 48.0f, log);
  if (!font) {
    state.SkipWithError("the font did not bake");
    return;
  }
  const engine::RichText rich = engine::RichText::parse(text);
  engine::TextLayout layout;
  for (auto _ : state) {
    layout.layout(rich, *font, {600.0f, 300.0f}, 40.0f, engine::TextAlignment::Centre, engine::Vec4(1.0f));
    benchmark::DoNotOptimize(layout.quads().data());
  }
  state.counters["glyphs"] = static_cast<double>(font->codepoints().size());
}

void LatinLabel(benchmark::State& state) { LayOut(state, "Carry the beads to the design, then iron the art", false); }
void JapaneseLabel(benchmark::State& state) {
  LayOut(state, "ビーズをデザインまで運んで、アイロンをかけよう 一丁七万丈三上下", true);
}
BENCHMARK(LatinLabel);
BENCHMARK(JapaneseLabel);

}  // namespace
