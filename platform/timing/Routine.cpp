#include "platform/timing/Routine.h"

#include <cstdio>
#include <exception>

namespace engine {

// Game logic never throws; an exception escaping a routine is a programming error and must be loud.
void Routine::promise_type::unhandled_exception() {
  std::fputs("fatal: an exception escaped a waiting routine\n", stderr);
  std::terminate();
}

}  // namespace engine
