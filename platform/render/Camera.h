#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/RenderTexture.h"

namespace engine {

// A view of the scene from its object's transform, looking along +z with +y up. Angles in degrees,
// distances in world units. With no target it renders to the screen every frame; with a target it
// renders only when asked (renderOnce).
class Camera : public Component {
 public:
  static constexpr std::string_view kMainCameraTag = "MainCamera";

  // Vertical field of view, in degrees.
  float fieldOfView = 60.0f;
  // Width over height of the screen the view is designed for; 0 for none. On a narrower screen
  // the vertical field widens so that the view keeps the width it has at this shape, as a tall
  // phone should show what a shorter one does.
  float designAspect = 0.0f;
  // Units of a canvas over the whole screen kept clear along the bottom, such as an advert
  // banner's strip: the view draws above them, and the strip shows the background colour.
  float reservedBottom = 0.0f;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  // RGBA in [0, 1]; what the view is cleared to before drawing.
  Vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  // None: the screen.
  std::shared_ptr<RenderTexture> target;

  // The vertical field of view in degrees on a view of this width over height, for fieldOfView or
  // for another field of view at the design shape.
  float fieldOfViewAt(float aspect) const { return fieldOfViewAt(aspect, fieldOfView); }
  float fieldOfViewAt(float aspect, float designFieldOfView) const;
  // From world space to clip space on a view of this width over height.
  Mat4 viewProjection(float aspect) const;
  // The screen pixels kept below the view on a screen of this size.
  int reservedPixels(Vec2 screen) const;
  // Width over height of the view on a screen of this size, above its reserved strip.
  float viewAspect(Vec2 screen) const;

  // The main camera is the one whose object carries kMainCameraTag.
  bool isMain() const;
  // The first active, enabled main camera in hierarchy order; null when there is none.
  static Camera* findMain(const Scene& scene);

  // Renders this camera's view into its target now, through the engine's renderer. False, with a
  // log line, when the camera has no target.
  bool renderOnce();
};

}  // namespace engine
