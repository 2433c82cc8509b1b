#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/movement/PlayerJoystickControll.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "support/ScriptedGame.h"

namespace {

using game::GameManager;
namespace keys = game::keys;

// The two upgrades as the panel sells them: the button's operation, its price key and the stored
// value it grows, read as the game stores it (the speed is a float).
struct Upgrade {
  const char* name;
  const char* buy;
  const char* video;
  std::string_view priceKey;
  float (*stored)(engine::PreferenceStore&);
  float step;
};

const std::array<Upgrade, 2> kUpgrades = {{
    {"stack", "GameManager.StackUpgradeButtonClick", "GameManager.StackWatchVideoClick", keys::CURRENTSTACKPRIIZE,
     [](engine::PreferenceStore& p) { return static_cast<float>(p.getInt(keys::CURRENTSTACKSIZE)); }, 10.0f},
    {"speed", "GameManager.SpeedUpgradeButtonClick", "GameManager.SpeedWatchVideoClick", keys::CURRENTSPEEDPRIIZE,
     [](engine::PreferenceStore& p) { return p.getFloat(keys::CURRENTSPEED); }, 0.5f},
}};

// Every value an upgrade may touch, to show that a refused one touches none.
struct Stored {
  int money;
  int stackSize;
  int stackPrice;
  float speed;
  int speedPrice;
  bool operator==(const Stored&) const = default;
};

class Upgrades : public ::testing::Test {
 protected:
  // No advert fills in these tests unless one asks for it, so the video buttons meet no video.
  void SetUp() override { play("ad none\nframes 1\n"); }

  engine::PreferenceStore& prefs() { return game.engine().services().get<engine::PreferenceStore>(); }
  GameManager& manager() { return *GameManager::Inst; }
  void play(const std::string& script) { ASSERT_EQ(game.run(script), 0) << game.errors(); }
  void call(const char* operation) { play(fmt::format("call {}\n", operation)); }
  Stored stored() {
    return {prefs().getInt(keys::TOTALMONEY), prefs().getInt(keys::CURRENTSTACKSIZE),
            prefs().getInt(keys::CURRENTSTACKPRIIZE), prefs().getFloat(keys::CURRENTSPEED),
            prefs().getInt(keys::CURRENTSPEEDPRIIZE)};
  }

