// Content paths joined at compile time: one slash between the folder and the name, nested names kept whole.
#include "game/scenes/ContentPath.h"

#include <string_view>

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr PathPart kFolder = "MiniGame/Mine";

TEST(ContentPath, JoinsTheFolderAndTheNameWithOneSlash) {
  static_assert(std::string_view(kContentPath<kFolder, "MineSettings">) == "MiniGame/Mine/MineSettings");
  EXPECT_STREQ((kContentPath<kFolder, "Currencies/PickAxe">), "MiniGame/Mine/Currencies/PickAxe");
  EXPECT_STREQ((kContentPath<"Icons", "Coin">), "Icons/Coin");
  // A name ending in a slash makes the prefix of a path built at run time.
  EXPECT_STREQ((kContentPath<kFolder, "Items/">), "MiniGame/Mine/Items/");
  // Every use of one path is the same string.
  EXPECT_EQ((kContentPath<kFolder, "Area">), (kContentPath<kFolder, "Area">));
}

}  // namespace
}  // namespace game
