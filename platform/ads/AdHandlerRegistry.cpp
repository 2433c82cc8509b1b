/*
 * Passes ad events on to the handlers registered for a format. Each public method names one member
 * of AdHandlers and wraps the call with its arguments; the shared template walks the format's
 * list, skips registrations that left that member empty and calls the rest in order.
 */
#include "platform/ads/AdHandlerRegistry.h"

namespace engine {

template <typename Member, typename Report>
void AdHandlerRegistry::each(AdFormat format, Member member, Report report) const {
  const std::vector<AdHandlers>& list = lists_[index(format)];
  // By index and with a copy of the handler: a handler may register more, growing the list.
  const std::size_t count = list.size();
  // The count is fixed before the first call: if the second of three handlers registers a fourth,
  // this event still stops after the third.
  for (std::size_t i = 0; i < count; ++i) {
    // Calling the list's own element would be unsound, since growth of the vector moves its
    // elements while the handler is still running.
    const auto handler = list[i].*member;
    if (handler) report(handler);
  }
}

void AdHandlerRegistry::loaded(AdFormat format, const AdInfo& info) const {
  each(format, &AdHandlers::loaded, [&](const auto& handler) { handler(info.adUnitId, info); });
}

// A failed load has no AdInfo, so the unit comes separately; the other events take it from `info`.
void AdHandlerRegistry::loadFailed(AdFormat format, std::string_view adUnitId, const AdError& error) const {
  each(format, &AdHandlers::loadFailed, [&](const auto& handler) { handler(adUnitId, error); });
}

void AdHandlerRegistry::displayFailed(AdFormat format, const AdError& error, const AdInfo& info) const {
  each(format, &AdHandlers::displayFailed, [&](const auto& handler) { handler(info.adUnitId, error, info); });
}

void AdHandlerRegistry::displayed(AdFormat format, const AdInfo& info) const {
  each(format, &AdHandlers::displayed, [&](const auto& handler) { handler(info.adUnitId, info); });
}

void AdHandlerRegistry::clicked(AdFormat format, const AdInfo& info) const {
  each(format, &AdHandlers::clicked, [&](const auto& handler) { handler(info.adUnitId, info); });
}

void AdHandlerRegistry::hidden(AdFormat format, const AdInfo& info) const {
  each(format, &AdHandlers::hidden, [&](const auto& handler) { handler(info.adUnitId, info); });
}

void AdHandlerRegistry::rewardReceived(AdFormat format, const AdReward& reward, const AdInfo& info) const {
  each(format, &AdHandlers::rewardReceived, [&](const auto& handler) { handler(info.adUnitId, reward, info); });
}

void AdHandlerRegistry::revenuePaid(AdFormat format, const AdInfo& info) const {
  each(format, &AdHandlers::revenuePaid, [&](const auto& handler) { handler(info.adUnitId, info); });
}

}  // namespace engine
