#include "platform/core/StopSignals.h"

#include <signal.h>

#include <atomic>

namespace engine {
namespace {

std::atomic<int> caught{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler may only touch a lock-free atomic");

void record(int signal) { caught.store(signal); }

}  // namespace

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = record;
  sigemptyset(&action.sa_mask);
  // Restarted calls keep a write in progress from failing half-way because of the signal.
  action.sa_flags = SA_RESTART;
  constexpr int kStopSignals[] = {SIGTERM, SIGHUP, SIGINT};
  for (const int signal : kStopSignals) sigaction(signal, &action, nullptr);
}

int stopSignal() { return caught.load(); }

}  // namespace engine
