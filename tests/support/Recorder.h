#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/engine/Engine.h"

namespace test {

// Writes one line per lifecycle hook into a shared journal, tagged with the frame it ran in.
class Recorder : public engine::Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string tag) : journal_(&journal), tag_(std::move(tag)) {}

  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void onFirstFrame() override { note("first"); }
  void onFrame() override { note("frame"); }
  void onLateFrame() override { note("late"); }
  void onDestroy() override { note("destroy"); }
  void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }

  void note(const std::string& what) { journal_->push_back(tag_ + ":" + what + "@" + std::to_string(clock().frame)); }

 private:
  // Not owned: the journal must outlive the recorder, whose onDestroy still writes to it.
  std::vector<std::string>* journal_;
  std::string tag_;
};

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace test
