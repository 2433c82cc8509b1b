/*
 * Times a bot playing through the built-in levels in one headless session per iteration. Each
 * iteration opens its own session over an emptied data folder, so no save from an earlier run
 * shortens or changes the next.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "app/desktop/FileStores.h"
#include "app/scenario/Autoplay.h"
#include "app/session/GameSession.h"
#include "game/levelfiles/LevelLibrary.h"

namespace {

// The bot playing every built-in level from a fresh start, headless: wall time per run of them all.
void AutoplayEveryLevel(benchmark::State& state) {
  const auto levels = static_cast<int>(game::loadBuiltInLevels().levels.size());
  for (auto _ : state) {
    app::AppOptions options;
    options.headless = true;
    // Clearing the folder is left out of the time; opening and closing the session count.
    state.PauseTiming();
    const auto folder = std::filesystem::temp_directory_path() / "beadshop-autoplay-bench";
    std::filesystem::remove_all(folder);
    options.dataDir = folder.string();
    state.ResumeTiming();
    app::GameSession game(options, app::openFileStores);
    std::ostringstream out;
    std::ostringstream err;
    if (app::runAutoplay(game, levels, out, err) != 0) state.SkipWithError(err.str().c_str());
  }
}
BENCHMARK(AutoplayEveryLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
