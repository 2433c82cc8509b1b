/*
 * Plays an ad network inside the program: a load is answered after a delay, a full-screen ad is an
 * AdvertCard and a banner an AdBannerView. Units and views are list entries found by format and
 * identifier. Delays run on a host component made on demand, which also passes on application
 * pauses. A full-screen ad goes through load, answerLoad, show and closeAdvert, with the
 * registered handlers told of the outcomes, and one card at most is up at a time.
 */
#include "platform/ads/LocalAdNetwork.h"

#include <algorithm>

#include "platform/core/FrameClock.h"
#include "platform/core/Scene.h"

namespace engine {
namespace {

bool isRewarded(AdFormat format) { return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial; }

std::string_view titleOf(AdFormat format) { return isRewarded(format) ? "Rewarded video" : "Advert"; }

constexpr std::string_view kAnswerCall = "answer";
const AdReward kReward{"reward", 1};

// The entry of a unit in a list of units or views, or null.
template <typename List>
auto* findIn(List& list, AdFormat format, std::string_view adUnitId) {
  // Format and identifier must both match, so one identifier used with two formats has two
  // entries. The result points into the list itself and is not to be kept while entries are added
  // or removed.
  const auto at = std::find_if(list.begin(), list.end(),
                               [&](const auto& entry) { return entry.format == format && entry.id == adUnitId; });
  return at == list.end() ? nullptr : &*at;
}

}  // namespace

// The host component: it carries the delayed answers and tells the network of the pauses.
class LocalAdNetwork::Host : public Component {
 public:
  explicit Host(LocalAdNetwork& network) : network_(network) {}
  void onApplicationPause(bool paused) override { network_.applicationPaused(paused); }

