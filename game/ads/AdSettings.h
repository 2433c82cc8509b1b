#pragma once

#include <memory>
#include <string_view>

namespace game {

// The ad SDK's key for this app and its ad units, fixed for a build; the values are in
// content/AdSettings.h, which the session provides as a service. A run given none has no ad
// units, so it shows no advert.
struct AdSettings {
  static std::unique_ptr<AdSettings> createDefault() { return std::make_unique<AdSettings>(); }

  std::string_view SdkKey;                        // 86 letters, digits and underscores
  std::string_view InterstitialAdUnitId;          // a unit is 16 lower-case hexadecimal digits, placeholders aside
  std::string_view RewardedAdUnitId;              // the rewarded video
  std::string_view RewardedInterstitialAdUnitId;  // a placeholder: never set up
  std::string_view BannerAdUnitId;                // shown at the bottom from the first frame on
  std::string_view MRecAdUnitId;                  // a placeholder: never set up
  std::string_view AppOpenAdUnitId;               // shown when the application resumes
};

// 86 letters, digits and underscores.
constexpr bool isSdkKey(std::string_view key) {
  if (key.size() != 86) return false;
  for (const char c : key) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!allowed) return false;
  }
  return true;
}

// 16 lower-case hexadecimal digits.
constexpr bool isAdUnitId(std::string_view id) {
  if (id.size() != 16) return false;
  for (const char c : id) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace game
