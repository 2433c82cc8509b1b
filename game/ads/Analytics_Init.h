#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace game {

// Starts the analytics service on the first frame, with the frame rate and screen settings of the
// game. On iOS the user is first asked whether the app may track them, and the service starts
// with whatever they answer.
class Analytics_Init : public engine::Component {
 public:
  static constexpr int kTargetFrameRate = 60;  // frames per second, set on the engine on the first frame

  void onFirstFrame() override;

  // The answers to the tracking request.
  void TrackingNotDetermined();
  void TrackingRestricted();
  void TrackingDenied();
  void TrackingAuthorized();

 private:
  void startAnalytics();
};

}  // namespace game
