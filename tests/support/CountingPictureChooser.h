#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/ui/PictureChooser.h"

namespace test {

// A host's picture chooser that counts how often it was opened; provided to an engine, it returns
// the counter.
struct CountingPictureChooser : engine::PictureChooser {
  int opened = 0;
  void choose() override { ++opened; }

  static CountingPictureChooser& provideTo(engine::Engine& engine) {
    auto chooser = std::make_unique<CountingPictureChooser>();
    CountingPictureChooser& kept = *chooser;
    engine.services().provide<engine::PictureChooser>(std::move(chooser));
    return kept;
  }
};

}  // namespace test
