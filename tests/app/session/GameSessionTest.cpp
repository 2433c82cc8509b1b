#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "app/desktop/FileStores.h"
#include "app/session/GameSession.h"
#include "game/audio/SoundManager.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/backends/sqlite/SqlitePreferenceStore.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/AppDataFolder.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "support/TemporaryFolder.h"

namespace {

class GameSessionTest : public ::testing::Test {
 protected:
  app::AppOptions options() const {
    app::AppOptions options;
    options.headless = true;
    options.dataDir = folder_.path().string();
    options.level = 4;
    return options;
  }

  engine::test::TemporaryFolder folder_;
};

TEST_F(GameSessionTest, TheDesktopStoresAreTheSqliteFileInTheDataFolder) {
  {
    app::GameSession session(options(), app::openFileStores);
    ASSERT_NE(session.engine().services().get<engine::AppDataFolder>().folder(), nullptr);
  }
  engine::Log log;
  const auto reopened = engine::SqlitePreferenceStore::open(folder_ / "prefs.sqlite3", log);
  EXPECT_EQ(reopened->getInt(game::keys::CURRENTLEVEL), 4);
}

TEST_F(GameSessionTest, StoresTheCallerProvidesTakeThePlaceOfTheDesktopFiles) {
  engine::PreferenceStore* provided = nullptr;
  const auto openStores = [&provided](engine::Engine& engine, const app::AppOptions&) {
    provided = &engine.services().provide<engine::PreferenceStore>(std::make_unique<engine::MemoryPreferenceStore>());
  };
  app::GameSession session(options(), openStores);

  ASSERT_NE(provided, nullptr);
  EXPECT_EQ(&session.engine().services().get<engine::PreferenceStore>(), provided);
  EXPECT_EQ(provided->getInt(game::keys::CURRENTLEVEL), 4);
  EXPECT_EQ(session.engine().services().get<engine::AppDataFolder>().folder(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "prefs.sqlite3"));
}

// A page draws its first frame before the sounds are made: the scene holds the music's and the
// effects' clips, silent until the host finishes the start-up.
TEST_F(GameSessionTest, SoundsPutOffAreMadeWhenTheHostFinishesTheStartUp) {
  // The samples of the music's loop and of the button's click.
  const auto samples = [](app::GameSession& session) {
    const engine::SceneObject* music = session.engine().scene().find("SoundManager/Music");
    const game::SoundManager* sounds = game::SoundManager::Inst.get();
    return std::pair(music ? music->get<engine::AudioSource>()->clip->samples.size() : std::size_t{0},
                     sounds && sounds->buttonClickSound ? sounds->buttonClickSound->samples.size() : std::size_t{0});
  };
  std::pair<std::size_t, std::size_t> whole;
  {
    // One session at a time: the sound manager keeps the first copy of itself.
    app::GameSession session(options(), app::openFileStores);
    whole = samples(session);
  }
  EXPECT_GT(whole.first, 0u) << "the music at once unless put off";
  EXPECT_GT(whole.second, 0u) << "the click at once unless put off";

  app::AppOptions later = options();
  later.soundsLater = true;
  app::GameSession session(later, app::openFileStores);
  session.engine().runFrame(session.frameTime());
  EXPECT_EQ(samples(session), std::pair(std::size_t{0}, std::size_t{0}));
  session.finishStartUp();
  EXPECT_EQ(samples(session), whole);
}

// A page builds the session while its saved files are read back: the scene, which reads them,
// waits for loadScene() and then is the scene a session built at once has.
TEST_F(GameSessionTest, ASceneHeldBackReadsTheSavedFilesWhenItLoads) {
  std::size_t whole = 0;
  {
    app::GameSession session(options(), app::openFileStores);
    whole = session.engine().scene().objectCount();
  }
  app::AppOptions later = options();
  later.sceneLater = true;
  app::GameSession session(later, app::openFileStores);
  EXPECT_EQ(session.engine().scene().objectCount(), 0u);

  // Arrived after the session was built: an order file that is no level, set aside when read.
  std::ofstream(folder_ / "CustomOrder.toml") << "not a level\n";
  session.loadScene();
  EXPECT_TRUE(std::filesystem::exists(folder_ / "CustomOrder.toml.damaged"));
  EXPECT_EQ(session.engine().scene().objectCount(), whole);
  session.loadScene();
  EXPECT_EQ(session.engine().scene().objectCount(), whole) << "loaded once";
}

}  // namespace
