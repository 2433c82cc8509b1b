/*
 * Judges the windowed game by what it draws and by how the program behaves from outside. The
 * fixture tests run a WindowedGame in this process: a script brings it to some state, a picture is
 * taken, and pixels near an expected colour are counted in a box of the layout. The WindowProgram
 * tests start the built program through a shell instead and look at its exit code, its output and
 * the files it leaves. Expected art colours come from the level definitions, so a recoloured level
 * needs no change here.
 */
#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/Tunables.h"
#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/levelfiles/LevelLibrary.h"
#include "game/rooms/StartingRoomManager.h"
#include "platform/render/Animator.h"
#include "platform/render/Png.h"
#include "support/PictureCheck.h"
#include "support/ScriptSteps.h"
#include "support/TemporaryFolder.h"
#include "support/WindowedGame.h"

namespace {

using engine::Texture;
using test::PixelBox;

constexpr engine::Vec3 kNearWhite{0.97f, 0.97f, 0.97f};
const engine::Vec3 kInk{game::tunables::kPanelInk};

// Numbers count from 0, the tutorial, and `at` throws for one past the end.
game::LevelDefinition level(int number) {
  engine::Log log;
  return game::loadBuiltInLevels(log).at(static_cast<std::size_t>(number));
}

// A rect of the 1080 x 1920 reference layout, by its centre's offset from the screen centre, as
// pixels of `picture`.
PixelBox layoutBox(const Texture& picture, engine::Vec2 centreOffset, engine::Vec2 size) {
  // The scale comes from the width alone, so the picture must have the layout's 9:16 shape. Layout
  // y grows upwards and picture rows grow downwards, hence the minus for y. In a 540 x 960 picture
  // the scale is 0.5, so a 360 x 360 box at (0, 290) has its centre at (270, 335) and spans 180 to
  // 360 across and 245 to 425 down.
  const float scale = static_cast<float>(picture.width()) / 1080.0f;
  const float x = static_cast<float>(picture.width()) / 2.0f + centreOffset.x * scale;
  const float y = static_cast<float>(picture.height()) / 2.0f - centreOffset.y * scale;
  return {static_cast<int>(x - size.x * scale / 2), static_cast<int>(y - size.y * scale / 2),
          static_cast<int>(x + size.x * scale / 2), static_cast<int>(y + size.y * scale / 2)};
}

std::optional<Texture> readPicture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Stream buffer iterators take the bytes as they are, white space included. A file that cannot
  // be opened gives an empty buffer, which goes to the decoder like any other.
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  engine::Log log;
  return engine::decodePng(std::as_bytes(std::span(bytes)), file.string(), log);
}

int area(const PixelBox& box) { return (box.right - box.left) * (box.bottom - box.top); }

class WindowMode : public ::testing::Test {
 protected:
  // The game is built from the options here, before SetUp runs, so a fixture that wants another
  // level has to pass it through this constructor.
  explicit WindowMode(app::AppOptions options = {}) : game(std::move(options)) {}

  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so the tests below may take a ready window
    // for granted.
    if (!game.ready()) GTEST_SKIP() << "no OpenGL context through the offscreen driver: " << game.whyNot();
  }

  // A fatal assertion leaves just the function it stands in: when a script fails here the test is
  // marked as failed, but its body goes on after the call.
  void play(const std::string& script) { ASSERT_EQ(game.run(script), 0) << game.errors(); }
  game::MachineController& machine(int i) {
    return *game::LevelManager::Inst->MachineList[static_cast<std::size_t>(i)];
  }

  test::WindowedGame game;
};

class WindowModeOnSunny : public WindowMode {
 protected:
  WindowModeOnSunny() : WindowMode(onLevel(2)) {}

  // Static because it is called to make the base class's argument, before there is an object to
  // call it on.
  static app::AppOptions onLevel(int number) {
    app::AppOptions options;
    options.level = number;
    return options;
  }
};

TEST_F(WindowMode, TheCustomerAsksWithTheKeychainPictureInTheMessageBox) {
  play("wait 4\n");
  const Texture request = game.picture("request");
  EXPECT_EQ(request.width(), 540);
  EXPECT_EQ(request.height(), 960);
  // The request box is 860 x 700 at (0, 350) with the keychain's 360 x 360 picture 60 below its centre.
  const PixelBox keychain = layoutBox(request, {0, 290}, {360, 360});
  // The box is 180 x 180 pixels here, 32400 in all, so more than 3240 must show the red.
  EXPECT_GT(test::pixelsShowing(request, level(0).colours[0].rgb, keychain), area(keychain) / 10)
      << "the tutorial's red art in the request";
  EXPECT_GT(test::pixelsShowing(request, kNearWhite, layoutBox(request, {0, 350}, {860, 700})), area(keychain) / 2)
      << "the white request box";

  // The same view is taken again with the customer switched off; what differs is what the customer
  // covered. At 540 x 960 that must be more than 2592 pixels.
  game::StartingRoomManager::Inst->BuyerCharacter->object().setActive(false);
  const Texture withoutCustomer = game.picture("request-without-customer");
  EXPECT_GT(test::pixelsChanged(request, withoutCustomer), request.width() * request.height() / 200)
      << "the customer stands in view";
}

