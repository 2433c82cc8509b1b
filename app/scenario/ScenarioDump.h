#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Engine;
}

namespace app {

// One line of JSON with what a scenario checks: time, frame, every stored preference, the player,
// the machines, the placed and needed counts, the active panels of the singletons and the debug
// log lines from `logCursor` on. Moves `logCursor` to the end of the log, so the next dump shows
// only newer lines.
std::string scenarioDump(engine::Engine& engine, std::uint64_t& logCursor);

}  // namespace app
