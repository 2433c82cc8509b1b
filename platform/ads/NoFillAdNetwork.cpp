#include "platform/ads/NoFillAdNetwork.h"

namespace engine {

std::unique_ptr<AdNetwork> AdNetwork::createDefault() { return std::make_unique<NoFillAdNetwork>(); }

void NoFillAdNetwork::initialize(std::string_view sdkKey, std::function<void()> onInitialized) {
  sdkKey_ = sdkKey;
  if (onInitialized) onInitialized();
}

void NoFillAdNetwork::load(AdFormat format) {
  ++loadRequests_[static_cast<std::size_t>(format)];
  if (listener_.loadFailed) listener_.loadFailed(format, kNoFill);
}

void NoFillAdNetwork::show(AdFormat format) {
  if (listener_.displayFailed) listener_.displayFailed(format, kNoFill);
}

}  // namespace engine
