#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdBannerView.h"
#include "platform/ads/AdHandlerRegistry.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdvertCard.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class Scene;

// How the local network answers loads: with an ad, with no fill, or with an error code.
enum class LocalAdFill { Ready, None, Fail };

struct LocalAdNetworkSettings {
  LocalAdFill fill = LocalAdFill::Ready;
  int failCode = AdErrorCode::Unspecified;  // the code of Fail
  float initializeSeconds = 0.5f;           // from the start request to the initialised handler
  float loadSeconds = 1.0f;                 // from a load request (or a view's creation) to its answer
  float advertSeconds = 5.0f;               // the countdown of a full-screen advert
  double revenuePerAd = 0.001;
  // The publisher's caps on the app-open format, as mediation networks offer them: its ad is
  // ready only once the application has been away (paused) at least `appOpenAwaySeconds`, and at
  // most once every `appOpenPacingSeconds`. 0: no cap.
  float appOpenAwaySeconds = 0.0f;
  float appOpenPacingSeconds = 0.0f;
};

// An ad network that runs on this machine, on the engine's clock and UI. Answers come after a
// short delay, as from a server: the start request after `initializeSeconds`, a load after
// `loadSeconds`, filled or not as the fill was when the load was asked for (no fill reports
// NoFill). A full-screen ad shows as an AdvertCard that closes when its countdown ends or its close
// button is pressed; a rewarded one (rewarded or rewarded interstitial) earns its reward when the
// countdown ends unless it was granted earlier. Views show as AdBannerView panels that load as a
// unit does. A shown ad is used up; a load asked for while one is on the way joins it. Handlers run
// in the delayed-call phase of the frame for answers, and within the step or button press that
// causes any other event. The app-open caps count seconds on `now`, the engine's clock unless the
// host gives a clock that runs on while the application is away.
class LocalAdNetwork : public AdNetwork {
 public:
  explicit LocalAdNetwork(Scene& scene, LocalAdNetworkSettings settings = {}, std::function<double()> now = {});
  ~LocalAdNetwork() override;
  LocalAdNetwork(const LocalAdNetwork&) = delete;
  LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

  void setInitializedHandler(std::function<void()> handler) override { initialized_ = std::move(handler); }
  void setSdkKey(std::string_view sdkKey) override { sdkKey_ = sdkKey; }
  void initialize() override;
  void addHandlers(AdFormat format, AdHandlers handlers) override { handlers_.add(format, std::move(handlers)); }

  void load(AdFormat format, std::string_view adUnitId) override;
  bool isReady(AdFormat format, std::string_view adUnitId) const override;
  void show(AdFormat format, std::string_view adUnitId) override;

  void createView(AdFormat format, std::string_view adUnitId, AdViewPosition position) override;
  void showView(AdFormat format, std::string_view adUnitId) override;
  void hideView(AdFormat format, std::string_view adUnitId) override;
  void destroyView(AdFormat format, std::string_view adUnitId) override;
  void setViewBackground(AdFormat format, std::string_view adUnitId, Vec4 colour) override;

  // How loads asked for from now on are answered.
  void setFill(LocalAdFill fill, int failCode = AdErrorCode::Unspecified);
  // Grants the reward of the rewarded ad on screen now; false when none is on screen or its reward
  // was already granted.
  bool grantReward();

  bool initialized() const { return initializedDone_; }
  const std::string& sdkKey() const { return sdkKey_; }
  // Loads asked for, views created included.
  int loadRequests(AdFormat format) const { return loadRequests_[static_cast<std::size_t>(format)]; }
  // The full-screen ad on screen, if any.
  AdvertCard* advert() const { return card_.get(); }
  // The view of a unit, once created.
  AdBannerView* view(AdFormat format, std::string_view adUnitId) const;

 private:
  struct Answer {
    LocalAdFill fill;
    int failCode;
  };
  struct Unit {
    AdFormat format;
    std::string id;
    bool loading = false;
    bool ready = false;
  };
  struct View {
    AdFormat format;
    std::string id;
    bool shown = false;
    std::optional<Vec4> background{};
    Ref<AdBannerView> widget{};
    int creation = 0;  // which creation the widget is, so that a destroyed view's answer is not taken for it
  };
  struct Showing {
    AdFormat format;
    std::string id;
    bool rewardGranted = false;
  };

  class Host;
  // Carries the delayed answers and hears the application's pauses; kept across reloads so that
  // they survive level changes.
  Component& host();
  // Before the host exists (nothing was asked of the network yet) the engine's clock reads 0.
  double now() const;
  void applicationPaused(bool paused);
  // Whether the app-open caps hold an app-open ad back now.
  bool appOpenCapped() const;
  // The entry of a unit, added on first use.
  Unit& unit(AdFormat format, std::string_view adUnitId);
  View& viewEntry(AdFormat format, std::string_view adUnitId);
  Answer nextAnswer() const { return {settings_.fill, settings_.failCode}; }
  static AdError errorOf(Answer answer);
  void answerLoad(AdFormat format, const std::string& adUnitId, Answer answer);
  void answerViewLoad(AdFormat format, const std::string& adUnitId, int creation, Answer answer);
  void advertFinished();
  void closeAdvert();
  AdInfo infoOf(const std::string& adUnitId) const { return {adUnitId, settings_.revenuePerAd}; }

  Scene& scene_;
  LocalAdNetworkSettings settings_;
  AdHandlerRegistry handlers_;
  std::function<void()> initialized_;
  std::string sdkKey_;
  std::vector<Unit> units_;
  std::vector<View> views_;
  std::optional<Showing> showing_;
  Ref<AdvertCard> card_;
  Ref<Component> host_;
  std::function<double()> now_;
  std::optional<double> pausedAt_;   // when the application last went away
  std::optional<double> resumedAt_;  // when it last came back
  std::optional<double> appOpenShownAt_;
  std::array<int, kAdFormatCount> loadRequests_{};
  int viewCreations_ = 0;
  bool initializedDone_ = false;
};

}  // namespace engine
