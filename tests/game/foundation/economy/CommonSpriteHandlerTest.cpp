// Icon lookup by currency, mine item, perk and inventory id, and the handler's loading step.
#include "game/foundation/economy/CommonSpriteHandler.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/GlyphIcons.h"

#include "game/foundation/managers/ManagerInstanceLoader.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

/// Stands in for the town's perk enum, which foundation code cannot include.
enum class TestPerk { None = 0, Income_Increase = 1, Seats_Capacity_Increase = 3 };

/// Answers icon requests the way the town's inventory manager does.
struct InventoryStandIn : engine::Trackable {
  void Answer(int id, std::string& icon) {
    // Id 2 is the one id with an icon. For any other id the string stays as the caller passed it,
    // which is how an item without an icon is told apart: the request for id 9 below is expected
    // to give a null sprite.
    if (id == 2) icon = "Icons/Water";
  }
};

// Gives each test an engine and a request event with no listeners. Tests either call MakeHandler
// for the usual mappings or build their own handler when they need other names.
class CommonSpriteHandlerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The event is static and so outlives a single test. A listener left on it would answer the
    // first request of the next test, where no icon is expected.
    CommonSpriteHandler::onInventoryIconRequested.Clear();
  }
  void TearDown() override {
    // Cleared while the engine is still up, so no listener added by the test is carried past its
    // end.
    CommonSpriteHandler::onInventoryIconRequested.Clear();
    EngineTest::TearDown();
  }
  /// A handler made the way a scene makes it: data set before the object wakes.
  CommonSpriteHandler& MakeHandler() {
    engine::GameObject& go = engine::GameObject::CreateInactive("Sprites");
    // The loader sits on the same object and is added before the handler. It is of the Manual
    // kind, and the first test expects it to read as loaded once the object has been activated.
    loader = engine::Handle<ManagerInstanceLoader>(go.AddComponent<ManagerInstanceLoader>(LoadingType::Manual));
    auto& handler = go.AddComponent<CommonSpriteHandler>();
    // Id 1 is listed twice on purpose. Lookups must give Icons/Coin, the earlier entry, and the
    // repeat must be logged.
    handler.currencySpritesMappings = {{1, "Icons/Coin"}, {2, "Icons/Gem"}, {1, "Icons/Duplicate"}};
    handler.mineItemSpritesMappings = {{8, "Icons/PickAxe"}};
    handler.buildingUpgradePerkSpritesMappings = {{1, "Icons/Income"}, {3, "Icons/Seat"}};
    handler.serveTimer = "Icons/Timer";
    // Activation comes last because it wakes the components. Mappings filled in after this point
    // would miss the set-up step.
    go.SetActive(true);
    return handler;
  }
  // Filled by MakeHandler, so it must not be dereferenced before that call.
  engine::Handle<ManagerInstanceLoader> loader;
};

TEST_F(CommonSpriteHandlerTest, LooksUpMappedIconsAndGivesNoneForTheRest) {
  // The capture has to exist before MakeHandler, since the line about the repeated id is logged
  // while the handler is being set up.
  engine::LogCapture capture;
  CommonSpriteHandler& handler = MakeHandler();
  EXPECT_TRUE(loader->Loaded()) << "the handler reports loaded at the end of its set-up";
  EXPECT_EQ(CommonSpriteHandler::Instance(), &handler);
  EXPECT_EQ(capture.Count("currencySpritesMappings lists id 1 more than once"), 1);

  struct Case {
    const char* what;
    CommonSpriteHandler::SpritePtr sprite;
    const char* expectedName;  // nullptr: no sprite
  };
  // Every lookup runs while this table is built, so the loop below compares stored results and
  // makes no calls on the handler. The perk lookup is tried with both an enum value and a plain
  // number: Seats_Capacity_Increase is 3 and finds Icons/Seat.
  const Case cases[] = {
      {"coin", handler.GetCurrencySprite(1), "Icons/Coin"},
      {"gems", handler.GetCurrencySprite(2), "Icons/Gem"},
      {"unmapped currency", handler.GetCurrencySprite(3), nullptr},
      {"pick-axe", handler.GetMineItemSprite(8), "Icons/PickAxe"},
      {"unmapped mine item", handler.GetMineItemSprite(1), nullptr},
      {"perk by enum", handler.GetUpgradePerkSprite(TestPerk::Seats_Capacity_Increase), "Icons/Seat"},
      {"perk by number", handler.GetUpgradePerkSprite(1), "Icons/Income"},
      {"unmapped perk", handler.GetUpgradePerkSprite(TestPerk::None), nullptr},
      {"serve timer", handler.ServeTimerSprite(), "Icons/Timer"},
      {"unnamed extra sprite", handler.AttendeeSprite(), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.expectedName) {
      EXPECT_EQ(c.sprite, nullptr);
    } else {
      // An assert rather than an expect, because the next check reads through the pointer.
      ASSERT_NE(c.sprite, nullptr);
      EXPECT_EQ(c.sprite->name, c.expectedName) << "the first mapping of an id wins";
    }
  }
  EXPECT_EQ(handler.GetCurrencySprite(1), handler.GetCurrencySprite(1)) << "one shared sprite per name";
}

TEST_F(CommonSpriteHandlerTest, InventoryIconsComeFromWhoeverAnswersTheRequest) {
  CommonSpriteHandler& handler = MakeHandler();
  EXPECT_EQ(handler.GetInventorySprite(2), nullptr) << "without an inventory manager there is no icon";
  {
    InventoryStandIn inventory;
    CommonSpriteHandler::onInventoryIconRequested.Add(&inventory, &InventoryStandIn::Answer);
    auto water = handler.GetInventorySprite(2);
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->name, "Icons/Water");
    EXPECT_EQ(handler.GetInventorySprite(9), nullptr) << "an item without a container has no icon";
  }
  EXPECT_EQ(handler.GetInventorySprite(2), nullptr) << "a destroyed inventory manager is no longer asked";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(CommonSpriteHandlerTest, NamesTheSpriteGeneratorKnowsResolveToDrawnSprites) {
  engine::GameObject& go = engine::GameObject::CreateInactive("Sprites");
  // No loader is added here, so this also runs the handler's set-up without one on its object.
  auto& handler = go.AddComponent<CommonSpriteHandler>();
  engine::GlyphIcons::Define("Test/Coin", 0x1FA99);
  // One name of each sort: a glyph defined just above, a name nothing has defined, and a built-in
  // shape. The first and last must have a texture, the middle one must still give a sprite but
  // without a texture.
  handler.currencySpritesMappings = {{1, "Test/Coin"}, {2, "Art/Gem"}, {3, "Shape/Circle"}};
  go.SetActive(true);
  const auto coin = handler.GetCurrencySprite(1);
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin, engine::GlyphIcons::Get("Test/Coin")) << "a defined colour icon resolves to that icon";
  EXPECT_NE(coin->texture, nullptr) << "a generated icon carries its texture";
  EXPECT_EQ(coin, handler.GetCurrencySprite(1)) << "resolved once";
  ASSERT_NE(handler.GetCurrencySprite(3), nullptr);
  EXPECT_NE(handler.GetCurrencySprite(3)->texture, nullptr) << "a generated shape";
  const auto gem = handler.GetCurrencySprite(2);
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->texture, nullptr) << "other names stay placeholders that carry their name";
  EXPECT_EQ(gem->name, "Art/Gem");
}

}  // namespace
}  // namespace game
