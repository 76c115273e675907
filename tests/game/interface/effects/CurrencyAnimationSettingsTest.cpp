// The shipped fly-effect settings read without a problem; a bad value is named and replaced.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include "game/interface/effects/CurrencyAnimation.h"
#include "game/interface/effects/CurrencyAnimationSettingsSO.h"
#include "game/interface/effects/VFXViewBuilder.h"

#include "tests/engine/EngineTestFixture.h"

namespace game::testing {
namespace {

// Loads fly-effect settings through the resource system while a log sink gathers lines of warning
// level or above, so a test can demand silence or one particular message. The parameterised test
// runs for the shipped paths and applies the loaded values to an effect; the error test registers
// its own broken JSON instead. The cache is cleared before and after a test, so no load is
// answered by an asset left from another one.
class EffectsSettings : public engine::testing::EngineTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Resources::ClearCache();
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Warning) problems_.emplace_back(line);
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it has to go before the fixture is destroyed.
    engine::Log::RemoveSink(sink_);
    engine::Resources::UnregisterJson("Effects/Broken");
    engine::Resources::ClearCache();
    EngineTest::TearDown();
  }
  int sink_ = 0;
  std::vector<std::string> problems_;
};

TEST_P(EffectsSettings, ShippedAssetReadsCleanly) {
  auto settings = engine::Resources::Load<CurrencyAnimationSettingsSO>(GetParam());
  ASSERT_NE(settings, nullptr) << "content/Resources/" << GetParam() << ".json";
  EXPECT_TRUE(problems_.empty()) << problems_.front();
  EXPECT_GT(settings->speed, 0.0f);
  EXPECT_GT(settings->moveCurve.Length(), 0);
  CurrencyAnimation effect;
  settings->ApplyTo(effect);
  EXPECT_FLOAT_EQ(effect.speed, settings->speed);
  EXPECT_EQ(effect.isLeftDirection, settings->isLeftDirection);
}

INSTANTIATE_TEST_SUITE_P(Shipped, EffectsSettings,
                         ::testing::Values(kCoinFlySettingsPath, kGemFlySettingsPath, kLandDeedsFlySettingsPath,
                                           kPickAxeFlySettingsPath, kBombFlySettingsPath, kDrillFlySettingsPath),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           // Keeps the part after the slash, since test names can't contain one.
                           // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
                           return name.substr(name.find('/') + 1);
                         });

using EffectsSettingsErrors = EffectsSettings;

TEST_F(EffectsSettingsErrors, ANonPositiveSpeedMakesTheAssetUnreadableWithALineNamingFileAndField) {
  // The interval is valid, so the speed alone accounts for the single problem expected below.
  engine::Resources::RegisterJson("Effects/Broken", nlohmann::json{{"speed", -3}, {"interval", 0.2}});
  EXPECT_EQ(engine::Resources::Load<CurrencyAnimationSettingsSO>("Effects/Broken"), nullptr);
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_NE(problems_.front().find("Effects/Broken"), std::string::npos) << problems_.front();
  EXPECT_NE(problems_.front().find("speed must be above 0"), std::string::npos) << problems_.front();
}

}  // namespace
}  // namespace game::testing
