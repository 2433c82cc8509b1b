/*
 * Checks a video player's state without playing any footage: which address it prepared, when it
 * counts as playing, and which audio tracks it accepts. The engine's log shows whether a call was
 * refused.
 */
#include "platform/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace engine {
namespace {

TEST(VideoPlayerTest, PrepareTakesTheAddressAndPlaysOnlyWhenAsked) {
  Engine engine;
  auto& player = engine.scene().create("VideoPlayer").add<VideoPlayer>();
  player.url = "https://example.org/keychains.mp4";

  ASSERT_TRUE(player.prepare());
  // Preparing keeps its own copy of the address, so a later change to url does not reach what is
  // already prepared.
  player.url = "changed later";

  EXPECT_TRUE(player.isPrepared());
  EXPECT_EQ(player.preparedUrl(), "https://example.org/keychains.mp4");
  EXPECT_FALSE(player.isPlaying());

  player.playWhenPrepared = true;
  // The flag is read during prepare(), so it takes another call to start playing.
  player.prepare();
  EXPECT_TRUE(player.isPlaying());
  EXPECT_TRUE(engine.log().lines().empty());
}

TEST(VideoPlayerTest, WithoutAnAddressNothingIsPreparedOrPlayed) {
  Engine engine;
  auto& player = engine.scene().create("Gallery").add<VideoPlayer>();

  player.play();

  EXPECT_FALSE(player.isPrepared());
  EXPECT_FALSE(player.isPlaying());
  ASSERT_EQ(engine.log().lines().size(), 1u);
  EXPECT_EQ(engine.log().lines()[0].text, "VideoPlayer Gallery: no address to prepare");
}

TEST(VideoPlayerTest, AudioTracksOutsideTheRangeAreIgnored) {
  Engine engine;
  auto& player = engine.scene().create("VideoPlayer").add<VideoPlayer>();

  player.enableAudioTrack(0, true);
  // Valid tracks run from 0 to kMaxAudioTracks - 1, so this is the first one past the end.
  player.enableAudioTrack(VideoPlayer::kMaxAudioTracks, true);
  player.enableAudioTrack(-1, true);

  EXPECT_TRUE(player.audioTrackEnabled(0));
  EXPECT_FALSE(player.audioTrackEnabled(1));
  EXPECT_FALSE(player.audioTrackEnabled(VideoPlayer::kMaxAudioTracks));
  EXPECT_FALSE(player.audioTrackEnabled(-1));
}

}  // namespace
}  // namespace engine