TEST_F(WindowModeOnSunny, ThePlayAreaShowsEveryMachineColour) {
  play(test::kAcceptTask);
  const Texture playArea = game.picture("play-area");
  // The loop holds a reference to a member of the returned temporary, which keeps the whole level
  // alive until the loop ends.
  for (const auto& colour : level(2).colours) {
    EXPECT_GT(test::pixelsShowing(playArea, colour.rgb), 400) << colour.name;
  }
}

TEST_F(WindowMode, PlacedBeadsShowOnTheArt) {
  play(test::kAcceptTask);
  const engine::Vec3 black = level(0).colours[1].rgb;
  // Black may be in view before any bead is placed, so the beads are measured as a gain over this
  // picture.
  const Texture before = game.picture("art-before-beads");
  play("walkto LevelManager.MachineList[1]\nwait 4.5\n");
  // Walks over one tile after another until the machine counts as full. The result of each walk is
  // not checked; the check of Isfull after the loop decides, and prints the errors.
  for (int j = 0; j < 22 && !machine(1).Isfull; ++j) {
    game.run(fmt::format("walkto DesignManager.colorTile[1].alphabetList[{}]\nframes 1\n", j));
  }
  play("wait 2\n");
  ASSERT_TRUE(machine(1).Isfull) << game.errors();
  const Texture after = game.picture("art-with-beads");
  // A gain of 600 pixels over 22 beads is about 27 for each.
  EXPECT_GT(test::pixelsShowing(after, black), test::pixelsShowing(before, black) + 600) << "22 black beads on the art";
}

TEST_F(WindowModeOnSunny, ClosingTheWindowMidLevelSavesThePaintedArtAsAPauseDoes) {
  play(test::kAcceptTask);
  play("walkto LevelManager.MachineList[0]\nwait 1.5\nwalkto DesignManager.colorTile[0].alphabetList[0]\nframes 1\n");
  ASSERT_GT(game::LevelManager::Inst->fillDiamondCounter[0], 0) << game.errors();
  // There is paint to lose but no save yet, so the file found later was written by the closing.
  ASSERT_FALSE(std::filesystem::exists(game.dataFolder() / "Data.dat"));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
  // an error.
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  // The event waits in SDL's queue until the game's frames take it out, so some must run before
  // the result is read.
  play("frames 5\n");
  EXPECT_TRUE(game.engine().application().quitRequested());
  EXPECT_TRUE(std::filesystem::exists(game.dataFolder() / "Data.dat")) << "closing the window lost the painted art";
}

TEST_F(WindowMode, TheUpgradePanelOpensOverThePlayArea) {
  play(test::kAcceptTask);
  // The popup's box is 430 x 430 pixels, 184900 in all. Near-white must fill less than a quarter
  // of it before and more than half after, so a pale room behind cannot pass for the panel.
  const Texture before = game.picture("before-upgrade-panel");
  play("call GameManager.OpenUpgradePanel\nwait 1\n");
  const Texture panel = game.picture("upgrade-panel");
  const PixelBox popup = layoutBox(panel, {0, 0}, {860, 860});
  EXPECT_GT(test::pixelsShowing(panel, kNearWhite, popup), area(popup) / 2) << "the popup";
  EXPECT_LT(test::pixelsShowing(before, kNearWhite, popup), area(popup) / 4);
  EXPECT_GT(test::pixelsShowing(panel, kInk, popup), 100) << "its titles, sizes and prices";
}

