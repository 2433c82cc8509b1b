#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/timing/CompletionSignal.h"
#include "platform/timing/Coroutine.h"

namespace engine {

enum class WaitKind { None, Seconds, Frame, PhysicsStep, Signal };

// A waiting routine: an operation written as a C++20 coroutine that returns Routine and uses
// `co_await waitSeconds(s)`, `co_await nextFrame()`, `co_await nextPhysicsStep()` or
// `co_await waitFor(signal)`. It does nothing until a component starts it; from then on the
// scheduler owns it.
class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    float seconds = 0.0f;
    std::shared_ptr<const CompletionSignal> signal;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    [[noreturn]] void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_{};
};

namespace detail {
struct WaitAwaiter {
  WaitKind kind;
  float seconds = 0.0f;
  std::shared_ptr<const CompletionSignal> signal;

  bool await_ready() const noexcept { return kind == WaitKind::Signal && (!signal || signal->done); }
  void await_suspend(Routine::Handle handle) noexcept {
    auto& promise = handle.promise();
    promise.wait = kind;
    promise.seconds = seconds;
    promise.signal = std::move(signal);
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the first frame at which `seconds` of frame time have passed since the wait began.
inline detail::WaitAwaiter waitSeconds(float seconds) { return {WaitKind::Seconds, seconds, nullptr}; }
// Resumes in the next frame.
inline detail::WaitAwaiter nextFrame() { return {WaitKind::Frame, 0.0f, nullptr}; }
// Resumes in the due phase of the first later frame by which a physics step has run since the
// wait began; frames too short for a step pass it by.
inline detail::WaitAwaiter nextPhysicsStep() { return {WaitKind::PhysicsStep, 0.0f, nullptr}; }
// Resumes in the first frame after the signal is set; goes straight on when it already is.
inline detail::WaitAwaiter waitFor(std::shared_ptr<const CompletionSignal> signal) {
  return {WaitKind::Signal, 0.0f, std::move(signal)};
}

// Names a started routine so that it can be stopped; an empty handle names none.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  std::uint64_t id_ = 0;
};

}  // namespace engine
