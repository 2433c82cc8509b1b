/*
 * Builds and updates the on-screen panel that stands for a banner or rectangle advert. `build`
 * makes a root object with its own canvas, a panel that doubles as the click button, and a label
 * filling the panel. The setters then change visibility, colour and text, reaching panel and label
 * through handles that may have become null.
 */
#include "platform/ads/AdBannerView.h"

#include "platform/ads/AdLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

// Sizes on the 1080-wide reference screen: a full-width strip, and a 6 : 5 rectangle.
constexpr Vec2 kBannerSize{1080.0f, AdBannerView::kBannerHeight};
constexpr Vec2 kMRecSize{900.0f, 750.0f};

// The anchor, which is also the pivot, so that the panel sits against the edge it names.
Vec2 anchorOf(AdViewPosition position) {
  switch (position) {
    case AdViewPosition::TopCentre:
      return {0.5f, 1.0f};
    case AdViewPosition::Centre:
      return {0.5f, 0.5f};
    case AdViewPosition::BottomCentre:
      break;
  }
  return {0.5f, 0.0f};
}

}  // namespace

AdBannerView& AdBannerView::build(Scene& scene, AdFormat format, AdViewPosition position,
                                  std::function<void()> clicked) {
  const bool banner = format == AdFormat::Banner;
  SceneObject& root = scene.create(banner ? "AdBanner" : "AdMRec");
  root.keepAcrossReloads();
  root.add<Canvas>(CanvasSpace::Screen).setSortOrder(kSortOrder);
  auto& view = root.add<AdBannerView>();
  view.format_ = format;

  // Low and high anchors are the same point, so the size passed is the panel's whole size.
  // TopCentre gives (0.5, 1): with the pivot there too, the banner hangs 170 units down from the
  // top edge.
  const Vec2 anchor = anchorOf(position);
  auto& panel = adlayout::add<Image>(root, "Panel", anchor, anchor, {0, 0}, banner ? kBannerSize : kMRecSize);
  panel.setPivot(anchor);
  panel.setColor(Vec4(0.0f));
  panel.object().add<Button>().setOnClick(std::move(clicked));
  view.panel_ = panel;
  view.label_ = adlayout::fill<Text>(panel.object(), "Label");
  // Hidden last, once everything is in place; the caller decides when to show it.
  root.setActive(false);
  return view;
}

void AdBannerView::setVisible(bool visible) { object().setActive(visible); }

void AdBannerView::setBackground(Vec4 colour) {
  if (Image* panel = panel_.get()) panel->setColor(colour);
}

void AdBannerView::setLoaded(bool loaded) {
  loaded_ = loaded;
  if (Text* label = label_.get()) label->setText(loaded ? "Advert" : "");
}

}  // namespace engine
