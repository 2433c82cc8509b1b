/*
 * Turns an error code into text by searching a small table, falling back to the decimal number so
 * that unlisted codes stay distinguishable: -1001 gives "NetworkTimeout", 500 gives "500".
 */
#include "platform/ads/AdError.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {

std::string AdError::codeName() const {
  static constexpr std::array<std::pair<int, std::string_view>, 6> kNames{{
      {AdErrorCode::Unspecified, "Unspecified"},
      {AdErrorCode::NotReady, "NotReady"},
      {AdErrorCode::AlreadyShowing, "AlreadyShowing"},
      {AdErrorCode::NetworkError, "NetworkError"},
      {AdErrorCode::NetworkTimeout, "NetworkTimeout"},
      {AdErrorCode::NoFill, "NoFill"},
  }};
  for (const auto& [number, name] : kNames) {
    if (number == code) return std::string(name);
  }
  return std::to_string(code);
}

}  // namespace engine
