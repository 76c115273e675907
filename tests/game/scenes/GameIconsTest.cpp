// The game's icon set: every sprite name that content uses is a defined colour icon, none is a
// letter placeholder, and the lookups the screens make all reach icons.
#include "game/scenes/GameIcons.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/render/GlyphIcons.h"
#include "engine/render/SpriteGenerator.h"

namespace game {
namespace {

/// Every string value in `j` whose key names a picture (…Icon, …Sprite, uiIcon, missionIcon, …)
/// or whose text looks like a generated sprite name, with the file and key it came from.
void CollectSpriteNames(const nlohmann::json& j, const std::string& where,
                        std::set<std::pair<std::string, std::string>>& out) {
  if (j.is_object()) {
    for (const auto& [key, value] : j.items()) {
      if (value.is_string()) {
        const std::string text = value.get<std::string>();
        const bool pictureKey = key.ends_with("Icon") || key.ends_with("Sprite") || key == "uiIcon";
        if ((pictureKey && !text.empty()) || text.starts_with("Icon/") || text.starts_with("Icons/"))
          out.insert({text, where + " " + key});
      } else {
        CollectSpriteNames(value, where, out);
      }
    }
  } else if (j.is_array()) {
    for (const auto& value : j) CollectSpriteNames(value, where, out);
  }
}

TEST(GameIcons, EverySpriteNameInContentIsADefinedColourIcon) {
  DefineGameIcons();
  const std::filesystem::path root = engine::Resources::DefaultRoot();
  ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
  std::set<std::pair<std::string, std::string>> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) continue;  // the assets' own tests report malformed files
    CollectSpriteNames(j, std::filesystem::relative(entry.path(), root).string(), names);
  }
  ASSERT_GT(names.size(), 40u) << "content names its icons under picture keys";
  for (const auto& [name, where] : names) {
    EXPECT_TRUE(engine::GlyphIcons::IsDefined(name)) << where << " names '" << name << "', which no icon defines";
    EXPECT_FALSE(name.starts_with("Icon/")) << where << " uses the letter placeholder '" << name << "'";
    EXPECT_EQ(engine::SpriteGenerator::Get(name), engine::GlyphIcons::Get(name)) << name;
  }
}

TEST(GameIcons, IconsAreSquareSpritesUnderTheirOwnNames) {
  DefineGameIcons();
  const std::vector<std::string> names = GameIconNames();
  for (const char* required :
       {icons::kCoin, icons::kGem, icons::kPopulation, icons::kLandDeed, icons::kWater, icons::kElectricity,
        icons::kCoal, icons::kPickAxe, icons::kDrill, icons::kBomb, icons::kChest, icons::kPremiumChest,
        icons::kMissions, icons::kSettings, icons::kServeTimer, icons::kAttendee, icons::kDarkAttendee}) {
    EXPECT_TRUE(std::binary_search(names.begin(), names.end(), std::string(required))) << required;
  }
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    auto icon = engine::GlyphIcons::Get(name);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name, name);
    EXPECT_EQ(icon->rect.z, engine::GlyphIcons::kSize);
    EXPECT_EQ(icon->rect.w, engine::GlyphIcons::kSize);
  }
  for (int perk = 1; perk <= 8; ++perk) EXPECT_TRUE(engine::GlyphIcons::IsDefined(PerkIconName(perk))) << perk;
  EXPECT_EQ(PerkIconName(0), "");
  EXPECT_EQ(PerkIconName(9), "");
}

}  // namespace
}  // namespace game
