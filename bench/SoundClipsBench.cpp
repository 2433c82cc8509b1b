#include <benchmark/benchmark.h>

#include "game/assets/SoundClips.h"

namespace {

// Every effect clip made at start-up: the part of launch time the sounds cost.
void SynthesiseAllClips(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(game::synthesisedClips());
}
BENCHMARK(SynthesiseAllClips)->Unit(benchmark::kMillisecond);

}  // namespace
