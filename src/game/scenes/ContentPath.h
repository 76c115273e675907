// Content paths written as a folder and a name in it, joined when the game is compiled, so a table
// of a game's paths names its folder once.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace game {

/// A string literal that can be a template argument: a folder, or a name inside one.
template <std::size_t N>
struct PathPart {
  char text[N]{};
  constexpr PathPart(const char (&literal)[N]) { std::copy_n(literal, N, text); }
};

/// The characters of "Folder/Name" with its terminating zero.
template <PathPart Folder, PathPart Name>
inline constexpr auto kJoinedPath = [] {
  constexpr std::size_t kFolderLength = sizeof(Folder.text) - 1;
  std::array<char, kFolderLength + 1 + sizeof(Name.text)> path{};
  std::copy_n(Folder.text, kFolderLength, path.begin());
  path[kFolderLength] = '/';
  std::copy_n(Name.text, sizeof(Name.text), path.begin() + kFolderLength + 1);
  return path;
}();

/// "Folder/Name" as a constant string: kContentPath<kFolder, "Tile"> is "MiniGame/ElectricityDrill/Tile"
/// when kFolder is "MiniGame/ElectricityDrill".
template <PathPart Folder, PathPart Name>
inline constexpr const char* kContentPath = kJoinedPath<Folder, Name>.data();

}  // namespace game
