#pragma once

#include <memory>

namespace engine {

enum class OperatingSystem { Linux, Windows, MacOS, Android, IOS, Web };

// What the game may ask about the device it runs on. The default service describes the system the
// program was built for.
class DeviceInfo {
 public:
  static std::unique_ptr<DeviceInfo> createDefault() { return std::make_unique<DeviceInfo>(builtFor()); }
  static OperatingSystem builtFor();

  explicit DeviceInfo(OperatingSystem system) : system_(system) {}

  OperatingSystem operatingSystem() const { return system_; }

 private:
  OperatingSystem system_;
};

}  // namespace engine
