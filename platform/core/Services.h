#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Engine services by type (audio device, haptics, analytics, ...). A service type T names its
// headless backend with `static std::unique_ptr<T> createDefault()`; the first lookup of a service
// that nobody provided creates that one, so tests and headless runs need no set-up.
class Services {
 public:
  Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  template <typename T>
  T& get() {
    if (T* found = find<T>()) return *found;
    return provide<T>(T::createDefault());
  }

  template <typename T>
  T* find() const {
    for (const auto& entry : entries_) {
      if (entry.key == key<T>()) return static_cast<T*>(entry.service.get());
    }
    return nullptr;
  }

  // Replaces any earlier provider of T.
  template <typename T>
  T& provide(std::unique_ptr<T> service) {
    T& provided = *service;
    for (auto& entry : entries_) {
      if (entry.key == key<T>()) {
        entry.service = Holder(service.release(), &destroy<T>);
        return provided;
      }
    }
    entries_.push_back({key<T>(), Holder(service.release(), &destroy<T>)});
    return provided;
  }

 private:
  using Holder = std::unique_ptr<void, void (*)(void*)>;
  struct Entry {
    const void* key;
    Holder service;
  };

  template <typename T>
  static const void* key() {
    static const char tag = 0;
    return &tag;
  }
  template <typename T>
  static void destroy(void* service) {
    delete static_cast<T*>(service);
  }

  std::vector<Entry> entries_;
};

}  // namespace engine