  test::ScriptedGame game;
};

TEST_F(Upgrades, EveryPurchaseAddsOneStepAndDoublesThePrice) {
  struct Buy {
    int balanceAfter;
    int priceAfter;
  };
  // Three buys at 40, 80 and 160 from 285 coins; the fourth, at 320, is more than the 5 left.
  constexpr std::array<Buy, 4> kBuys = {{{245, 80}, {165, 160}, {5, 320}, {5, 320}}};
  for (const Upgrade& upgrade : kUpgrades) {
    SCOPED_TRACE(upgrade.name);
    prefs().setInt(upgrade.priceKey, 40);
    prefs().setInt(keys::TOTALMONEY, 285);
    const float first = upgrade.stored(prefs());
    for (std::size_t i = 0; i < kBuys.size(); ++i) {
      SCOPED_TRACE(i);
      call(upgrade.buy);
      EXPECT_EQ(prefs().getInt(keys::TOTALMONEY), kBuys[i].balanceAfter);
      EXPECT_EQ(prefs().getInt(upgrade.priceKey), kBuys[i].priceAfter);
      EXPECT_FLOAT_EQ(upgrade.stored(prefs()),
                      first + upgrade.step * static_cast<float>(std::min<std::size_t>(i + 1, 3)));
    }
    EXPECT_EQ(manager().totalCoinText->plainText(), "5");
  }
  EXPECT_EQ(manager().StackPrize->plainText(), "320");
  EXPECT_EQ(manager().SpeedPrize->plainText(), "320");
}

TEST_F(Upgrades, ABalanceEqualToThePriceBuysAndOneCoinLessBuysNothing) {
  struct Case {
    const char* name;
    int balanceBelowPrice;
    bool bought;
  };
  for (const Upgrade& upgrade : kUpgrades) {
    for (const Case c : {Case{"balance equals price", 0, true}, Case{"price one above balance", 1, false}}) {
      SCOPED_TRACE(fmt::format("{}, {}", upgrade.name, c.name));
      const int price = prefs().getInt(upgrade.priceKey);
      prefs().setInt(keys::TOTALMONEY, price - c.balanceBelowPrice);
      const Stored before = stored();
      call(upgrade.buy);
      if (c.bought) {
        EXPECT_EQ(prefs().getInt(keys::TOTALMONEY), 0);
        EXPECT_EQ(prefs().getInt(upgrade.priceKey), 2 * price);
      } else {
        EXPECT_EQ(stored(), before);
      }
      EXPECT_EQ(manager().NotEnoughMoneyPanel->activeSelf(), !c.bought);
      EXPECT_FALSE(manager().NotVideoPanel->activeSelf());
      play("wait 2.5\n");  // the popup closes before the next case
    }
  }
}

TEST_F(Upgrades, AnUpgradeRefreshesTheLabelsTheSpeedAndEveryMachinesFullTrip) {
  prefs().setInt(keys::TOTALMONEY, 1000);
  auto& machines = game::LevelManager::Inst->MachineList;
  machines[0]->totalDiamondOneTime = 3;  // half way through a trip
  const int stack = prefs().getInt(keys::CURRENTSTACKSIZE);
  const float speed = prefs().getFloat(keys::CURRENTSPEED);
  call("GameManager.StackUpgradeButtonClick");
  call("GameManager.SpeedUpgradeButtonClick");

  EXPECT_EQ(manager().StackSize->plainText(), std::to_string(stack + 20)) << "the size after the next upgrade";
  EXPECT_EQ(manager().SpeedSize->plainText(), fmt::format("{}", speed + 0.5f)) << "the current speed";
  EXPECT_FLOAT_EQ(game::PlayerJoystickControll::me->moveSpeed, speed + 0.5f);
  for (const auto& machine : machines) {
    EXPECT_EQ(machine->Counter, stack + 10);
    EXPECT_EQ(machine->totalDiamondOneTime, stack + 10);
  }
}

// The game on the local ad network, which fills every load; the first rewarded video is ready
// about 1.5 s after the start.
class RewardedUpgrades : public Upgrades {
 protected:
  // The game's local ad network fills by default; its rewarded video is ready two seconds in.
  void SetUp() override { play("frames 1\nwait 2\n"); }
};

TEST_F(RewardedUpgrades, AWatchedVideoGrantsOneStepWithoutTouchingThePriceOrTheBalance) {
  for (const Upgrade& upgrade : kUpgrades) {
    SCOPED_TRACE(upgrade.name);
    const Stored before = stored();
    const float size = upgrade.stored(prefs());
    call(upgrade.video);
    EXPECT_FALSE(manager().NotVideoPanel->activeSelf());
    play("frames 1\n");
    EXPECT_EQ(stored(), before) << "nothing before the reward";
    play("ad reward\nframes 1\n");
    EXPECT_FLOAT_EQ(upgrade.stored(prefs()), size + upgrade.step);
    EXPECT_EQ(prefs().getInt(keys::TOTALMONEY), before.money);
    EXPECT_EQ(prefs().getInt(keys::CURRENTSTACKPRIIZE), before.stackPrice);
    EXPECT_EQ(prefs().getInt(keys::CURRENTSPEEDPRIIZE), before.speedPrice);
    play("wait 8\n");  // the advert closes and the next one loads
  }
  EXPECT_EQ(manager().StackSize->plainText(), std::to_string(prefs().getInt(keys::CURRENTSTACKSIZE) + 10));
  EXPECT_FLOAT_EQ(game::PlayerJoystickControll::me->moveSpeed, prefs().getFloat(keys::CURRENTSPEED));
}

TEST_F(Upgrades, WithoutAReadyVideoTheNoVideoPopupShowsAndNothingIsStored) {
  for (const Upgrade& upgrade : kUpgrades) {
    SCOPED_TRACE(upgrade.name);
    const Stored before = stored();
    call(upgrade.video);
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(manager().NotVideoPanel->activeSelf());
    EXPECT_FALSE(manager().NotEnoughMoneyPanel->activeSelf());
    play("wait 2.5\n");
    EXPECT_FALSE(manager().NotVideoPanel->activeSelf());
  }
}

TEST_F(Upgrades, ThePanelHoldsTheCharacterWhileOpenAndFreesItBeforeTheShrinkEnds) {
  engine::Transform& popup = manager().UpgradePopup->transform();
  EXPECT_EQ(popup.localScale(), engine::Vec3(1, 0, 1));
  call("GameManager.OpenUpgradePanel");
  EXPECT_TRUE(manager().UpgradePanel->activeSelf());
  EXPECT_TRUE(game::PlayerJoystickControll::me->stopMoving);
  play("wait 0.5\n");
  EXPECT_EQ(popup.localScale(), engine::Vec3(1));

  call("GameManager.CloseUpgradePanel");
  EXPECT_FALSE(game::PlayerJoystickControll::me->stopMoving);
  play("wait 0.25\n");
  EXPECT_TRUE(manager().UpgradePanel->activeSelf()) << "still shrinking";
  play("wait 0.1\n");
  EXPECT_FALSE(manager().UpgradePanel->activeSelf());
  EXPECT_EQ(popup.localScale(), engine::Vec3(1, 0, 1));
}

// The popup closes 2 s after the failure that opened it; a second failure starts a second close
// that finds nothing open if the first one has already closed the popup.
TEST_F(Upgrades, FailedPurchasesCloseTheirPopupTwoSecondsAfterTheFirst) {
  struct Check {
    float at;  // seconds after the first failure
    bool open;
  };
  struct Case {
    const char* name;
    float secondFailureAt;
    std::vector<Check> checks;
  };
  const Case cases[] = {
      {"second failure while open", 1.0f, {{1.9f, true}, {2.3f, false}, {3.5f, false}}},
      {"second failure after the close", 2.5f, {{2.3f, false}, {2.6f, true}, {4.4f, true}, {4.8f, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs().setInt(keys::TOTALMONEY, 0);
    call("GameManager.StackUpgradeButtonClick");
    float now = 0.0f;
    bool failedAgain = false;
    for (const Check& check : c.checks) {
      if (!failedAgain && check.at > c.secondFailureAt) {
        play(fmt::format("wait {}\n", c.secondFailureAt - now));
        call("GameManager.SpeedUpgradeButtonClick");
        now = c.secondFailureAt;
        failedAgain = true;
      }
      play(fmt::format("wait {}\n", check.at - now));
      now = check.at;
      SCOPED_TRACE(check.at);
      EXPECT_EQ(manager().NotEnoughMoneyPanel->activeSelf(), check.open);
    }
    EXPECT_EQ(manager().NotEnoughMoneyPopup->transform().localScale(), engine::Vec3(0.0f));
    play("wait 2\n");
  }
}

}  // namespace
