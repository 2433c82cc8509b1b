#include "game/builders/Notices.h"

#include "game/builders/Build.h"
#include "game/builders/ScreenWidgets.h"
#include "game/ui/NoticeLine.h"
#include "platform/ads/AdBannerView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

using namespace widgets;

namespace {

// Over the photo panel and every popup.
constexpr int kNoticeSortOrder = 20;

}  // namespace

void buildNoticeLine(engine::Scene& scene, const SceneAssets& assets) {
  engine::SceneObject& root = scene.create("NoticeCanvas");
  auto& canvas = root.add<engine::Canvas>(engine::CanvasSpace::Screen);
  canvas.keepToSafeArea(engine::AdBannerView::kBannerHeight);
  canvas.setSortOrder(kNoticeSortOrder);
  auto& notice = root.add<NoticeLine>();
  // Under the top bar, a dark band with light words, readable over any scene.
  auto& band = build::screenElement<engine::Image>(root, "Notice", kTop, {0, -250}, {1000, 110});
  band.setSprite(assets.sprite("fill"));
  band.setColor({0.1f, 0.1f, 0.15f, 0.92f});
  notice.band = band.object();
  notice.line = screenText(band.object(), "Text", kCentre, {0, 0}, {960, 100}, "", 42);
  band.object().setActive(false);
}

}  // namespace game
