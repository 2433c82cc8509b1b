#include <gtest/gtest.h>

#include <string>

#include "game/flow/GameManager.h"
#include "game/rooms/StoreManager.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/PreferenceStore.h"
#include "support/ScriptedGame.h"

namespace {

struct Progress {
  int currentLevel;
  int completeAllLevel;
  // Per slot: A the finished art, g the grey preview, d the dark placeholder.
  std::string pictures;
  // Per slot: P the play door, L the lock, - neither (the level being played has no door).
  std::string doors;
  std::string logged;  // empty: no grey line
};

// The gallery as the player finds it after a scene load with the stored progress.
class StoreLayout : public ::testing::TestWithParam<Progress> {
 protected:
  // The result refers into the reloaded scene and is good only until the next reload. The checks
  // are EXPECT because a fatal assertion needs a function that returns void.
  game::StoreManager& loadWith(const Progress& progress) {
    // The first scene lays its gallery out before the progress changes.
    EXPECT_EQ(game.run("frames 1\n"), 0) << game.errors();
    auto& prefs = game.engine().services().get<engine::PreferenceStore>();
    prefs.setInt(game::keys::CURRENTLEVEL, progress.currentLevel);
    prefs.setInt(game::keys::COMPLETEALLLEVEL, progress.completeAllLevel);
    // Drops what the first scene logged, so that only grey lines of the reloaded one are counted.
    game.engine().log().clear();
    game.engine().scene().requestReload();
    EXPECT_EQ(game.run("frames 2\n"), 0) << game.errors();
    const std::string gallery = "Level " + std::to_string(progress.currentLevel + 1) + "/Gallery";
    return *game.engine().scene().find(gallery)->get<game::StoreManager>();
  }

  test::ScriptedGame game;
};

char pictureOf(const game::StoreManager& store, std::size_t i) {
  const bool art = store.ArtList[i]->activeInHierarchy();
  const bool placeholder = store.ArtListBlack[i]->activeInHierarchy();
  // Both shown or both hidden fits no valid slot. '?' occurs in no expected string, so the
  // comparison fails and shows the position.
  if (art == placeholder) return '?';
  if (art) return 'A';
  // Grey needs the slot's grey sprite and the half-grey tint together; one without the other reads
  // as 'd'.
  const auto* renderer = store.ArtListBlack[i]->get<engine::SpriteRenderer>();
  return renderer->sprite == store.ArtListGrey[i] && renderer->color == engine::Vec4(0.5f, 0.5f, 0.5f, 1.0f) ? 'g'
                                                                                                             : 'd';
}

char doorOf(const game::StoreManager& store, std::size_t i) {
  const bool door = store.PlayButtonList[i]->activeInHierarchy();
  const bool lock = store.LockedList[i]->activeInHierarchy();
  if (door && lock) return '?';
  return door ? 'P' : lock ? 'L' : '-';
}

TEST_P(StoreLayout, ShowsArtPreviewPlaceholdersDoorsAndLocksFromTheStoredProgress) {
  const Progress& progress = GetParam();
  const game::StoreManager& store = loadWith(progress);
  // Fatal, because the loops below index the other lists up to this size.
  ASSERT_EQ(store.ArtList.size(), 29u) << "a slot for every level after the tutorial";
  EXPECT_EQ(store.roomList.size(), 10u) << "rooms of three slots";
  std::string pictures;
  std::string doors;
  for (std::size_t i = 0; i < store.ArtList.size(); ++i) {
    pictures += pictureOf(store, i);
    doors += doorOf(store, i);
  }
  EXPECT_EQ(pictures, progress.pictures);
  EXPECT_EQ(doors, progress.doors);
  for (const auto& room : store.roomList) EXPECT_TRUE(room->activeSelf());

  // Frames and placeholders carry the finished art, except the grey slot.
  const auto& arts = game::GameManager::Inst->CompletedArtList;
  for (std::size_t i = 0; i < store.ArtList.size(); ++i) {
    EXPECT_EQ(store.ArtList[i]->get<engine::SpriteRenderer>()->sprite, arts[i]) << "slot " << i;
    if (pictures[i] != 'g') {
      EXPECT_EQ(store.ArtListBlack[i]->get<engine::SpriteRenderer>()->sprite, arts[i]);
    }
  }

  const auto& lines = game.engine().log().lines();
  const auto grey = std::count_if(lines.begin(), lines.end(),
                                  [](const engine::LogLine& line) { return line.text.starts_with("Grey ART : "); });
  EXPECT_EQ(grey, progress.logged.empty() ? 0 : 1);
  if (!progress.logged.empty()) {
    EXPECT_TRUE(game.engine().log().contains(progress.logged));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Progress, StoreLayout,
    ::testing::Values(
        Progress{0, 0, std::string(29, 'd'), "P" + std::string(28, 'L'), ""},
        Progress{1, 0, "g" + std::string(28, 'd'), "-" + std::string(28, 'L'), "Grey ART : Placeholder == Cherry grey"},
        Progress{3, 0, "AAg" + std::string(26, 'd'), "PP-" + std::string(26, 'L'),
                 "Grey ART : Placeholder == Toadstool grey"},
        Progress{29, 0, std::string(28, 'A') + "g", std::string(28, 'P') + "-", "Grey ART : Placeholder == Robot grey"},
        // Every level done: the stored level no longer matters; every art shows, none grey.
        Progress{4, 1, std::string(29, 'A'), "PPP-" + std::string(25, 'P'), ""}),
    [](const ::testing::TestParamInfo<Progress>& info) {
      return info.param.completeAllLevel ? std::string("AllDone") : "AtLevel" + std::to_string(info.param.currentLevel);
    });

}  // namespace
