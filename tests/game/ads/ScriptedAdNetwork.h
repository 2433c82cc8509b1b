/*
 * Stands in for a real ad service in tests, turning what the game asks for into text lines stamped
 * with engine time. Requests flow in through the overridden methods and end up in `calls`, which a
 * test reads through `texts` and `timesOf`. Events flow the other way: the game registers its
 * handlers here, and the test fires them through `handlers` or `initialized`. The engine is held
 * by reference and must outlive this object.
 */
#pragma once

#include <fmt/format.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/AdHandlerRegistry.h"
#include "platform/ads/AdNetwork.h"
#include "platform/engine/Engine.h"

namespace test {

inline const char* nameOf(engine::AdFormat format) {
  // Indexed by the enum's value, so the order must match engine::AdFormat. There is no bounds
  // check: a seventh format needs a name here too.
  constexpr const char* kNames[] = {"Interstitial", "Rewarded", "RewardedInterstitial", "AppOpen", "Banner", "MRec"};
  return kNames[static_cast<int>(format)];
}

// An ad network that does nothing by itself: it records each call as a line, with the engine time
// it came at, and the test reports events through `handlers` and says which units are ready. With
// `failLoadsWith` set, every load fails with that code from within the call.
class ScriptedAdNetwork : public engine::AdNetwork {
 public:
  struct Call {
    double time;
    std::string text;
  };

  explicit ScriptedAdNetwork(const engine::Engine& engine) : engine_(engine) {}

  void setInitializedHandler(std::function<void()> handler) override {
    initialized = std::move(handler);
    record("initialized handler");
  }
  void setSdkKey(std::string_view sdkKey) override { record(fmt::format("key {}", sdkKey)); }
  void initialize() override { record("initialize"); }
  void addHandlers(engine::AdFormat format, engine::AdHandlers added) override {
    handlers.add(format, std::move(added));
    record(fmt::format("handlers {}", nameOf(format)));
  }

  void load(engine::AdFormat format, std::string_view unit) override {
    record(fmt::format("load {} {}", nameOf(format), unit));
    // The line is recorded first, so it stands ahead of calls a failure handler makes. A handler
    // that loads again at once comes back in here, and fails again while the code is set.
    if (failLoadsWith) handlers.loadFailed(format, unit, {*failLoadsWith});
  }
  // Readiness is kept per format; the unit is ignored, and asking leaves no line.
  bool isReady(engine::AdFormat format, std::string_view) const override { return ready.contains(format); }
  void show(engine::AdFormat format, std::string_view unit) override {
    record(fmt::format("show {} {}", nameOf(format), unit));
  }

  void createView(engine::AdFormat format, std::string_view unit, engine::AdViewPosition position) override {
    record(fmt::format("create {} {} at {}", nameOf(format), unit, static_cast<int>(position)));
  }
  void showView(engine::AdFormat format, std::string_view unit) override {
    record(fmt::format("show view {} {}", nameOf(format), unit));
  }
  void hideView(engine::AdFormat format, std::string_view unit) override {
    record(fmt::format("hide view {} {}", nameOf(format), unit));
  }
  void destroyView(engine::AdFormat format, std::string_view unit) override {
    record(fmt::format("destroy view {} {}", nameOf(format), unit));
  }
  void setViewBackground(engine::AdFormat format, std::string_view unit, engine::Vec4 c) override {
    record(fmt::format("background {} {} {} {} {} {}", nameOf(format), unit, c.x, c.y, c.z, c.w));
  }

  // The call lines from `from` on, and those that start with `prefix`.
  std::vector<std::string> texts(std::size_t from = 0) const {
    std::vector<std::string> out;
    for (std::size_t i = from; i < calls.size(); ++i) out.push_back(calls[i].text);
    return out;
  }
  // Matches plain text, so "load Rewarded" also finds "load RewardedInterstitial"; a trailing
  // space in the prefix keeps them apart.
  std::vector<double> timesOf(std::string_view prefix) const {
    std::vector<double> out;
    for (const Call& call : calls) {
      if (call.text.starts_with(prefix)) out.push_back(call.time);
    }
    return out;
  }

  engine::AdHandlerRegistry handlers;
  std::function<void()> initialized;
  std::set<engine::AdFormat> ready;
  std::optional<int> failLoadsWith;
  std::vector<Call> calls;

 private:
  void record(std::string text) { calls.push_back({engine_.clock().time, std::move(text)}); }

  const engine::Engine& engine_;
};

}  // namespace test
