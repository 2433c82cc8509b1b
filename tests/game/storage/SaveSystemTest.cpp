/*
 * Checks saving and loading of game records through the real save calls, on a data file in a
 * temporary folder. The fixture gives a bare engine that folder as a service. A test then saves
 * records, or writes chosen bytes straight into the file, and judges the outcome by what GetData
 * returns, what the log holds and whether the file still exists. Damaged files are built by the
 * helpers at the top: some are valid files cut or altered, others are hand-made bodies under a
 * correct header, so that the reader gets as far as the body.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/storage/GameData.h"
#include "game/storage/GameDataFormat.h"
#include "game/storage/SaveSystem.h"
#include "platform/engine/Engine.h"
#include "platform/storage/AppDataFolder.h"
#include "support/OlderSaveFile.h"
#include "support/TemporaryFolder.h"

namespace {

namespace format = game::game_data_format;
using game::GameData;
using game::SaveSystem;

// Byte for byte, with the length passed along, so zero bytes inside an encoded file do not end the
// string early.
std::string asText(const std::vector<std::byte>& bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Four bytes, lowest first, whatever the machine's own order: word(0x80000000u) gives 00 00 00 80.
std::string word(std::uint32_t value) {
  std::string out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFFu);
  return out;
}

// A file with a well-formed header around `body`: right tag and checksum, version as given.
std::string fileWithBody(const std::string& body, std::uint32_t version = format::kVersionWithoutDesign) {
  // The checksum covers the body alone, so a test can give any version and still pass the checksum
  // check.
  const auto* start = reinterpret_cast<const std::byte*>(body.data());
  return std::string(format::kTag.data(), format::kTag.size()) + word(version) +
         word(format::checksum({start, body.size()})) + body;
}

// Painted tile indices for three colours, the middle one with none. It names no level, which is
// what sets it apart from the two records below.
const GameData kRecord{{{{2, 5, 9}}, {{}}, {{0, 1, 40}}}};
// The numbers after the level are tile counts, one for each colour. Index 40 is the last that a
// colour of 41 tiles allows, so this record sits right at the limit and must still load.
const GameData kRecordOfLevel3{kRecord.Colors, GameData::Design{3, {10, 4, 41}}};
const GameData kRecordOfLevel5{{{{7}}}, GameData::Design{5, {8}}};

using Records = std::optional<std::vector<GameData>>;

// Each test gets its own folder and engine, so neither files nor log lines carry over from one
// test to the next.
class SaveSystemTest : public ::testing::Test {
 protected:
  SaveSystemTest() {
    engine.services().provide(
        std::make_unique<engine::AppDataFolder>(engine::DataFolder::open(folder.path(), "beadshop", engine.log())));
  }

  std::filesystem::path file() const { return folder / "Data.dat"; }
  // An empty `part` is found in every line, so logged(level, "") asks whether anything at all was
  // logged at that level.
  bool logged(engine::LogLevel level, const std::string& part) {
    for (const engine::LogLine& line : engine.log().lines()) {
      if (line.level == level && line.text.find(part) != std::string::npos) return true;
    }
    return false;
  }

  // Declared before the engine, so it is destroyed after it: the engine's data folder service
  // never outlives the directory it was opened on.
  engine::test::TemporaryFolder folder;
  engine::Engine engine;
};

TEST_F(SaveSystemTest, EachLevelKeepsItsRecordWithEmptyColoursKeepingTheirPlace) {
  EXPECT_FALSE(SaveSystem::HasData(engine.services()));
  SaveSystem::SaveData(engine.services(), kRecordOfLevel3);
  EXPECT_TRUE(SaveSystem::HasData(engine.services()));
  EXPECT_TRUE(engine.log().contains(folder.path().string())) << "HasData names the data folder";
  EXPECT_EQ(SaveSystem::GetData(engine.services()), Records({kRecordOfLevel3}));

  SaveSystem::SaveData(engine.services(), kRecordOfLevel5);
  EXPECT_EQ(SaveSystem::GetData(engine.services()), Records({kRecordOfLevel3, kRecordOfLevel5}))
      << "another level's save keeps the first";
  // Same level and tile counts as the first record but other painted tiles, so only the level can
  // tell the save which record to replace. The replacement goes to the end of the list, behind
  // level 5.
  const GameData later{{{{1}}, {{}}, {{}}}, GameData::Design{3, {10, 4, 41}}};
  SaveSystem::SaveData(engine.services(), later);
  EXPECT_EQ(SaveSystem::GetData(engine.services()), Records({kRecordOfLevel5, later}))
      << "a later save replaces its level's";

  SaveSystem::DeleteData(engine.services(), 3);
  EXPECT_EQ(SaveSystem::GetData(engine.services()), Records({kRecordOfLevel5}));
  SaveSystem::DeleteData(engine.services(), 5);
  EXPECT_FALSE(std::filesystem::exists(file())) << "the file goes with its last record";
  SaveSystem::DeleteData(engine.services(), 5);  // no file: nothing happens
  EXPECT_FALSE(logged(engine::LogLevel::Error, ""));
}

// Each round overwrites the file with an older one, so the second record does not meet what the
// first round saved. The two differ in whether they name a level, and that decides if the next
// save keeps them.
TEST_F(SaveSystemTest, AnOlderFileOfOneRecordIsReadAndReplacedByTheNextSave) {
  for (const GameData& older : {kRecord, kRecordOfLevel3}) {
    SCOPED_TRACE(older.ToString());
    engine::test::writeText(file(), asText(test::olderSaveFile(older)));
    EXPECT_EQ(SaveSystem::GetData(engine.services()), Records({older}));
    SaveSystem::SaveData(engine.services(), kRecordOfLevel5);
    const Records now = SaveSystem::GetData(engine.services());
    EXPECT_EQ(now, older.savedFor ? Records({older, kRecordOfLevel5}) : Records({kRecordOfLevel5}))
        << "a record that names no level could be any level's, so a save replaces it";
  }
}

TEST_F(SaveSystemTest, AMissingFileIsLoggedAsAnErrorAndGivesNoRecord) {
  EXPECT_EQ(SaveSystem::GetData(engine.services()), std::nullopt);
  EXPECT_TRUE(logged(engine::LogLevel::Error, "File missing"));
}

// 0xCBF43926 is the well-known check value of CRC-32 for these nine digits. It pins the algorithm
// itself; files written and read with the same wrong checksum would still agree with each other.
TEST(SaveFileChecksum, IsTheCommonCrc32) {
  const std::string text = "123456789";
  EXPECT_EQ(format::checksum({reinterpret_cast<const std::byte*>(text.data()), text.size()}), 0xCBF43926u);
}

// Sizes run from 0 to one byte short of the whole, for both the current layout and the older ones.
// A cut that falls between two records must fail too, rather than give the records before it.
TEST_F(SaveSystemTest, EveryCutOfAValidFileIsNoRecord) {
  for (const std::string& whole :
       {asText(format::encode(std::vector{kRecordOfLevel3, kRecordOfLevel5})), asText(test::olderSaveFile(kRecord)),
        asText(test::olderSaveFile(kRecordOfLevel3))}) {
    for (std::size_t size = 0; size < whole.size(); ++size) {
      SCOPED_TRACE(size);
      engine::test::writeText(file(), whole.substr(0, size));
      EXPECT_EQ(SaveSystem::GetData(engine.services()), std::nullopt);
    }
  }
}

// `name` becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores. `fault` is only a part of the expected log line.
struct BadFile {
  const char* name;
  std::string bytes;
  const char* fault;
};

class BadSaveFile : public SaveSystemTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadSaveFile, IsNoRecordWithOneLineNamingTheFileAndTheFault) {
  engine::test::writeText(file(), GetParam().bytes);
  EXPECT_EQ(SaveSystem::GetData(engine.services()), std::nullopt);
  EXPECT_TRUE(logged(engine::LogLevel::Info, file().string())) << "the line names the file";
  EXPECT_TRUE(logged(engine::LogLevel::Info, GetParam().fault));
  EXPECT_FALSE(logged(engine::LogLevel::Error, "")) << "only \"File missing\" is an error";
  EXPECT_TRUE(std::filesystem::exists(file())) << "a damaged file is left for the next save to replace";
}

// Flips a single bit, so the byte is sure to differ from before, and a CRC catches any single-bit
// change.
std::string withByteChanged(std::string bytes, std::size_t at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x40);
  return bytes;
}

// These stand below the records they encode because globals of one source file are initialised
// from top to bottom.
const std::string kValid = asText(test::olderSaveFile(kRecord));
const std::string kValidOfLevels = asText(format::encode(std::vector{kRecordOfLevel3, kRecordOfLevel5}));

// Bodies are rows of words. The default version holds a colour count, then for each colour a tile
// count and its indices. Version 2 puts the level and colour count first, and gives each colour
// its total tiles before its painted count. Version 3 starts with a record count, followed by
// records laid out as in version 2. Byte 12 is the first of the stored checksum, after 8 bytes of
// tag and 4 of version. Index 2 of 2 tiles fails because only 0 and 1 exist.
INSTANTIATE_TEST_SUITE_P(
    SaveSystem, BadSaveFile,
    ::testing::Values(
        BadFile{"Empty", "", "shorter than the 16-byte header"},
        BadFile{"Garbage", std::string(64, '\x9c'), "no GameData tag"},
        BadFile{"AnotherRecordType", "GameDatZ" + kValid.substr(8), "no GameData tag"},
        BadFile{"LaterVersion", fileWithBody(kValid.substr(format::kHeaderBytes), 4), "format version 4"},
        BadFile{"BodyChanged", withByteChanged(kValid, kValid.size() - 3), "checksum mismatch"},
        BadFile{"ChecksumChanged", withByteChanged(kValid, 12), "checksum mismatch"},
        // 20 bytes claiming 2^31 colours: refused before anything is allocated for them.
        BadFile{"HugeColourCount", fileWithBody(word(0x80000000u)), "colour count runs past the end"},
        BadFile{"HugeTileCount", fileWithBody(word(1) + word(0x80000000u) + word(3)),
                "tile count of colour 0 runs past"},
        BadFile{"IndicesOutOfOrder", fileWithBody(word(1) + word(2) + word(5) + word(2)), "not ascending"},
        BadFile{"RepeatedIndex", fileWithBody(word(1) + word(2) + word(4) + word(4)), "not ascending"},
        BadFile{"NegativeIndex", fileWithBody(word(1) + word(1) + word(0xFFFFFFFFu)), "not ascending from 0"},
        BadFile{"StrayBytesAfterTheRecord", fileWithBody(word(1) + word(0) + "xy"), "2 stray bytes"},
        // Level 3, one colour of 2 tiles, painted: tile 2.
        BadFile{"IndexPastTheTilesSavedFor", fileWithBody(word(3) + word(1) + word(2) + word(1) + word(2), 2),
                "past its 2 tiles"},
        BadFile{"NegativeLevel", fileWithBody(word(0xFFFFFFFFu) + word(0), 2), "level -1"},
        BadFile{"HugeRecordCount", fileWithBody(word(0x80000000u), 3), "record count runs past the end"},
        // Two records of level 4, each of no colours.
        BadFile{"TwoRecordsOfOneLevel", fileWithBody(word(2) + word(4) + word(0) + word(4) + word(0), 3),
                "two records of level 4"},
        BadFile{"StrayBytesAfterTheRecords", fileWithBody(kValidOfLevels.substr(format::kHeaderBytes) + "xy", 3),
                "2 stray bytes"},
        BadFile{"Oversized", fileWithBody(std::string((1 << 20) + 1, '\0')), "over the limit"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// This engine is never given a data folder service. The exact count of four also shows that
// GetData does not add its "File missing" error here.
TEST(SaveSystemWithoutFolder, DoesNothingAndSaysSoInOneLine) {
  engine::Engine engine;
  EXPECT_FALSE(SaveSystem::HasData(engine.services()));
  SaveSystem::SaveData(engine.services(), kRecordOfLevel3);
  EXPECT_EQ(SaveSystem::GetData(engine.services()), std::nullopt);
  SaveSystem::DeleteData(engine.services(), 3);
  ASSERT_EQ(engine.log().lines().size(), 4u) << "one line for each of the four calls";
  EXPECT_EQ(engine.log().lines().front().text, "Data.dat: no data folder, nothing is saved or loaded");
}

// Colours past the second are left out: painted counts 3, 1 and 2 give "3  1". A lone colour has
// no separator after it.
TEST(GameDataText, ShowsThePaintedCountsOfTheFirstTwoColours) {
  EXPECT_EQ((GameData{{{{1, 2, 3}}, {{4}}, {{5, 6}}}}).ToString(), "3  1");
  EXPECT_EQ((GameData{{{{}}, {{0, 1}}}}).ToString(), "0  2");
  EXPECT_EQ((GameData{{{{8}}}}).ToString(), "1");
  EXPECT_EQ(GameData{}.ToString(), "");
}

}  // namespace