TEST_F(WindowMode, ThePosePhotoIsARealPictureOfTheCustomer) {
  play(test::kAcceptTask);
  // Sets the flags directly in place of painting, so that CheckWin meets a level with all its
  // machines full.
  for (const auto& each : game::LevelManager::Inst->MachineList) each->Isfull = true;
  play("call PlayerController.CheckWin\n");
  const auto& room = *game::StartingRoomManager::Inst;
  const auto& manager = *game::GameManager::Inst;
  // Looks every half second for at most 30 seconds. The press starts once the iron's hint is up
  // and lasts until the keychain panel shows; it is let go before the buttons are clicked. A wait
  // that runs out does not fail by itself, but the photo is checked for below.
  for (int i = 0; i < 60 && !room.IronHint->activeInHierarchy(); ++i) play("wait 0.5\n");
  play("hold\n");
  for (int i = 0; i < 60 && !manager.KeychainScrallviewpanel->activeInHierarchy(); ++i) play("wait 0.5\n");
  play("unhold\nclick GameManager.keychainButtonList[1]\nframes 15\nclick GameManager.SellButton\nwait 4\n");

  const std::filesystem::path photo = game.dataFolder() / "_880x1000_TempPhoto.png";
  ASSERT_TRUE(std::filesystem::exists(photo));
  const auto picture = readPicture(photo);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 880);
  EXPECT_EQ(picture->height(), 1000);
  EXPECT_GT(test::distinctColours(*picture), 200u) << "not a flat image";
  game.picture("photo-panel");
}

// The program itself, as a player or a script starts it.
struct ProgramRun {
  int exitCode = 0;
  std::string output;
};

ProgramRun runProgram(const std::string& environment, const std::string& arguments) {
  ProgramRun run;
  // `env` sets the variables for the child alone, and `2>&1` puts its error output into the same
  // pipe. The shell splits the arguments, so paths in them must be free of spaces and shell
  // characters.
  FILE* pipe = popen(("env " + environment + " " BEADSHOP_APP " " + arguments + " 2>&1").c_str(), "r");
  if (!pipe) return {-1, "popen failed"};
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  // pclose waits for the child and returns a wait status, not the exit code. A program that exits
  // with 2 gives 2; one ended by a signal gives -1.
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(WindowProgram, WithoutADisplayItSaysSoInOneLineAndHowToRunHeadless) {
  engine::test::TemporaryFolder folder;
  const ProgramRun run = runProgram("SDL_VIDEODRIVER=offscreen", "--data-dir " + folder.path().string());
  EXPECT_EQ(run.exitCode, 2);
  std::string lower = run.output;
  // Lower case makes the search blind to capitals. The unsigned char matters, as tolower is
  // undefined for negative values other than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  EXPECT_NE(lower.find("no display"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
}

// The bot in a window, for people to watch: it plays the tutorial through with every frame shown,
// at a small size and frame rate so that it runs quickly here.
TEST(WindowProgram, AutoplayPlaysALevelInTheWindow) {
  engine::test::TemporaryFolder folder;
  const std::filesystem::path shot = folder / "after.png";
  const ProgramRun run = runProgram(
      "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
      "--data-dir " + folder.path().string() + " --autoplay --screen 180x320 --fps 15 --screenshot " + shot.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("level 0: "), std::string::npos) << run.output;
  const auto picture = readPicture(shot);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 180);
  EXPECT_EQ(picture->height(), 320);
}

TEST(WindowProgram, ScreenshotAfterFramesWritesThePictureOfTheWindow) {
  engine::test::TemporaryFolder folder;
  const std::filesystem::path shot = folder / "shot.png";
  const ProgramRun run =
      runProgram("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                 "--data-dir " + folder.path().string() + " --frames 30 --screenshot " + shot.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto picture = readPicture(shot);
  ASSERT_TRUE(picture);
  // The size when no --screen is given.
  EXPECT_EQ(picture->width(), 540);
  EXPECT_EQ(picture->height(), 960);
  EXPECT_GT(test::distinctColours(*picture), 50u);
}

TEST(WindowProgram, AScreenshotAimedAtALinkOrAFifoIsRefusedAndLeavesItInPlace) {
  engine::test::TemporaryFolder folder;
  const std::filesystem::path elsewhere = folder / "elsewhere.txt";
  // Known text behind the link would show a write that went through it.
  engine::test::writeText(elsewhere, "kept");
  std::filesystem::create_symlink(elsewhere, folder / "link.png");
  // Opening a FIFO to write normally blocks until someone reads it, so a program that tried would
  // hang here.
  ASSERT_EQ(mkfifo((folder / "fifo.png").c_str(), 0600), 0);
  for (const auto& [name, kind] : {std::pair{"link.png", "a symbolic link"}, std::pair{"fifo.png", "a FIFO"}}) {
    SCOPED_TRACE(name);
    const ProgramRun run =
        runProgram("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                   "--data-dir " + folder.path().string() + " --frames 2 --screenshot " + (folder / name).string());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // The reason is told without --log.
    EXPECT_NE(run.output.find("shot: " + (folder / name).string() + ": not saved, it is " + kind +
                              " and only a regular file is replaced"),
              std::string::npos)
        << run.output;
  }
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.png"));
  EXPECT_EQ(engine::test::readText(elsewhere), "kept");
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "fifo.png"));
}

}  // namespace
