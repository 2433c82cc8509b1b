#pragma once

#include <array>
#include <string>

#include "platform/ads/AdNetwork.h"

namespace engine {

// The default ad network: it initialises at once and has no ads. Every load fails with "NoFill" and
// every show with "NoFill" too, reported from within the call. It counts the loads asked for.
class NoFillAdNetwork : public AdNetwork {
 public:
  static constexpr std::string_view kNoFill = "NoFill";

  void initialize(std::string_view sdkKey, std::function<void()> onInitialized) override;
  void setListener(AdListener listener) override { listener_ = std::move(listener); }

  void load(AdFormat format) override;
  bool isReady(AdFormat) const override { return false; }
  void show(AdFormat format) override;
  void hideBanner() override {}

  const std::string& sdkKey() const { return sdkKey_; }
  int loadRequests(AdFormat format) const { return loadRequests_[static_cast<std::size_t>(format)]; }

 private:
  AdListener listener_;
  std::string sdkKey_;
  std::array<int, kAdFormatCount> loadRequests_{};
};

}  // namespace engine
