#pragma once

#include <array>
#include <string>

#include "platform/ads/AdHandlerRegistry.h"
#include "platform/ads/AdNetwork.h"

namespace engine {

// The default ad network: it initialises at once and has no ads. Every load of a full-screen unit
// and every view created fails to load with NoFill, and every show fails to display with NotReady,
// reported from within the call. It counts the loads asked for.
class NoFillAdNetwork : public AdNetwork {
 public:
  void setInitializedHandler(std::function<void()> handler) override { initialized_ = std::move(handler); }
  void setSdkKey(std::string_view sdkKey) override { sdkKey_ = sdkKey; }
  void initialize() override;
  void addHandlers(AdFormat format, AdHandlers handlers) override { handlers_.add(format, std::move(handlers)); }

  void load(AdFormat format, std::string_view adUnitId) override;
  bool isReady(AdFormat, std::string_view) const override { return false; }
  void show(AdFormat format, std::string_view adUnitId) override;

  void createView(AdFormat format, std::string_view adUnitId, AdViewPosition position) override;
  void showView(AdFormat, std::string_view) override {}
  void hideView(AdFormat, std::string_view) override {}
  void destroyView(AdFormat, std::string_view) override {}
  void setViewBackground(AdFormat, std::string_view, Vec4) override {}

  const std::string& sdkKey() const { return sdkKey_; }
  int loadRequests(AdFormat format) const { return loadRequests_[static_cast<std::size_t>(format)]; }

 private:
  AdHandlerRegistry handlers_;
  std::function<void()> initialized_;
  std::string sdkKey_;
  std::array<int, kAdFormatCount> loadRequests_{};
};

}  // namespace engine
