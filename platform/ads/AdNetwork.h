#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/ads/AdEvents.h"
#include "platform/core/Math.h"

namespace engine {

// The ad formats a network serves. Interstitial, rewarded, rewarded interstitial and app-open ads
// are full-screen: loaded, asked about and shown. Banners and medium rectangles are views: created
// at a place on the screen, shown, hidden and destroyed.
enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner, MRec };
inline constexpr std::size_t kAdFormatCount = 6;

enum class AdViewPosition { TopCentre, Centre, BottomCentre };

// An advertising mediation network, addressed by ad unit identifier. Every handler runs on the main
// thread, never from another one. The default is NoFillAdNetwork, which never has an ad.
class AdNetwork {
 public:
  static std::unique_ptr<AdNetwork> createDefault();

  virtual ~AdNetwork() = default;

  // Start-up, in this order: the handler that runs once the network is ready, the app's key, and
  // the request to start.
  virtual void setInitializedHandler(std::function<void()> handler) = 0;
  virtual void setSdkKey(std::string_view sdkKey) = 0;
  virtual void initialize() = 0;

  // Adds handlers for the events of one format; each registration gets every later event of it, in
  // the order registered.
  virtual void addHandlers(AdFormat format, AdHandlers handlers) = 0;

  // Full-screen formats.
  virtual void load(AdFormat format, std::string_view adUnitId) = 0;
  virtual bool isReady(AdFormat format, std::string_view adUnitId) const = 0;
  virtual void show(AdFormat format, std::string_view adUnitId) = 0;

  // View formats. A view asked to show before it is created appears once it is.
  virtual void createView(AdFormat format, std::string_view adUnitId, AdViewPosition position) = 0;
  virtual void showView(AdFormat format, std::string_view adUnitId) = 0;
  virtual void hideView(AdFormat format, std::string_view adUnitId) = 0;
  virtual void destroyView(AdFormat format, std::string_view adUnitId) = 0;
  virtual void setViewBackground(AdFormat format, std::string_view adUnitId, Vec4 colour) = 0;
};

}  // namespace engine
