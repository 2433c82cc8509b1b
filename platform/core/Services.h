#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Engine services by type: the one registry every floor asks. The engine lends it the subsystems
// it owns (clock, log, tweens, physics, ...), reached with lent<T>() by a floor that knows only
// their names. Other services (audio device, haptics, analytics, ...) name their headless backend
// with `static std::unique_ptr<T> createDefault()`; the first get<T>() of a service that nobody
// provided creates that one, so tests and headless runs need no set-up.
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
    put(key<T>(), Holder(service.release(), &destroy<T>));
    return provided;
  }

  // A service owned elsewhere, which outlives this registry.
  template <typename T>
  void lend(T& service) {
    put(key<T>(), Holder(&service, &keep));
  }
  // A lent service. T may be only declared here, so floors below its own can ask for it; the
  // engine lends every subsystem before anything can ask.
  template <typename T>
  T& lent() const {
    return *find<T>();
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
  static void keep(void* /*service*/) {}

  void put(const void* serviceKey, Holder service) {
    for (auto& entry : entries_) {
      if (entry.key == serviceKey) {
        entry.service = std::move(service);
        return;
      }
    }
    entries_.push_back({serviceKey, std::move(service)});
  }

  std::vector<Entry> entries_;
};

}  // namespace engine
