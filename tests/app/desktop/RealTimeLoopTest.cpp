#include <gtest/gtest.h>

#include <cmath>

#include "app/desktop/FileStores.h"
#include "app/desktop/RealTimeLoop.h"
#include "app/session/GameSession.h"
#include "support/TemporaryFolder.h"

namespace {

// The game's own loop on a 144 Hz display with vertical sync: showing a frame waits for the next
// refresh, and a sleep takes whole milliseconds, at least a tenth of one.
TEST(RealTimeLoop, OnA144HzDisplayTheGameRunsAtItsTargetOfSixtyFramesASecond) {
  engine::test::TemporaryFolder folder;
  app::AppOptions options;
  options.headless = true;
  options.dataDir = folder.path().string();
  app::GameSession game(options, app::openFileStores);

  constexpr double kRefresh = 1.0 / 144.0;
  double now = 0.0;
  double gameSeconds = 0.0;
  const app::LoopClock display{
      [&now] { return now; }, [&now](double seconds) { now += std::max(std::floor(seconds * 1000.0) / 1000.0, 1e-4); }};
  app::playInRealTime(game.engine(), display, [&](float frameTime) {
    game.engine().runFrame(frameTime);
    gameSeconds += frameTime;
    now = (std::floor(now / kRefresh + 1e-6) + 1.0) * kRefresh;
    return now < 2.0;
  });

  EXPECT_EQ(game.engine().application().targetFrameRate(), 60);
  EXPECT_NEAR(static_cast<double>(game.engine().clock().frame), 120.0, 2.0);
  EXPECT_NEAR(gameSeconds, 2.0, 0.02) << "the game's clock keeps real time";
}

}  // namespace
