#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/session/LanguageFonts.h"
#include "app/session/UiFontSwitch.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontFiles.h"

namespace {

using app::FontChoice;
using app::UiFontSwitch;
using engine::Font;

constexpr float kPixels = 32.0f;

// Fetches that arrive only when the test says, as a page's do.
class HeldFontFiles : public engine::FontFiles {
 public:
  void fetch(const std::string& name, const Arrived& arrived) override { held_.emplace_back(name, arrived); }
  // Hands over every held fetch of `name`: the file at the same name, or nothing.
  void deliver(const std::string& name, bool found = true) {
    std::vector<std::pair<std::string, Arrived>> still;
    std::vector<Arrived> now;
    for (auto& [heldName, arrived] : held_) {
      if (heldName == name) {
        now.push_back(std::move(arrived));
      } else {
        still.emplace_back(heldName, std::move(arrived));
      }
    }
    held_ = std::move(still);
    for (Arrived& arrived : now) arrived(found ? std::optional<std::filesystem::path>(name) : std::nullopt);
  }
  std::size_t heldCount() const { return held_.size(); }

 private:
  std::vector<std::pair<std::string, Arrived>> held_;
};

const std::string kLatin = engine::kDefaultFontFile;
const std::string kCjk = app::kCjkFontFile;

// A few glyphs a language: Japanese and Korean in the CJK font before the Latin one.
FontChoice choose(std::string_view language) {
  if (language == "ja") return {{kCjk, kLatin}, {U'A', U'あ'}};
  if (language == "ko") return {{kCjk, kLatin}, {U'A', U'가'}};
  if (language == "broken") return {{"/no/such/font.ttf", kLatin}, {U'A'}};
  return {{kLatin}, {U'A', U'é'}};
}

class UiFontSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const std::string& file : {kLatin, kCjk}) {
      if (!std::filesystem::exists(file)) GTEST_SKIP() << file << " is not installed";
    }
    fonts_ = std::make_unique<UiFontSwitch>(&choose, files_, log_, kPixels);
    fonts_->onChange([this](const Font* font) { changes_.push_back(font); });
  }
  // The Latin font, as the window's disk gives it at once.
  void startLatin() {
    files_.deliver(kLatin);
    ASSERT_EQ(changes_.size(), 1u);
  }

  HeldFontFiles files_;
  engine::Log log_;
  std::unique_ptr<UiFontSwitch> fonts_;
  std::vector<const Font*> changes_;
};

TEST_F(UiFontSwitchTest, KeepsTheFontItHasUntilTheNewOnesFilesHaveAllArrived) {
  EXPECT_EQ(fonts_->font(), nullptr);
  startLatin();
  const Font* latin = fonts_->font();
  ASSERT_NE(latin, nullptr);
  EXPECT_NE(latin->glyph(U'é'), nullptr);

  fonts_->useLanguage("ja");
  files_.deliver(kCjk);
  EXPECT_EQ(fonts_->font(), latin);
  EXPECT_EQ(fonts_->font()->glyph(U'あ'), nullptr);
  files_.deliver(kLatin);
  ASSERT_EQ(changes_.size(), 2u);
  EXPECT_EQ(changes_.back(), fonts_->font());
  EXPECT_NE(fonts_->font()->glyph(U'あ'), nullptr);
  EXPECT_EQ(fonts_->font()->glyph(U'é'), nullptr);
  EXPECT_TRUE(log_.lines().empty());

  // The language already drawn asks for nothing.
  fonts_->useLanguage("ja");
  EXPECT_EQ(files_.heldCount(), 0u);
}

TEST_F(UiFontSwitchTest, ALaterSwitchSupersedesOneStillUnderWay) {
  startLatin();
  fonts_->useLanguage("ja");
  fonts_->useLanguage("ko");
  files_.deliver(kCjk);
  files_.deliver(kLatin);
  ASSERT_EQ(changes_.size(), 2u);
  EXPECT_NE(fonts_->font()->glyph(U'가'), nullptr);
  EXPECT_EQ(fonts_->font()->glyph(U'あ'), nullptr);

  // Back to the font drawn now while another is under way: that one never lands.
  const Font* korean = fonts_->font();
  fonts_->useLanguage("en");
  fonts_->useLanguage("ko");
  files_.deliver(kLatin);
  EXPECT_EQ(fonts_->font(), korean);
  EXPECT_EQ(changes_.size(), 2u);
}

TEST_F(UiFontSwitchTest, AFontThatCannotBeHadLeavesThePreviousOne) {
  startLatin();
  const Font* latin = fonts_->font();
  // A fetch that fails has said so itself: the switch adds nothing.
  fonts_->useLanguage("ja");
  files_.deliver(kCjk, false);
  files_.deliver(kLatin);
  EXPECT_EQ(fonts_->font(), latin);
  EXPECT_TRUE(log_.lines().empty());
  // A file that arrives but is not there: the font's one line, naming it.
  fonts_->useLanguage("broken");
  files_.deliver("/no/such/font.ttf");
  files_.deliver(kLatin);
  EXPECT_EQ(fonts_->font(), latin);
  EXPECT_EQ(changes_.size(), 1u);
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_EQ(log_.lines().front().text, "/no/such/font.ttf: font file missing");
}

TEST_F(UiFontSwitchTest, AFetchThatArrivesAfterTheSwitchHasGoneGoesNowhere) {
  startLatin();
  fonts_->useLanguage("ja");
  fonts_.reset();
  files_.deliver(kCjk);
  files_.deliver(kLatin);
  EXPECT_EQ(changes_.size(), 1u);
}

TEST(UiFontSwitch, FilesOnADiskGiveTheFirstFontAtOnce) {
  if (!std::filesystem::exists(kLatin)) GTEST_SKIP() << kLatin << " is not installed";
  engine::FontFiles disk;
  engine::Log log;
  const UiFontSwitch fonts(&choose, disk, log, kPixels);
  ASSERT_NE(fonts.font(), nullptr);
  EXPECT_NE(fonts.font()->glyph(U'é'), nullptr);
}

}  // namespace
