// The game's scenes as builder functions: what an editor would have authored.
#pragma once

#include <string>

namespace game {

/// Registers the loading scene, "MainScene" and "MiniGameplayScene" with the scene manager and
/// installs the services the town gives the foundation. Call once before the first scene loads.
void RegisterGameScenes();
/// Name of the first scene the engine opens.
const char* FirstSceneName();
/// One line on the running town for the end of a headless run: buildings standing, coins per town
/// hour and the coin balance ("no town loaded" before the town is up).
std::string DescribeTownForSummary();

}  // namespace game
