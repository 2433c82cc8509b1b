/*
 * Turns each load, show or view request straight into a failure callback through the handler
 * registry, so a handler that loads again on failure recurses.
 */
#include "platform/ads/NoFillAdNetwork.h"

namespace engine {

std::unique_ptr<AdNetwork> AdNetwork::createDefault() { return std::make_unique<NoFillAdNetwork>(); }

void NoFillAdNetwork::initialize() {
  if (initialized_) initialized_();
}

void NoFillAdNetwork::load(AdFormat format, std::string_view adUnitId) {
  ++loadRequests_[static_cast<std::size_t>(format)];
  handlers_.loadFailed(format, adUnitId, {AdErrorCode::NoFill});
}

void NoFillAdNetwork::show(AdFormat format, std::string_view adUnitId) {
  handlers_.displayFailed(format, {AdErrorCode::NotReady}, {std::string(adUnitId)});
}

// Leaves loadRequests_ alone: the count covers load() only.
void NoFillAdNetwork::createView(AdFormat format, std::string_view adUnitId, AdViewPosition) {
  handlers_.loadFailed(format, adUnitId, {AdErrorCode::NoFill});
}

}  // namespace engine
