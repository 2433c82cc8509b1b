#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace engine {

// One draw the null renderer would have made.
struct DrawRecord {
  enum class Kind { Mesh, Sprite };

  Kind kind = Kind::Mesh;
  std::string objectName;
  Vec3 position{0.0f};  // world position of the object
  // Mesh draws only.
  MeshKind meshKind = MeshKind::Box;
  int materialCount = 0;
  // The first material's colour and texture offset for a mesh (white and zero without one);
  // the tint for a sprite.
  Vec4 color{1.0f};
  Vec2 textureOffset{0.0f};
  // Sprite draws only.
  std::string spriteName;
};

// The headless backend: draws nothing and, when asked to, keeps what it would have drawn in the last
// frame so tests and scenarios can look. Recording walks the whole scene, so it is off by default. Records are reused
// from frame to frame, so a steady scene renders without allocating. Single renders fill the target with the camera's
// background colour, a valid image.
class NullRenderer : public Renderer {
 public:
  void render(Scene& scene) override;
  void renderCamera(Camera& camera, RenderTexture& target) override;

  void recordDraws(bool on) { recording_ = on; }
  std::uint64_t framesRendered() const { return framesRendered_; }
  std::uint64_t singleRenders() const { return singleRenders_; }
  // The draws of the last frame, in hierarchy order.
  std::span<const DrawRecord> lastFrameDraws() const { return {records_.data(), recordCount_}; }

 private:
  DrawRecord& nextRecord();

  DrawList drawList_;
  std::vector<DrawRecord> records_;  // never shrinks; the first recordCount_ are this frame's
  std::size_t recordCount_ = 0;
  std::uint64_t framesRendered_ = 0;
  std::uint64_t singleRenders_ = 0;
  bool recording_ = false;
};

}  // namespace engine
