/*
 * Checks that one frame is enough for the loader to get a video player ready with its address and
 * sound, without starting playback.
 */
#include "game/ui/OnlineVideoLoader.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace {

TEST(OnlineVideoLoaderTest, PreparesThePlayerWithTheAddressAndSoundWithoutPlaying) {
  engine::Engine engine;
  engine::SceneObject& screen = engine.scene().create("VideoScreen");
  auto& player = screen.add<engine::VideoPlayer>();
  auto& sound = screen.add<engine::AudioSource>();
  auto& loader = screen.add<game::OnlineVideoLoader>();
  loader.videoPlayer = player;
  EXPECT_EQ(loader.videoUrl, "yourvideourl");
  loader.videoUrl = "https://example.org/keychain-shop.mp4";

  engine.runFrame(1.0f / 60);

  EXPECT_TRUE(player.isPrepared());
  EXPECT_EQ(player.preparedUrl(), "https://example.org/keychain-shop.mp4");
  // The test never hands the sound to the loader; the audio source on the same object must be
  // picked up.
  EXPECT_EQ(player.audioOutput.get(), &sound);
  EXPECT_TRUE(player.audioTrackEnabled(0));
  EXPECT_FALSE(player.isPlaying());
}

}  // namespace
