// The language row of the settings card, `--lang`, the `lang` command of scripts and the system's
// language: each switch rewrites every text at once and is kept across a restart.

#include <gtest/gtest.h>

#include <string>

#include "app/scenario/ScreenElements.h"
#include "game/flow/GameManager.h"
#include "game/flow/SettingsCard.h"
#include "game/storage/PreferenceKeys.h"
#include "game/text/Strings.h"
#include "platform/core/SystemSettings.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "support/ScriptedGame.h"
#include "support/TemporaryFolder.h"

namespace {

using game::SettingsCard;

// The common prefix of the card's elements; the tests append "/Title", "/Language/Switch" and the
// like, so a renamed object in the scene breaks all of those paths at once.
constexpr const char* kCard = "Canvas/SettingsPanel/SettingsPopup";

// Looks through the elements now on screen and returns the text of the first with exactly this
// path. An absent path gives a marker instead of an empty string, so a failed comparison tells a
// hidden element from one that is shown without text.
std::string shownAt(engine::Engine& engine, const std::string& path) {
  for (const app::ScreenElement& e : app::screenElements(engine)) {
    if (e.path == path) return e.text;
  }
  return "(not shown)";
}

// The game starts in English, so the first click gives the second language and the ninth wraps
// round; that is why English stands last in the list of names.
TEST(SettingsCardLanguage, TheLanguageRowCyclesTheNineByTheirOwnNamesAndRewritesEveryTextAtOnce) {
  test::ScriptedGame game;
  ASSERT_EQ(game.run("frames 1\nclick Canvas/TopPanel/SettingsButton\nwait 0.6\n"), 0) << game.errors();
  const std::string button = std::string(kCard) + "/Language/Switch/Label";
  const std::string title = std::string(kCard) + "/Title";
  EXPECT_EQ(shownAt(game.engine(), button), "English");
  EXPECT_EQ(shownAt(game.engine(), title), "Settings");
  const char* names[] = {"Français", "Deutsch",  "Español", "Italiano", "Português (Brasil)",
                         "日本語",   "简体中文", "한국어",  "English"};
  for (const char* name : names) {
    ASSERT_EQ(game.run(std::string("click ") + kCard + "/Language/Switch\nframes 1\n"), 0) << game.errors();
    EXPECT_EQ(shownAt(game.engine(), button), name);
    if (std::string(name) == "Deutsch") {
      EXPECT_EQ(shownAt(game.engine(), title), "Einstellungen");
      EXPECT_EQ(shownAt(game.engine(), std::string(kCard) + "/Sound/Switch/Label"), "An");
      // Texts of screens not shown are rewritten too, and the top bar's level counts in German.
      EXPECT_EQ(game::GameManager::Inst->ExitQuestion->text(), "Spiel beenden?");
      EXPECT_EQ(shownAt(game.engine(), "Canvas/TopPanel/LevelName"), "Level 1");
      // German is third in the order en, fr, de, and 3 is what is stored: the number counts from
      // one.
      EXPECT_EQ(game.engine().services().get<engine::PreferenceStore>().getInt(game::keys::LANGUAGE), 3);
    }
    if (std::string(name) == "日本語") {
      EXPECT_EQ(shownAt(game.engine(), "Canvas/TopPanel/LevelName"), "レベル1");
    }
  }
  // Checked after the loop, when all nine languages have been applied, so a complaint logged for
  // any of them is found here.
  for (const auto& line : game.engine().log().lines()) {
    EXPECT_EQ(line.text.find("texts have no"), std::string::npos) << line.text;
  }
}

TEST(SettingsCardLanguage, LangInAScriptSwitchesAndDumpShowsTheLanguage) {
  test::ScriptedGame game;
  ASSERT_EQ(game.run("frames 1\nlang fr\nframes 1\ndump\nclick Canvas/TopPanel/SettingsButton\nwait 0.6\n"), 0)
      << game.errors();
  EXPECT_NE(game.output().find("\"language\": \"fr\""), std::string::npos) << game.output();
  EXPECT_EQ(SettingsCard::Inst->LanguageState->text(), "Français");
  // A refused command ends the script with status 2 rather than 0. The line in the message is
  // counted within this one-line script, not on from the script run before it.
  EXPECT_EQ(game.run("lang xx\n"), 2);
  EXPECT_NE(game.errors().find("test.script:1: lang: 'xx' is not one of en fr de es it pt-BR ja zh-Hans ko"),
            std::string::npos)
      << game.errors();
}

// Only the first game is given the option. The second has nothing but the shared folder to learn
// "ko" from, and the inner block ends the first game before the second opens that folder.
TEST(SettingsCardLanguage, TheChoiceIsKeptAcrossARestartAndOutranksTheSystem) {
  engine::test::TemporaryFolder folder;
  {
    app::AppOptions options;
    options.lang = "ko";
    test::ScriptedGame first(folder.path(), options);
    ASSERT_EQ(first.run("frames 1\n"), 0) << first.errors();
    EXPECT_EQ(first.engine().services().get<game::Strings>().language(), "ko");
  }
  test::ScriptedGame second(folder.path());
  // Read before any frame has run, so the stored language must already be in force once the game
  // is constructed.
  EXPECT_EQ(second.engine().services().get<game::Strings>().language(), "ko");
  ASSERT_EQ(second.run("frames 1\n"), 0) << second.errors();
  EXPECT_EQ(shownAt(second.engine(), "Canvas/TopPanel/LevelName"), "레벨 1");
}

TEST(SettingsCardLanguage, UntilOneIsChosenTheSystemsLanguageHoldsAndABadStoredOneIsSaidOnce) {
  engine::test::TemporaryFolder folder;
  {
    test::ScriptedGame first(folder.path());
    // Written behind the game's back, past the card and the `lang` command, since neither would
    // store a number without a language. The first game is already running, so the value matters
    // only to the second one's start.
    first.engine().services().get<engine::PreferenceStore>().setInt(game::keys::LANGUAGE, 42);
  }
  test::ScriptedGame second(folder.path());
  EXPECT_EQ(second.engine().services().get<game::Strings>().language(), "en");
  EXPECT_TRUE(second.engine().log().contains("Stored \"LANGUAGE\" 42 names no language; the system's is used"));
}

}  // namespace
