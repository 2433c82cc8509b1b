#pragma once

#include <functional>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdvertCard.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class Image;
class Scene;
class Text;

// A banner or medium rectangle of the local ad network: a panel at its place on the screen in its
// background colour (clear until one is set), reading "Advert" once an ad has loaded into it. A press
// on it is a click on the advert. It is kept across scene reloads; whoever built it destroys it.
class AdBannerView : public Component {
 public:
  static constexpr int kSortOrder = AdvertCard::kSortOrder - 1;
  // The banner's height in units of a canvas over the whole screen: what the game keeps clear.
  static constexpr float kBannerHeight = 170.0f;

  // A root object "AdBanner" or "AdMRec", hidden until shown.
  static AdBannerView& build(Scene& scene, AdFormat format, AdViewPosition position, std::function<void()> clicked);

  void setVisible(bool visible);
  void setBackground(Vec4 colour);
  void setLoaded(bool loaded);
  bool loaded() const { return loaded_; }
  AdFormat format() const { return format_; }

 private:
  Ref<Image> panel_;
  Ref<Text> label_;
  bool loaded_ = false;
  AdFormat format_ = AdFormat::Banner;
};

}  // namespace engine
