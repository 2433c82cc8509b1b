/*
 * Writes fill amounts to an image from a table of cases and checks that each reads back within 0
 * to 1, infinities and not-a-number included.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

namespace engine {
namespace {

TEST(Image, FillAmountStaysWithinZeroAndOne) {
  struct Case {
    const char* name;
    float set;
    float read;
  };
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"below", -0.5f, 0.0f},
      {"zero", 0.0f, 0.0f},
      {"inside", 0.35f, 0.35f},
      {"one", 1.0f, 1.0f},
      {"above, as placed beads over needed beads can be", 21.0f / 20.0f, 1.0f},
      {"infinite, as a count over zero needed is", kInfinity, 1.0f},
      {"minus infinity", -kInfinity, 0.0f},
      {"not a number, as zero over zero is", std::numeric_limits<float>::quiet_NaN(), 0.0f},
  };
  Engine engine;
  Image& image = engine.scene().create("Fill").add<Image>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from 0.5, a value no case expects to read back, so a write that is ignored fails
    // instead of passing on the previous case's result.
    image.setFillAmount(0.5f);
    image.setFillAmount(c.set);
    EXPECT_EQ(image.fillAmount(), c.read);
  }
}

}  // namespace
}  // namespace engine
