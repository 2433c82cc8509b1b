#pragma once

#include <string>

namespace engine {

// The error codes a network reports; any other number may come too.
namespace AdErrorCode {
inline constexpr int Unspecified = -1;
inline constexpr int NotReady = -2;        // shown before an ad was loaded
inline constexpr int AlreadyShowing = -3;  // shown while another full-screen ad is on screen
inline constexpr int NetworkError = -1000;
inline constexpr int NetworkTimeout = -1001;
inline constexpr int NoFill = 204;  // the network had no ad for the unit
}  // namespace AdErrorCode

struct AdError {
  int code = AdErrorCode::Unspecified;

  // The code's symbolic name, or its number when it has none: "NoFill", "-7".
  std::string codeName() const;
};

}  // namespace engine
