/*
 * Checks how script text becomes a list of numbered commands, and the wording of the error when it
 * does not. The parser gives either a script or one message with the file, the line and the fault,
 * and these tests compare that message in full. Most tests hand text straight to the parser. The
 * fixture at the end writes real files to a temporary folder, to cover opening a script, naming it
 * by its path and the size limit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/scenario/ScenarioScript.h"

namespace {

using namespace app::command;

// A one-line script and the command it must give. The comparison covers the kind of command as
// well as its values.
struct GoodLine {
  const char* text;
  app::Command expected;
};

TEST(ScenarioScript, ReadsEveryCommand) {
  // Paths and file names may hold spaces: those inside are kept, those around are dropped, as in
  // "Canvas/Level 1/Door". A call without a number holds nullopt, which differs from a call with
  // 0. Tabs separate words as spaces do, and a trailing # comment is cut off.
  const GoodLine cases[] = {
      {"frames 12", Frames{12}},
      {"frames 0", Frames{0}},
      {"wait 1.5", Wait{1.5}},
      {"wait 2", Wait{2.0}},
      {"stick 1 -0.5", Stick{{1.0f, -0.5f}}},
      {"stick +1 -1", Stick{{1.0f, -1.0f}}},
      {"release", Release{}},
      {"hold", Hold{}},
      {"unhold", Unhold{}},
      {"key Escape", PressKey{engine::Key::Escape}},
      {"key Space", PressKey{engine::Key::Space}},
      {"tap 270 480.5", Tap{{270.0f, 480.5f}}},
      {"click Canvas/TopPanel", Click{"Canvas/TopPanel"}},
      {"click  Canvas/Level 1/Door  ", Click{"Canvas/Level 1/Door"}},
      {"call GameManager.TapToStart", Call{"GameManager.TapToStart", std::nullopt}},
      {"call SoundManager.SetSound 0", Call{"SoundManager.SetSound", 0}},
      {"walkto LevelManager.MachineList[1]", WalkTo{"LevelManager.MachineList[1]"}},
      {"pause", Pause{}},
      {"resume", Resume{}},
      {"ad ready", Ad{AdFill::Ready}},
      {"ad none", Ad{AdFill::None}},
      {"ad fail 3", Ad{AdFill::Fail, 3}},
      {"ad reward", Ad{AdFill::Reward}},
      {"shot out/screen one.png", Shot{"out/screen one.png"}},
      {"drop my cat.png", Drop{"my cat.png"}},
      {"dump", Dump{}},
      {"quit", Quit{}},
      {"\tframes\t3  # three more", Frames{3}},
  };
  for (const GoodLine& c : cases) {
    SCOPED_TRACE(c.text);
    const app::ScriptParse parsed = app::parseScript("s.txt", c.text);
    ASSERT_TRUE(parsed.script) << parsed.error;
    // Checked with ASSERT because the next line reads the first entry.
    ASSERT_EQ(parsed.script->lines.size(), 1u);
    EXPECT_EQ(parsed.script->lines[0].command, c.expected);
  }
}

struct BadLine {
  const char* text;
  const char* message;  // what follows "s.txt:1: "
};

TEST(ScenarioScript, ABadLineShowsItsControlAndBinaryBytesEscaped) {
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  // 10 counts "jump", the zero, the escape byte, "[2J" and 0xFF, and leaves the newline out.
  const auto parsed = app::parseScript("s.txt", std::string_view("jump\0\x1B[2J\xFF\n", 10));
  EXPECT_EQ(parsed.error, "s.txt:1: unknown command 'jump\\x00\\x1B[2J\\xFF'");
}

TEST(ScenarioScript, ABadLineGivesFileLineAndTheFault) {
  // Command and key names must match in case. A wrong number of words mostly gives the usage line,
  // while a bad value is quoted back. The 20 nines are more than 64 bits can hold and must be
  // refused, not wrapped. Classes and operations of "call" are checked here already, before there
  // is a scene; a tap is refused for a negative pixel only, since the far edges depend on the
  // screen.
  const BadLine cases[] = {
      {"jump", "unknown command 'jump'"},
      {"Frames 3", "unknown command 'Frames'"},
      {"frames", "usage: frames N"},
      {"frames 1 2", "usage: frames N"},
      {"frames x", "frames: 'x' is not a number of frames"},
      {"frames -1", "frames: '-1' is not a number of frames"},
      {"frames 2.5", "frames: '2.5' is not a number of frames"},
      {"frames 99999999999999999999", "frames: '99999999999999999999' is not a number of frames"},
      {"wait -0.5", "wait: '-0.5' is not a number of seconds"},
      {"wait inf", "wait: 'inf' is not a number of seconds"},
      {"wait 1s", "wait: '1s' is not a number of seconds"},
      {"stick 1.5 0", "stick: '1.5' is not a number from -1 to 1"},
      {"stick 0 -1.01", "stick: '-1.01' is not a number from -1 to 1"},
      {"stick nan 0", "stick: 'nan' is not a number from -1 to 1"},
      {"stick 1", "usage: stick X Y"},
      {"tap 10", "usage: tap X Y"},
      {"tap -1 5", "tap: '-1' is not a screen pixel"},
      {"release now", "release takes no argument"},
      {"dump 1", "dump takes no argument"},
      {"key Enter", "key: 'Enter' is not a key (Escape or Space)"},
      {"key escape", "key: 'escape' is not a key (Escape or Space)"},
      {"click", "usage: click PATH"},
      {"walkto   ", "usage: walkto PATH"},
      {"call", "usage: call Class.Operation [INT]"},
      {"call GameManager", "call: 'GameManager' is not Class.Operation"},
      {"call Nobody.TapToStart", "call: unknown class 'Nobody'"},
      {"call GameManager.Fly", "call: GameManager has no operation 'Fly'"},
      {"call GameManager.TapToStart 1", "call: GameManager.TapToStart takes no argument"},
      {"call SoundManager.SetSound", "call: SoundManager.SetSound needs a whole number"},
      {"call SoundManager.SetSound one", "call: 'one' is not a whole number"},
      {"call SoundManager.SetSound 1 2", "usage: call Class.Operation [INT]"},
      {"ad", "usage: ad ready | ad none | ad fail CODE | ad reward"},
      {"ad fail", "usage: ad ready | ad none | ad fail CODE | ad reward"},
      {"ad ready 2", "usage: ad ready | ad none | ad fail CODE | ad reward"},
      {"ad fail x", "ad fail: 'x' is not a whole number"},
      {"ad sometimes", "usage: ad ready | ad none | ad fail CODE | ad reward"},
      {"shot", "usage: shot FILE"},
      {"drop", "usage: drop FILE"},
  };
  for (const BadLine& c : cases) {
    SCOPED_TRACE(c.text);
    const app::ScriptParse parsed = app::parseScript("s.txt", c.text);
    // A bad line leaves no script at all, so a caller cannot run half of one.
    EXPECT_FALSE(parsed.script);
    EXPECT_EQ(parsed.error, std::string("s.txt:1: ") + c.message);
  }
}

TEST(ScenarioScript, CommentsAndBlankLinesAreSkippedButCounted) {
  const app::ScriptParse parsed = app::parseScript("walk.txt",
                                                   "# a walk\n"
                                                   "\n"
                                                   "frames 2   # settle\r\n"
                                                   "   \t\n"
                                                   "#dump\n"
                                                   "dump");
  ASSERT_TRUE(parsed.script) << parsed.error;
  EXPECT_EQ(parsed.script->file, "walk.txt");
  const std::vector<app::ScriptLine> expected = {{3, Frames{2}}, {6, Dump{}}};
  EXPECT_EQ(parsed.script->lines, expected);
}

TEST(ScenarioScript, TheFirstBadLineStopsTheParse) {
  const app::ScriptParse parsed = app::parseScript("run.txt", "frames 1\n\nwait x\njump\n");
  EXPECT_FALSE(parsed.script);
  EXPECT_EQ(parsed.error, "run.txt:3: wait: 'x' is not a number of seconds");
}

TEST(ScenarioScript, ALineLongerThanTheLimitIsRefusedEvenInAComment) {
  // With "# " in front the line has 1024 + 2 = 1026 characters. The length is checked before the
  // comment is dropped, or this line would pass.
  const std::string line = "# " + std::string(app::kMaxScriptLineLength, 'x');
  const app::ScriptParse parsed = app::parseScript("long.txt", "frames 1\n" + line + "\n");
  EXPECT_FALSE(parsed.script);
  EXPECT_EQ(parsed.error, "long.txt:2: line longer than 1024 characters");
}

// Gives a test its own folder for script files and removes it with all its contents afterwards.
class ScenarioScriptFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name of the running test is part of the folder name, so tests of this fixture running
    // side by side do not delete each other's files.
    folder_ = std::filesystem::temp_directory_path() /
              ("beadshop-script-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string write(const std::string& name, const std::string& text) {
    const std::string path = (folder_ / name).string();
    // Binary mode keeps "\n" as one byte on Windows too, on which the size test relies. The
    // unnamed stream closes at the end of the statement, so the file is complete before it is
    // loaded.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::filesystem::path folder_;
};

TEST_F(ScenarioScriptFile, LoadsAScriptNamedByItsPath) {
  const std::string path = write("ok.txt", "frames 3\nquit\n");
  const app::ScriptParse parsed = app::loadScript(path);
  ASSERT_TRUE(parsed.script) << parsed.error;
  // The script carries the path as it was passed in, so the messages of a later run name the same
  // file.
  EXPECT_EQ(parsed.script->file, path);
  EXPECT_EQ(parsed.script->lines.size(), 2u);

  const app::ScriptParse bad = app::loadScript(write("bad.txt", "frames 3\nfly\n"));
  EXPECT_EQ(bad.error, (folder_ / "bad.txt").string() + ":2: unknown command 'fly'");
}

TEST_F(ScenarioScriptFile, RefusesAMissingFileAndOneLargerThanTheLimit) {
  // A file that cannot be opened has no line to blame, so the message goes from the path straight
  // to the fault. The same holds for a file that is too large.
  const std::string missing = (folder_ / "none.txt").string();
  EXPECT_EQ(app::loadScript(missing).error, missing + ": cannot open the script");

  // Grows by lines of 9 bytes until it is just over the limit: 116509 lines make 1048581 bytes, 5
  // more than 1 MiB.
  std::string big;
  while (big.size() <= app::kMaxScriptBytes) big += "frames 1\n";
  const std::string path = write("big.txt", big);
  const app::ScriptParse parsed = app::loadScript(path);
  EXPECT_FALSE(parsed.script);
  EXPECT_EQ(parsed.error, path + ": the script is larger than 1 MiB");

  // 1048576 % 9 is 4, so 1048572 bytes remain, which is 116508 lines. Cutting at the limit itself
  // would leave "fram" as a last line, and the load would fail for that instead.
  big.resize(app::kMaxScriptBytes - app::kMaxScriptBytes % 9);  // whole lines, just within the limit
  EXPECT_TRUE(app::loadScript(write("fits.txt", big)).script);
}

}  // namespace
