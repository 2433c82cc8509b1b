/*
 * Checks JsonLinesAnalytics, which appends a JSON line to a file for each call it receives. If the
 * file cannot be written, it reports that to the Log once and carries on.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "platform/analytics/JsonLinesAnalytics.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

TEST(JsonLinesAnalyticsTest, EveryCallAppendsOneJsonLineToTheFile) {
  test::TemporaryFolder folder;
  const auto file = folder / "analytics.jsonl";
  // A line already in the file shows that the new ones are appended and do not replace it.
  test::writeText(file, "{\"event\": \"initialize\"}\n");
  Log log;
  JsonLinesAnalytics analytics(file, log, TrackingAuthorization::Denied);

  std::optional<TrackingAuthorization> answer;
  analytics.requestTrackingAuthorization([&](TrackingAuthorization given) { answer = given; });
  analytics.initialize();
  // The note holds a quote, a backslash, a line break and a control character. Left unescaped, the
  // line break would split one event over two lines.
  const std::array<AnalyticsParameter, 2> parameters{{{"level", "3"}, {"note", "say \"hi\"\\\n\x01"}}};
  analytics.logEvent("level_won", parameters);

  EXPECT_EQ(answer, TrackingAuthorization::Denied);
  EXPECT_EQ(
      test::readText(file),
      "{\"event\": \"initialize\"}\n"
      "{\"event\": \"tracking_authorization\", \"parameters\": {\"answer\": \"denied\"}}\n"
      "{\"event\": \"initialize\"}\n"
      "{\"event\": \"level_won\", \"parameters\": {\"level\": \"3\", \"note\": \"say \\\"hi\\\"\\\\\\n\\u0001\"}}\n");
  EXPECT_TRUE(log.lines().empty());
}

TEST(JsonLinesAnalyticsTest, AFileThatCannotBeWrittenIsNamedInOneLogLine) {
  test::TemporaryFolder folder;
  // The folder in between does not exist, so both calls below fail to write, yet a single log line
  // may result.
  const auto file = folder / "missing-folder" / "analytics.jsonl";
  Log log;
  JsonLinesAnalytics analytics(file, log);
  analytics.initialize();
  analytics.logEvent("again");

  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
  EXPECT_NE(log.lines()[0].text.find(file.string()), std::string::npos) << log.lines()[0].text;
}

}  // namespace
}  // namespace engine