 private:
  LocalAdNetwork& network_;
};

LocalAdNetwork::LocalAdNetwork(Scene& scene, LocalAdNetworkSettings settings, std::function<double()> now)
    : scene_(scene), settings_(settings), now_(std::move(now)) {}

// The network's objects go with it; their handles read as gone when the scene went first.
LocalAdNetwork::~LocalAdNetwork() {
  if (AdvertCard* card = card_.get()) scene_.destroy(card->object());
  for (const View& entry : views_) {
    if (AdBannerView* widget = entry.widget.get()) scene_.destroy(widget->object());
  }
  // Host refers to this network and its delayed calls capture `this`, so it must not outlive the
  // network.
  if (Component* host = host_.get()) scene_.destroy(host->object());
}

Component& LocalAdNetwork::host() {
  // Made on first need, and made again if the earlier object has gone.
  if (Component* host = host_.get()) return *host;
  SceneObject& object = scene_.create("LocalAdNetwork");
  object.keepAcrossReloads();
  Component& host = object.add<Host>(*this);
  host_ = host;
  return host;
}

// The clock given at construction comes first, then the host's; before there is a host the time
// reads 0.
double LocalAdNetwork::now() const {
  if (now_) return now_();
  const Component* carrier = host_.get();
  return carrier ? carrier->clock().time : 0.0;
}

void LocalAdNetwork::applicationPaused(bool paused) { (paused ? pausedAt_ : resumedAt_) = now(); }

// Asked as the application comes back, the away time runs to now: the host may hear the resume
// before or after the one asking.
bool LocalAdNetwork::appOpenCapped() const {
  const double at = now();
  // With a pacing of 30 seconds and an app-open ad shown at 100, the cap holds until 130.
  if (settings_.appOpenPacingSeconds > 0.0f && appOpenShownAt_ &&
      at - *appOpenShownAt_ < settings_.appOpenPacingSeconds) {
    return true;
  }
  if (settings_.appOpenAwaySeconds <= 0.0f) return false;
  // An application that has not paused yet has not been away, so with an away time set its start
  // is capped too.
  if (!pausedAt_) return true;
  // Paused at 50 and resumed at 58 is 8 seconds away, capped if 10 are required. A resume older
  // than the pause belongs to an earlier absence and is ignored.
  const double back = resumedAt_ && *resumedAt_ >= *pausedAt_ ? *resumedAt_ : at;
  return back - *pausedAt_ < settings_.appOpenAwaySeconds;
}

void LocalAdNetwork::initialize() {
  host().invoke(kAnswerCall, settings_.initializeSeconds, [this] {
    initializedDone_ = true;
    // A copy keeps the running function alive should the handler set another one meanwhile.
    const std::function<void()> handler = initialized_;
    if (handler) handler();
  });
}

// A load already under way keeps the answer it captured when it was requested.
void LocalAdNetwork::setFill(LocalAdFill fill, int failCode) {
  settings_.fill = fill;
  settings_.failCode = failCode;
}

AdError LocalAdNetwork::errorOf(Answer answer) {
  return {answer.fill == LocalAdFill::None ? AdErrorCode::NoFill : answer.failCode};
}

LocalAdNetwork::Unit& LocalAdNetwork::unit(AdFormat format, std::string_view adUnitId) {
  if (Unit* found = findIn(units_, format, adUnitId)) return *found;
  return units_.emplace_back(Unit{.format = format, .id = std::string(adUnitId)});
}

void LocalAdNetwork::load(AdFormat format, std::string_view adUnitId) {
  // Counted even when the unit is already loading; such a request joins the pending one and both
  // get a single answer.
  ++loadRequests_[static_cast<std::size_t>(format)];
  Unit& requested = unit(format, adUnitId);
  if (requested.loading) return;
  requested.loading = true;
  // The identifier is captured as a copy, since adUnitId is only a view and may be gone when the
  // answer comes.
  host().invoke(kAnswerCall, settings_.loadSeconds,
                [this, format, id = requested.id, answer = nextAnswer()] { answerLoad(format, id, answer); });
}

void LocalAdNetwork::answerLoad(AdFormat format, const std::string& adUnitId, Answer answer) {
  Unit& answered = unit(format, adUnitId);
  // The flags change before the handlers run, so a loadFailed handler can load again and a loaded
  // handler can show at once.
  answered.loading = false;
  if (answer.fill != LocalAdFill::Ready) {
    handlers_.loadFailed(format, adUnitId, errorOf(answer));
    return;
  }
  answered.ready = true;
  handlers_.loaded(format, infoOf(adUnitId));
}

bool LocalAdNetwork::isReady(AdFormat format, std::string_view adUnitId) const {
  const Unit* found = findIn(units_, format, adUnitId);
  // A capped app-open ad stays loaded and reads as ready again once the cap ends.
  return found && found->ready && !(format == AdFormat::AppOpen && appOpenCapped());
}

void LocalAdNetwork::show(AdFormat format, std::string_view adUnitId) {
  const AdInfo info = infoOf(std::string(adUnitId));
  // Both refusals leave the unit as it was, so an ad refused because another is up can still be
  // shown later.
  if (card_) {
    handlers_.displayFailed(format, {AdErrorCode::AlreadyShowing}, info);
    return;
  }
  if (!isReady(format, adUnitId)) {
    handlers_.displayFailed(format, {AdErrorCode::NotReady}, info);
    return;
  }
  Unit& shown = unit(format, adUnitId);
  // One load is good for one showing.
  shown.ready = false;
  if (format == AdFormat::AppOpen) appOpenShownAt_ = now();
  // The card's callbacks carry only `this` and look up the format and unit here, so it is filled
  // before the card is built.
  showing_ = Showing{format, shown.id};
  card_ = AdvertCard::build(scene_, titleOf(format), settings_.advertSeconds,
                            {.clicked = [this] { handlers_.clicked(showing_->format, infoOf(showing_->id)); },
                             .closed = [this] { closeAdvert(); },
                             .finished = [this] { advertFinished(); }});
  handlers_.displayed(format, info);
  handlers_.revenuePaid(format, info);
}

bool LocalAdNetwork::grantReward() {
  // The flag below is set before the handler runs, so one showing earns one reward even if the
  // handler calls back in.
  if (!showing_ || !isRewarded(showing_->format) || showing_->rewardGranted) return false;
  showing_->rewardGranted = true;
  handlers_.rewardReceived(showing_->format, kReward, infoOf(showing_->id));
  return true;
}

void LocalAdNetwork::advertFinished() {
  // The reward goes first because it needs showing_, which closeAdvert clears; handlers thus hear
  // rewardReceived before hidden. The close button goes straight to closeAdvert and grants
  // nothing.
  grantReward();
  closeAdvert();
}

void LocalAdNetwork::closeAdvert() {
  if (!showing_) return;
  // The copy outlives the reset. With showing_ and card_ both cleared before the handlers hear of
  // it, a hidden handler can show the next ad at once.
  const Showing closed = *showing_;
  showing_.reset();
  if (AdvertCard* card = card_.get()) scene_.destroy(card->object());
  card_ = nullptr;
  handlers_.hidden(closed.format, infoOf(closed.id));
}

LocalAdNetwork::View& LocalAdNetwork::viewEntry(AdFormat format, std::string_view adUnitId) {
  if (View* found = findIn(views_, format, adUnitId)) return *found;
  return views_.emplace_back(View{.format = format, .id = std::string(adUnitId)});
}

AdBannerView* LocalAdNetwork::view(AdFormat format, std::string_view adUnitId) const {
  const View* found = findIn(views_, format, adUnitId);
  return found ? found->widget.get() : nullptr;
}

void LocalAdNetwork::createView(AdFormat format, std::string_view adUnitId, AdViewPosition position) {
  View& entry = viewEntry(format, adUnitId);
  if (AdBannerView* old = entry.widget.get()) scene_.destroy(old->object());
  AdBannerView& widget = AdBannerView::build(scene_, format, position,
                                             [this, format, id = entry.id] { handlers_.clicked(format, infoOf(id)); });
  entry.widget = widget;
  entry.creation = ++viewCreations_;
  // The entry outlives its widget when a view is created again, so colour and visibility carry
  // over to the new one.
  if (entry.background) widget.setBackground(*entry.background);
  widget.setVisible(entry.shown);
  ++loadRequests_[static_cast<std::size_t>(format)];
  host().invoke(kAnswerCall, settings_.loadSeconds,
                [this, format, id = entry.id, creation = entry.creation, answer = nextAnswer()] {
                  answerViewLoad(format, id, creation, answer);
                });
}

void LocalAdNetwork::answerViewLoad(AdFormat format, const std::string& adUnitId, int creation, Answer answer) {
  const View* entry = findIn(views_, format, adUnitId);
  // Each creation has its own number: if view 1 is replaced by view 2 while loading, answer 1 no
  // longer matches and is dropped, leaving answer 2 to report.
  if (!entry || entry->creation != creation || !entry->widget) return;  // destroyed on the way
  if (answer.fill != LocalAdFill::Ready) {
    handlers_.loadFailed(format, adUnitId, errorOf(answer));
    return;
  }
  // The entry is not used after this line, since a handler may destroy the view.
  entry->widget->setLoaded(true);
  handlers_.loaded(format, infoOf(adUnitId));
  handlers_.revenuePaid(format, infoOf(adUnitId));
}

void LocalAdNetwork::showView(AdFormat format, std::string_view adUnitId) {
  View& entry = viewEntry(format, adUnitId);
  entry.shown = true;
  if (AdBannerView* widget = entry.widget.get()) widget->setVisible(true);
}

void LocalAdNetwork::hideView(AdFormat format, std::string_view adUnitId) {
  View& entry = viewEntry(format, adUnitId);
  entry.shown = false;
  if (AdBannerView* widget = entry.widget.get()) widget->setVisible(false);
}

void LocalAdNetwork::destroyView(AdFormat format, std::string_view adUnitId) {
  View* found = findIn(views_, format, adUnitId);
  if (!found) return;
  if (AdBannerView* widget = found->widget.get()) scene_.destroy(widget->object());
  // The stored colour and visibility go with the entry, so a view created afterwards starts from
  // the defaults.
  views_.erase(views_.begin() + (found - views_.data()));
}

void LocalAdNetwork::setViewBackground(AdFormat format, std::string_view adUnitId, Vec4 colour) {
  View& entry = viewEntry(format, adUnitId);
  // Kept even without a widget, for createView to apply.
  entry.background = colour;
  if (AdBannerView* widget = entry.widget.get()) widget->setBackground(colour);
}

}  // namespace engine
