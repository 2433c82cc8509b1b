#pragma once

#include <memory>
#include <vector>

namespace engine {

class VirtualCamera;

// The live virtual cameras of an engine, kept by the cameras themselves as they are enabled and
// disabled, so a brain finds them without walking the scene.
class VirtualCameraRegistry {
 public:
  static std::unique_ptr<VirtualCameraRegistry> createDefault() { return std::make_unique<VirtualCameraRegistry>(); }

  void add(VirtualCamera& camera);
  void remove(VirtualCamera& camera);
  // The highest priority, the earliest created among equals; null when none is live.
  VirtualCamera* best() const;

 private:
  std::vector<VirtualCamera*> live_;
};

}  // namespace engine
