#include <gtest/gtest.h>

#include "app/desktop/FileStores.h"
#include "app/session/GameSession.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/backends/sqlite/SqlitePreferenceStore.h"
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

}  // namespace
