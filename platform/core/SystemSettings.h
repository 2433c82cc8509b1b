#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What the player chose for every program on the device: the languages they read, preferred first,
// as BCP 47 tags ("de-CH", "pt-BR", "zh-Hans"), and whether they asked for less motion. A host
// provides what its system says; the default service, which headless runs and tests get, reads
// English with full motion, so a run never hangs on the machine it happens to run on.
class SystemSettings {
 public:
  static std::unique_ptr<SystemSettings> createDefault() { return std::make_unique<SystemSettings>(); }

  SystemSettings() = default;
  SystemSettings(std::vector<std::string> languages, bool reducedMotion)
      : languages_(std::move(languages)), reducedMotion_(reducedMotion) {}

  const std::vector<std::string>& languages() const { return languages_; }
  bool reducedMotion() const { return reducedMotion_; }

 private:
  std::vector<std::string> languages_{"en"};
  bool reducedMotion_ = false;
};

}  // namespace engine
