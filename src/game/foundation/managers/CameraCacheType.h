// Kinds of camera that register themselves for lookup from any scene.
#pragma once

namespace game {

/// Numbers are scene data.
enum class CameraCacheType { MAIN_SCENE_CAMERA = 0, GLOBAL_UI_CAMERA = 1, MINIGAME_SCENE_CAMERA = 2 };

}  // namespace game
