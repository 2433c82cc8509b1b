#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/core/Liveness.h"

namespace engine {

// A reference to a scene object, transform or component that knows when its target is gone:
// a destroyed target reads as absent, so "holds no live instance" is a real test.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null reference reads naturally as nullptr
  Ref(T* target) : target_(target), token_(target ? target->lifeToken() : LifeToken{}) {}  // NOLINT
  Ref(T& target) : Ref(&target) {}                                                         // NOLINT

  template <typename U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : target_(other.raw()), token_(other.token()) {}  // NOLINT

  T* get() const { return Liveness::alive(token_) ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

  // The pointer as taken, alive or not; for identity only.
  T* raw() const { return target_; }
  LifeToken token() const { return token_; }

 private:
  T* target_ = nullptr;
  LifeToken token_{};
};

}  // namespace engine
