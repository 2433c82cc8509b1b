#pragma once

#include <memory>

#include "platform/backends/BackendGuard.h"
#include "platform/core/SystemSettings.h"

namespace engine {

// What the browser says the player chose: navigator.languages (or navigator.language), and the
// prefers-reduced-motion media query.
std::unique_ptr<SystemSettings> browserSystemSettings();

}  // namespace engine
