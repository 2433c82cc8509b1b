/*
 * Sets the frame rate, keeps the screen on and starts analytics: at once on systems other than
 * iOS, and on iOS when the tracking request is answered. All four answers lead to the same start,
 * so the answer affects when analytics begins, not whether it does.
 */
#include "game/ads/Analytics_Init.h"

#include "platform/analytics/Analytics.h"
#include "platform/core/Application.h"
#include "platform/core/DeviceInfo.h"

namespace game {

void Analytics_Init::onFirstFrame() {
  application().setTargetFrameRate(kTargetFrameRate);
  application().setScreenNeverSleeps(true);
  if (services().get<engine::DeviceInfo>().operatingSystem() != engine::OperatingSystem::IOS) {
    startAnalytics();
    return;
  }
  services().get<engine::Analytics>().requestTrackingAuthorization(
      [self = engine::Ref<Analytics_Init>(this)](engine::TrackingAuthorization answer) {
        // The answer can come after this component is gone; analytics is then not started from
        // here.
        Analytics_Init* live = self.get();
        if (!live) return;
        switch (answer) {
          case engine::TrackingAuthorization::NotDetermined:
            live->TrackingNotDetermined();
            return;
          case engine::TrackingAuthorization::Restricted:
            live->TrackingRestricted();
            return;
          case engine::TrackingAuthorization::Denied:
            live->TrackingDenied();
            return;
          case engine::TrackingAuthorization::Authorized:
            live->TrackingAuthorized();
            return;
        }
      });
}

void Analytics_Init::TrackingNotDetermined() { startAnalytics(); }
void Analytics_Init::TrackingRestricted() { startAnalytics(); }
void Analytics_Init::TrackingDenied() { startAnalytics(); }
void Analytics_Init::TrackingAuthorized() { startAnalytics(); }

// Takes no account of the tracking answer: initialize gets no argument that would tell it.
void Analytics_Init::startAnalytics() { services().get<engine::Analytics>().initialize(); }

}  // namespace game
