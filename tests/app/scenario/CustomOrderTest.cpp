/*
 * Follows a player's own picture from the drop on the window to the bead pattern handed over after
 * the win, with the ways it can go wrong between. An order lives as a file in the data folder, so
 * a test often closes one ScriptedGame and opens another on the same folder to act as a restart. A
 * dropped picture does not disturb the level in play; it becomes the order at a later start or
 * scene reload, outside the tutorial. Objects reached through Inst belong to the running game and
 * are fetched anew after such a change.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <deque>
#include <functional>
#include <sstream>

#include <fmt/format.h>

#include "app/scenario/Autoplay.h"
#include "app/scenario/ScreenElements.h"
#include "game/art/ArtImport.h"
#include "game/art/BeadPattern.h"
#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/rooms/PatternPad.h"
#include "game/rooms/PictureOrderButton.h"
#include "game/rooms/StartingRoomManager.h"
#include "game/rooms/StoreManager.h"
#include "game/storage/CustomOrder.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/core/Scene.h"
#include "platform/render/Png.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileOffer.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/CountingPictureChooser.h"
#include "support/ScriptedGame.h"
#include "support/SmallDisk.h"

namespace {

using engine::test::TemporaryFolder;

// A player's photo of a sunflower: bigger than a phone's design, in more colours than it takes.
void writeSunflower(const std::filesystem::path& file) {
  engine::Texture image(96, 96);
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 96; ++x) {
      // Pixels run from 0 to 95, so 47.5 is the exact middle. The distance from it picks the brown
      // heart, the yellow petals, the green rim or the empty corner.
      const float d = std::hypot(static_cast<float>(x) - 47.5f, static_cast<float>(y) - 47.5f);
      // Seven shades in each of the three rings make 21 colours out of 3. Pixel (47, 47), for one,
      // lies in the heart with shade 5, so its green is 65.
      const auto shade = static_cast<std::uint8_t>(x % 7);
      image.setPixel(x, y,
                     d < 14.0f   ? engine::Rgba8{110, static_cast<std::uint8_t>(60 + shade), 20, 255}
                     : d < 34.0f ? engine::Rgba8{250, static_cast<std::uint8_t>(200 + shade), 40, 255}
                     : d < 46.0f ? engine::Rgba8{60, static_cast<std::uint8_t>(160 + shade), 70, 255}
                                 : engine::Rgba8{});
    }
  }
  engine::Log log;
  ASSERT_TRUE(engine::writeFileAtomically(file, engine::encodePng(image), log));
}

// A data folder, and a folder holding the player's sunflower photo; play at campaign level 3.
class CustomOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    writeSunflower(pictures / "sunflower.png");
    // Any level past the tutorial would do for an order to be played; 3 is also what the stored
    // level must still be after the win.
    options.level = 3;
  }

  TemporaryFolder data;
  TemporaryFolder pictures;
  app::AppOptions options;
};

// The script that takes the next customer's order and walks onto the gallery's pattern pad.
std::string walkOntoThePatternPad(const game::StoreManager& gallery) {
  std::string padPath;
  // Climbs from the pad to the root and puts each parent's name in front: a pad P in B in A gives
  // P, then B/P, then A/B/P.
  for (const engine::Transform* at = &gallery.CustomOrderPattern->transform(); at; at = at->parent()) {
    padPath = at->object().name() + (padPath.empty() ? "" : "/" + padPath);
  }
  return "wait 4\nclick StartingRoomManager.OkButtonAssignTask\nwait 1.5\nwalkto " + padPath + "\nwait 1\n";
}

int storedLevel(test::ScriptedGame& game) {
  return game.engine().services().get<engine::PreferenceStore>().getInt(game::keys::CURRENTLEVEL);
}

TEST_F(CustomOrder, ADroppedPictureIsTheNextOrderKeptUntilWonThenFramedWhileTheCampaignGoesOn) {
  engine::test::writeText(pictures / "note.png", "not a picture");
  {
    // This game ends with the block, so whatever the next one knows of the order it has read from
    // the data folder.
    test::ScriptedGame game(data.path(), options);
    ASSERT_EQ(game.run("frames 2\ndrop " + (pictures / "note.png").string() + "\nframes 1\n"), 0) << game.errors();
    EXPECT_TRUE(game.engine().log().contains((pictures / "note.png").string() + ": not a PNG picture"));
    EXPECT_FALSE(std::filesystem::exists(data / game::kCustomOrderFile)) << "a bad picture places no order";
    // The screen says why, in one line, for a few seconds.
    const auto notice = [&] {
      // The line is looked up by its path among the elements on screen. With no such element the
      // result is an empty string, which is how the test below tells that the notice has gone.
      for (const app::ScreenElement& e : app::screenElements(game.engine())) {
        if (e.path == "NoticeCanvas/Notice/Text") return e.text;
      }
      return std::string();
    };
    EXPECT_EQ(notice(), "That picture can't be used: not a PNG picture");
    ASSERT_EQ(game.run("wait 4.5\n"), 0) << game.errors();
    EXPECT_EQ(notice(), "") << "the line has gone";
    ASSERT_EQ(game.run("drop " + (pictures / "missing.png").string() + "\nframes 1\n"), 0) << game.errors();
    EXPECT_TRUE(
        game.engine().log().contains((pictures / "missing.png").string() + ": no such file, so no order was placed"));

    ASSERT_EQ(game.run("drop " + (pictures / "sunflower.png").string() + "\nframes 1\n"), 0) << game.errors();
    EXPECT_TRUE(game.engine().log().contains("Custom order placed: " + (pictures / "sunflower.png").string()));
    EXPECT_TRUE(std::filesystem::exists(data / game::kCustomOrderFile));
    EXPECT_FALSE(game::GameManager::Inst->PlayingCustomOrder()) << "the level in play goes on";
  }

  // Closed and opened again, the order is still the one the customer brings.
  test::ScriptedGame game(data.path(), options);
  ASSERT_EQ(game.run("frames 2\n"), 0) << game.errors();
  game::GameManager& manager = *game::GameManager::Inst;
  ASSERT_TRUE(manager.PlayingCustomOrder());
  EXPECT_EQ(manager.CurrentLevelText->text(), "Your picture");
  const game::LevelManager& level = *game::LevelManager::Inst;
  // Each machine holds one bead colour, so the count of machines shows how far the picture's many
  // shades were reduced.
  EXPECT_LE(level.MachineList.size(), static_cast<std::size_t>(game::kCustomOrderColours));
  EXPECT_GE(level.MachineList.size(), 2u);
  // The order has a level number of its own, and that number is also its index in the sprite list.
  const auto custom = static_cast<std::size_t>(manager.CustomOrderLevel);
  EXPECT_EQ(game::StartingRoomManager::Inst->RequredKeychainImage->sprite(), manager.LevelSpriteList[custom])
      << "the request card shows the player's picture";

  std::ostringstream out;
  std::ostringstream err;
  // The bot is asked for one level, and the order is the one in play. Winning it must leave the
  // stored campaign level alone and turn the order file into the won one.
  ASSERT_EQ(app::runAutoplay(game.app(), 1, out, err), 0) << err.str();
  EXPECT_EQ(storedLevel(game), 3) << "the campaign stays where it was";
  EXPECT_FALSE(std::filesystem::exists(data / game::kCustomOrderFile));
  EXPECT_TRUE(std::filesystem::exists(data / game::kWonCustomOrderFile));

  // The next customer brings campaign level 3 again; the won picture hangs in the gallery.
  ASSERT_EQ(game.run("frames 2\n"), 0) << game.errors();
  // `manager` and `level` were taken before the win, so the next customer's objects are reached
  // through Inst again.
  EXPECT_FALSE(game::GameManager::Inst->PlayingCustomOrder());
  // Object names count from 1 and level numbers from 0, so this is campaign level 3.
  EXPECT_EQ(game::LevelManager::Inst->object().name(), "Level 4");
  const auto* gallery = game::LevelManager::Inst->object().getInChildren<game::StoreManager>();
  ASSERT_NE(gallery, nullptr);
  ASSERT_TRUE(gallery->CustomOrderArt);
  EXPECT_TRUE(gallery->CustomOrderArt->activeInHierarchy());
  EXPECT_FALSE(gallery->CustomOrderPlaceholder->activeInHierarchy());
  EXPECT_EQ(gallery->ArtList.size(), 29u) << "the campaign's slots are as they were";
  // In the room nearest the play area, seen on entering the gallery, not at its far end.
  ASSERT_FALSE(gallery->roomList.empty());
  EXPECT_TRUE(gallery->CustomOrderArt->transform().isChildOf(gallery->roomList.front()->transform()));

  // In the lock's place the won picture has a pad that hands over its bead pattern.
  ASSERT_TRUE(gallery->CustomOrderPattern);
  EXPECT_TRUE(gallery->CustomOrderPattern->activeInHierarchy());
  EXPECT_FALSE(gallery->CustomOrderLock->activeInHierarchy());
  const std::filesystem::path pattern = data / "Your picture pattern.png";
  ASSERT_EQ(game.run(walkOntoThePatternPad(*gallery)), 0) << game.errors();
  ASSERT_TRUE(std::filesystem::exists(pattern));
  EXPECT_TRUE(game.engine().log().contains("Bead pattern handed over: " + pattern.string()));
  const auto* pad = gallery->CustomOrderPattern->get<game::PatternPad>();
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->label->text(), "Pattern saved");
  EXPECT_EQ(game::GameManager::Inst->hintTextView->text(), "Bead pattern saved to\n" + pattern.string())
      << "the bubble says where";
  EXPECT_EQ(game::GameManager::Inst->hintTextBg->transform().localScale(), engine::Vec3(1.0f));
  engine::Log log;
  // The saved page is read back and decoded, so a file that merely exists under the right name is
  // not enough.
  const auto bytes = engine::readWholeFile(pattern, game::kMaxPictureBytes, log);
  ASSERT_TRUE(bytes);
  const auto page = engine::decodePng(*bytes, pattern.string(), log);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->width(), game::kPatternPageWidth);
  EXPECT_EQ(page->height(), game::kPatternPageHeight);
}

// Places the sunflower order on `folder`, then lets the bot win it after `before` was done to the
// folder; the log of the run that won it.
std::deque<engine::LogLine> winTheOrder(const std::filesystem::path& folder, const std::filesystem::path& picture,
                                        const app::AppOptions& options, const std::function<void()>& before) {
  {
    test::ScriptedGame game(folder, options);
    // EXPECT and not ASSERT, here and below, because a fatal assertion needs a function that
    // returns nothing.
    EXPECT_EQ(game.run("frames 2\ndrop " + picture.string() + "\nframes 1\n"), 0) << game.errors();
  }
  // The first game is closed by now and the second not yet open, so the folder can be changed
  // between placing the order and winning it.
  before();
  test::ScriptedGame game(folder, options);
  EXPECT_EQ(game.run("frames 2\n"), 0) << game.errors();
  EXPECT_TRUE(game::GameManager::Inst->PlayingCustomOrder());
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(app::runAutoplay(game.app(), 1, out, err), 0) << err.str();
  // The lines are returned by value, because the game that holds the log ends with this function.
  return game.engine().log().lines();
}

bool offeredAgain(const std::filesystem::path& folder, const app::AppOptions& options) {
  test::ScriptedGame game(folder, options);
  // An order is taken up as a game starts, so a fresh start on the folder shows whether it is
  // still offered.
  EXPECT_EQ(game.run("frames 2\n"), 0) << game.errors();
  return game::GameManager::Inst->PlayingCustomOrder();
}

TEST_F(CustomOrder, AWonOrderIsNeverOfferedAgainWhenTheWinCannotBeWrittenAsAFile) {
  {
    SCOPED_TRACE("a FIFO where the won order goes");
    const std::filesystem::path wonPlace = data / game::kWonCustomOrderFile;
    // The FIFO is made after the order was placed and before it is won, so it stands in the way of
    // the won file alone.
    const auto lines = winTheOrder(data.path(), pictures / "sunflower.png", options,
                                   [&] { ASSERT_EQ(mkfifo(wonPlace.c_str(), 0600), 0); });
    int told = 0;
    for (const engine::LogLine& line : lines) {
      // Each comparison adds 1 or 0, so the sum counts the lines with exactly this text; the
      // message must come once, not at each try.
      told += line.text == (data / game::kCustomOrderFile).string() + ": the won order cannot be kept (" +
                               wonPlace.string() +
                               " is a FIFO and only a regular file is replaced); removed it so it is not played again";
    }
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(std::filesystem::is_fifo(wonPlace)) << "the FIFO was replaced";
    EXPECT_FALSE(offeredAgain(data.path(), options));
  }
  {
    SCOPED_TRACE("a full disk");
    // A disk of 512 KiB can be filled quickly. Where one cannot be had the test stops here, with
    // the FIFO case already checked.
    const test::SmallDisk disk(512 * 1024);
    if (!disk.unavailable().empty()) GTEST_SKIP() << disk.unavailable();
    // The disk is filled once the order is on it; filled earlier, it would have no room for the
    // order itself.
    winTheOrder(disk.path(), pictures / "sunflower.png", options, [&] { disk.fill(); });
    EXPECT_TRUE(std::filesystem::exists(disk / game::kWonCustomOrderFile)) << "the win needs no free space";
    EXPECT_FALSE(offeredAgain(disk.path(), options));
  }
}

TEST_F(CustomOrder, AnOrderThatCannotBeWonIsSetAsideWithOneLineAndTheCampaignPlaysOn) {
  // A designer's level with one machine moved out where the character cannot reach it.
  std::string level =
      engine::test::readText(std::filesystem::path(BEADSHOP_SOURCE_DIR) / "content/levels/level05.toml");
  const std::string_view firstMachine = "position = [-1.95, -1.20]";
  const std::size_t machine = level.find(firstMachine);
  // The text to replace must be in the level file as written above. If the designer moves that
  // machine, the test stops here and does not go on with a level that can be won.
  ASSERT_NE(machine, std::string::npos);
  level.replace(machine, firstMachine.size(), "position = [40.0, -1.20]");
  const std::filesystem::path order = data / game::kCustomOrderFile;
  engine::test::writeText(order, level);
  // The first start finds the order, sets it aside and says so. The second finds no order file and
  // must be silent, which shows that the message does not return at each start.
  for (const int start : {1, 2}) {
    SCOPED_TRACE(start);
    test::ScriptedGame game(data.path(), options);
    ASSERT_EQ(game.run("frames 2\n"), 0) << game.errors();
    EXPECT_FALSE(game::GameManager::Inst->PlayingCustomOrder());
    EXPECT_EQ(game::LevelManager::Inst->object().name(), "Level 4") << "the campaign plays on";
    int told = 0;
    for (const engine::LogLine& line : game.engine().log().lines()) {
      // Compared by its beginning, so the wording of the fault itself may change.
      told += line.text.starts_with(order.string() + ": cannot be played (1 fault, the first: " + order.string());
    }
    EXPECT_EQ(told, start == 1 ? 1 : 0) << "told once, at the start that set it aside";
  }
  EXPECT_FALSE(std::filesystem::exists(order));
  EXPECT_EQ(engine::test::readText(data / "CustomOrder.toml.damaged"), level) << "kept as it was";
}

TEST_F(CustomOrder, TheInterruptedLevelsSaveIsNotPaintedOntoTheOrder) {
  {
    test::ScriptedGame game(data.path(), options);
    // Works on campaign level 3, drops the picture, then pauses, which writes the save. The folder
    // then holds both a save for level 3 and an order that will be played first.
    ASSERT_EQ(game.run("wait 4\nclick StartingRoomManager.OkButtonAssignTask\nwait 1.5\n"
                       "walkto LevelManager.MachineList[0]\nwait 4\nwalkto LevelManager.Shape\n"
                       "drop " +
                       (pictures / "sunflower.png").string() + "\npause\nframes 1\n"),
              0)
        << game.errors();
    // Without a save on disk the checks below would pass for nothing.
    ASSERT_TRUE(std::filesystem::exists(data / "Data.dat"));
  }
  test::ScriptedGame game(data.path(), options);
  ASSERT_EQ(game.run("frames 2\n"), 0) << game.errors();
  const game::GameManager& manager = *game::GameManager::Inst;
  ASSERT_TRUE(manager.PlayingCustomOrder());
  EXPECT_TRUE(game.engine().log().contains(
      fmt::format("Data.dat: saved for level 3, this is level {}; not applied", manager.CustomOrderLevel)));
  // With the save refused, the order starts with no bead placed in any colour.
  for (const int placed : game::LevelManager::Inst->fillDiamondCounter) EXPECT_EQ(placed, 0);
}

// The page's way: the pattern goes to the browser's downloads, under its name.
class RecordingDownload : public engine::FileOffer {
 public:
  Kind kind() const override { return Kind::Download; }
  std::optional<std::string> offer(std::string_view name, std::span<const std::byte> bytes, engine::Log&) override {
    names.emplace_back(name);
    // A span does not own its bytes, so they are copied to be there after the call.
    last.assign(bytes.begin(), bytes.end());
    return std::string(name);
  }
  std::vector<std::string> names;
  std::vector<std::byte> last;
};

TEST_F(CustomOrder, WhereThePatternIsDownloadedThePadSaysUnderWhichName) {
  winTheOrder(data.path(), pictures / "sunflower.png", options, [] {});
  test::ScriptedGame game(data.path(), options);
  ASSERT_EQ(game.run("frames 2\n"), 0) << game.errors();
  // Put in place once the game is up and before the pad is walked onto, so the pattern is handed
  // to this recorder and not saved to the data folder.
  auto& download = game.engine().services().provide<engine::FileOffer>(std::make_unique<RecordingDownload>());
  const auto* gallery = game::LevelManager::Inst->object().getInChildren<game::StoreManager>();
  ASSERT_TRUE(gallery && gallery->CustomOrderPattern);
  ASSERT_EQ(game.run(walkOntoThePatternPad(*gallery)), 0) << game.errors();
  // The cast holds because the object provided above is a RecordingDownload.
  const auto& recorded = static_cast<RecordingDownload&>(download);
  EXPECT_EQ(recorded.names, std::vector<std::string>{"Your picture pattern.png"});
  EXPECT_EQ(game::GameManager::Inst->hintTextView->text(), "Bead pattern downloaded as\nYour picture pattern.png");
  EXPECT_FALSE(std::filesystem::exists(data / "Your picture pattern.png")) << "nothing written to the data folder";
  engine::Log log;
  // The recorded bytes must decode as the same kind of page that is saved to disk elsewhere.
  const auto page = engine::decodePng(recorded.last, "download", log);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->width(), game::kPatternPageWidth);
}

TEST_F(CustomOrder, AnOrderWaitsWhileTheTutorialIsPlayed) {
  // Started without the fixture's options on an empty folder, so play begins with the tutorial.
  test::ScriptedGame game(data.path());
  ASSERT_EQ(game.run("frames 2\ndrop " + (pictures / "sunflower.png").string() + "\nframes 1\n"), 0) << game.errors();
  // A reload builds the scene anew with the order already waiting, which is when it would be taken
  // up outside the tutorial.
  game.engine().scene().requestReload();
  ASSERT_EQ(game.run("frames 2\n"), 0) << game.errors();
  EXPECT_FALSE(game::GameManager::Inst->PlayingCustomOrder());
  EXPECT_EQ(game::LevelManager::Inst->object().name(), "Level 1");
  EXPECT_TRUE(std::filesystem::exists(data / game::kCustomOrderFile)) << "kept for the first order after it";
}

// The request card's "Your picture" button, as the screen shows it; none when it is not shown.
std::optional<app::ScreenElement> pictureButton(test::ScriptedGame& game) {
  for (const app::ScreenElement& e : app::screenElements(game.engine())) {
    if (e.path == "Canvas/MessageBox/YourPicture") return e;
  }
  return std::nullopt;
}

std::string tapOn(const app::ScreenElement& e) {
  // `z` and `w` of the rect are its width and height, so the tap lands in the middle: a rect of
  // 100, 200, 60, 40 is tapped at 130, 220. The two frames after it let the game act on the tap.
  return fmt::format("tap {} {}\nframes 2\n", e.rect.x + e.rect.z / 2, e.rect.y + e.rect.w / 2);
}

TEST_F(CustomOrder, TheRequestCardOffersTheHostsPictureChooserOnceTheTutorialIsDone) {
  struct Case {
    const char* name;
    int level;
    bool chooser;
    bool offered;
  };
  // The tutorial case has a chooser on purpose: what hides the button there is the level, not a
  // host without one.
  for (const Case c : {Case{"a host with a chooser", 3, true, true}, Case{"a host without one", 3, false, false},
                       Case{"the tutorial", 0, true, false}}) {
    SCOPED_TRACE(c.name);
    // A fresh data folder for each case.
    TemporaryFolder folder;
    app::AppOptions at;
    at.level = c.level;
    test::ScriptedGame game(folder.path(), at);
    // Provided before the first frame runs, so the request card finds it when it comes up.
    if (c.chooser) test::CountingPictureChooser::provideTo(game.engine());
    ASSERT_EQ(game.run("wait 4\n"), 0) << game.errors();
    EXPECT_EQ(pictureButton(game).has_value(), c.offered);
  }
}

TEST_F(CustomOrder, ThePictureButtonOpensTheChooserAndSaysWhenThePictureIsNext) {
  test::ScriptedGame game(data.path(), options);
  test::CountingPictureChooser& chooser = test::CountingPictureChooser::provideTo(game.engine());
  ASSERT_EQ(game.run("wait 4\n"), 0) << game.errors();
  // Taken once and used for both taps, so the second goes to the same place after the label has
  // changed.
  const std::optional<app::ScreenElement> button = pictureButton(game);
  ASSERT_TRUE(button);
  EXPECT_EQ(button->text, "Your picture");
  ASSERT_EQ(game.run(tapOn(*button)), 0) << game.errors();
  EXPECT_EQ(chooser.opened, 1);

  // The drop makes the picture the next order, and the same spot is then tapped again. The
  // chooser's count must stay at 1.
  ASSERT_EQ(game.run("drop " + (pictures / "sunflower.png").string() + "\nframes 1\n" + tapOn(*button)), 0)
      << game.errors();
  EXPECT_EQ(pictureButton(game)->text, "Yours is next!");
  EXPECT_EQ(chooser.opened, 1) << "once the picture is the next order the button is done";
  EXPECT_FALSE(game::GameManager::Inst->PlayingCustomOrder()) << "this customer's order stands";

  // While the player's own order is made the card offers no other.
  game.engine().scene().requestReload();
  // After the reload the waiting order is the one in play, and the wait gives its request card
  // time to come up, so the missing button is not just a card that is late.
  ASSERT_EQ(game.run("wait 4\n"), 0) << game.errors();
  ASSERT_TRUE(game::GameManager::Inst->PlayingCustomOrder());
  EXPECT_FALSE(pictureButton(game));
}

}  // namespace
