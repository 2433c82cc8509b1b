#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };
inline constexpr std::size_t kAdFormatCount = 4;

// What an ad network reports back, on the main thread. Any callback may be left empty. Error codes
// are the network's names for them ("NoFill", ...).
struct AdListener {
  std::function<void(AdFormat)> loaded;
  std::function<void(AdFormat, std::string_view errorCode)> loadFailed;
  std::function<void(AdFormat)> displayed;
  std::function<void(AdFormat, std::string_view errorCode)> displayFailed;
  std::function<void(AdFormat)> clicked;
  // The ad was closed.
  std::function<void(AdFormat)> hidden;
  std::function<void(AdFormat)> revenuePaid;
  // A rewarded ad was watched far enough to earn its reward.
  std::function<void()> rewardReceived;
};

// An advertising network: one ad of each format is loaded, asked about and shown. A banner is shown
// at the bottom centre of the screen until hidden. The default is NoFillAdNetwork, which never has
// an ad to show.
class AdNetwork {
 public:
  static std::unique_ptr<AdNetwork> createDefault();

  virtual ~AdNetwork() = default;

  // Starts the network with the app's key; `onInitialized` runs once it is ready for loads.
  virtual void initialize(std::string_view sdkKey, std::function<void()> onInitialized) = 0;
  virtual void setListener(AdListener listener) = 0;

  virtual void load(AdFormat format) = 0;
  virtual bool isReady(AdFormat format) const = 0;
  virtual void show(AdFormat format) = 0;
  virtual void hideBanner() = 0;
};

}  // namespace engine
