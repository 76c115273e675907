// Currency assets: the authored content files read through "$type" dispatch, and bad data.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"

#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/economy/Currency.h"
#include "game/foundation/economy/CurrencyType.h"
#include "game/foundation/economy/GemsCurrency.h"
#include "game/foundation/economy/PopulationCurrency.h"

namespace game {
namespace {

using engine::Resources;

// Loads currencies through the real resource path with a fresh cache for each test. Content files
// come from the default root, while the bad or mixed data is registered in memory under Test/
// paths.
class CurrencyAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before any load, because the kind named in the data is looked up among the
    // registered types.
    RegisterCurrencyTypes();
    Resources::SetRoot(Resources::DefaultRoot());
    // Cached assets from another test would hide both the parse and its log lines, so each load
    // here has to start from nothing.
    Resources::ClearCache();
  }
  void TearDown() override { Resources::ClearCache(); }
};

TEST_F(CurrencyAssetsTest, ContentFilesHoldCoinGemsAndPopulationOfTheirKinds) {
  engine::LogCapture capture;
  const auto& paths = Currency::StandardCurrencyPaths();
  // The three indexes below depend on this size, and their order too: coin, gems, population.
  ASSERT_EQ(paths.size(), 3u);
  auto coin = Resources::Load<Currency>(paths[0]);
  auto gems = Resources::Load<Currency>(paths[1]);
  auto population = Resources::Load<Currency>(paths[2]);
  ASSERT_TRUE(coin && gems && population) << "check content/Resources/Currencies/*.json under " << Resources::Root()
                                          << "; log: " << (capture.Lines().empty() ? "" : capture.Lines().front());

  auto* typedCoin = dynamic_cast<CoinCurrency*>(coin.get());
  ASSERT_NE(typedCoin, nullptr) << "\"$type\": \"CoinCurrency\" must make a CoinCurrency";
  EXPECT_EQ(coin->key, "Coins");
  EXPECT_EQ(coin->currencyId, static_cast<int>(CurrencyType::Coin));
  // The arguments are a mantissa and a power of ten, so this is 500 × 10^0 = 500.
  EXPECT_EQ(typedCoin->defaultBigValue, BigNumber(500, 0)) << "a new player must start with enough coins to build";
  EXPECT_GT(coin->defaultValue, 0.0f);

  EXPECT_NE(dynamic_cast<GemsCurrency*>(gems.get()), nullptr);
  EXPECT_EQ(gems->key, "Gems");
  EXPECT_EQ(gems->currencyId, CurrencyConstant::GEMS);
  EXPECT_FLOAT_EQ(gems->defaultValue, 5.0f);

  EXPECT_NE(dynamic_cast<PopulationCurrency*>(population.get()), nullptr);
  EXPECT_EQ(population->key, "Population");
  EXPECT_EQ(population->currencyId, static_cast<int>(CurrencyType::Population));
  EXPECT_FLOAT_EQ(population->defaultValue, 0.0f);
  EXPECT_TRUE(capture.Lines().empty()) << "the content must load without log lines";
}

TEST_F(CurrencyAssetsTest, ListsOfCurrenciesDispatchPerElement) {
  // The array is parsed as a list of base pointers, so each element has to choose its own class.
  // The two kinds differ and stand in a different order from the standard paths, so position
  // cannot decide the class.
  Resources::RegisterJson("Test/Mixed", nlohmann::json::parse(R"([
    {"$type": "GemsCurrency", "key": "G", "currencyId": 2},
    {"$type": "CoinCurrency", "key": "C", "currencyId": 1, "defaultBigValue": 2500}
  ])"));
  auto list = Resources::Load<std::vector<std::shared_ptr<Currency>>>("Test/Mixed");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_NE(dynamic_cast<GemsCurrency*>((*list)[0].get()), nullptr);
  auto* coin = dynamic_cast<CoinCurrency*>((*list)[1].get());
  ASSERT_NE(coin, nullptr);
  // 2500 is 2.5 × 10^3, hence mantissa 2.5 and exponent 3.
  EXPECT_EQ(coin->defaultBigValue, BigNumber(2.5, 3)) << "a plain number is accepted as a big default";
}

TEST_F(CurrencyAssetsTest, BadDataIsReportedWithTheFieldAndLoadsNothing) {
  struct Case {
    const char* name;
    const char* json;
    const char* expectedLog;
  };
  // Each row has one fault and the text its log line must contain. The last row names the nested
  // field with a dotted path, so a report that mentions just the outer field would not pass.
  const std::vector<Case> cases = {
      {"unknown kind", R"({"$type": "SilverCurrency", "key": "S", "currencyId": 4})", "unknown $type 'SilverCurrency'"},
      {"no kind", R"({"key": "S", "currencyId": 4})", "missing \"$type\""},
      {"no key", R"({"$type": "GemsCurrency", "currencyId": 2})", "missing field 'key'"},
      {"bad id", R"({"$type": "GemsCurrency", "key": "G", "currencyId": "two"})", "currencyId"},
      {"bad big default", R"({"$type": "CoinCurrency", "key": "C", "currencyId": 1, "defaultBigValue": "lots"})",
       "defaultBigValue"},
      {"big default without mantissa",
       R"({"$type": "CoinCurrency", "key": "C", "currencyId": 1, "defaultBigValue": {"exponent": 3}})",
       "defaultBigValue.mantissa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case name makes the path unique, so no row can be answered by an asset cached for
    // another.
    const std::string path = std::string("Test/") + c.name;
    Resources::RegisterJson(path, nlohmann::json::parse(c.json));
    // Made anew for each row, so a line logged by an earlier row cannot satisfy this one.
    engine::LogCapture capture;
    EXPECT_EQ(Resources::Load<Currency>(path), nullptr);
    EXPECT_TRUE(capture.Contains(c.expectedLog)) << "expected a log line containing: " << c.expectedLog;
  }
}

TEST_F(CurrencyAssetsTest, RegisteringTwiceIsHarmless) {
  engine::LogCapture capture;
  // SetUp has already registered the types, which makes this the second call. It must neither log
  // nor lose an entry.
  RegisterCurrencyTypes();
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_TRUE(engine::TypeRegistry<Currency>::Contains("PopulationCurrency"));
}

}  // namespace
}  // namespace game
