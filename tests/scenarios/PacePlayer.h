// Simple players of the mine and the drill for the pace scenario: each picks its next move from what
// the scene shows and plays it through the scene's own services, as a finger would.
#pragma once

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

#include <glm/glm.hpp>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include "game/minigames/drill/Cluster.h"
#include "game/minigames/drill/MiningComponents.h"
#include "game/minigames/drill/MiningManager.h"
#include "game/minigames/drill/RopePhysics.h"
#include "game/minigames/drill/Tile.h"
#include "game/minigames/drill/TileManager.h"
#include "game/minigames/mine/MineAreaManager.h"
#include "game/minigames/mine/MineBaseCell.h"
#include "game/minigames/mine/MineCurrencies.h"
#include "game/minigames/mine/MineDataManager.h"
#include "game/minigames/mine/MiningHelper.h"
#include "game/minigames/upgrades/ComponentConfigs.h"

namespace game::testing {

/// The mine: the pick-axe while it lasts, then the drill and the bomb; a cell holding an item
/// first, else the highest cell the tool may strike.
class MineDigPlayer {
 public:
  static float Units(MineToolType tool) {
    Currency* c = tool == MineToolType::PickAxe ? static_cast<Currency*>(MineDataManager::PickAxe())
                  : tool == MineToolType::Drill ? static_cast<Currency*>(MineDataManager::Drill())
                                                : static_cast<Currency*>(MineDataManager::Bomb());
    return c ? c->Value() : 0.0f;
  }
  /// The tool to use next, NONE when every tool has run out.
  static MineToolType NextTool() {
    for (MineToolType tool : {MineToolType::PickAxe, MineToolType::Drill, MineToolType::Bomb})
      if (Units(tool) >= 1.0f) return tool;
    return MineToolType::NONE;
  }
  /// Whether the shaft takes a tool now (no strike running, no area moving).
  static bool Idle() {
    MineAreaManager* field = MineAreaManager::Instance();
    return field && !field->IsAllAreaMoving() && field->CanPutMineTool();
  }
  /// The cell to strike with `tool`, or nullptr.
  static MineBaseCell* Target(MineToolType tool) {
    MineAreaManager* field = MineAreaManager::Instance();
    if (!field) return nullptr;
    MineBaseCell* best = nullptr;
    float bestScore = -std::numeric_limits<float>::max();
    for (const auto& row : field->miningCells)
      for (const auto& handle : row) {
        MineBaseCell* cell = handle.Get();
        if (!cell || !cell->gameObject().activeInHierarchy() || !cell->CanUseMineTool(tool)) continue;
        if (!field->ValidateCellsForUseMineTool(*cell, tool)) continue;
        const float score = cell->transform().position().y + (cell->HasItem() ? 100.0f : 0.0f);
        if (score > bestScore) {
          bestScore = score;
          best = cell;
        }
      }
    field->ResetHighLightedCells();
    return best;
  }
};

/// The drill: digs toward the nearest intact piece the rope reaches, then switches to the vacuum
/// and steers at the nearest loose piece, and back. A target that does not give within a few
/// seconds is given up.
class DrillDigPlayer {
 public:
  explicit DrillDigPlayer(MiningManager& game) : game_(game) {}

  glm::vec2 Machine() const {
    const glm::vec3 p = game_.MiningComponents()->MachineObject()->transform().position();
    return {p.x, p.y};
  }
  glm::vec2 Anchor() const {
    const glm::vec3 p = game_.MiningComponents()->RopePhysics()->transform().position();
    return {p.x, p.y};
  }
  float Reach() const { return game_.MiningComponents()->RopePhysics()->Settings().maxRopeLength + 0.8f; }

  /// The nearest piece, intact (`loose` false) or broken and not yet sucked in, within the rope's
  /// reach and not given up.
  Cluster* Nearest(bool loose) const {
    TileManager* strip = TileManager::instance.Get();
    if (!strip) return nullptr;
    const glm::vec2 at = Machine(), anchor = Anchor();
    Cluster* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& tile : strip->activeTiles) {
      if (!tile.Get() || !tile.Get()->gameObject().activeInHierarchy()) continue;
      for (const auto& handle : tile.Get()->clusters) {
        Cluster* c = handle.Get();
        if (!c || !c->gameObject().activeInHierarchy() || c->isCollected || c->isBreaked != loose) continue;
        if (givenUp_.count(Key(*c))) continue;
        const glm::vec3 p3 = c->transform().position();
        const glm::vec2 p(p3.x, p3.y);
        if (glm::length(p - anchor) > Reach()) continue;
        const float d = glm::length(p - at);
        if (d < bestDistance) {
          bestDistance = d;
          best = c;
        }
      }
    }
    return best;
  }
  /// One frame: steers at `target` (held stick); gives it up after `patience` seconds.
  void Steer(Cluster* target, float dt, float patience) {
    const std::pair<int, int> key = target ? Key(*target) : std::pair<int, int>(-1, -1);
    if (key != current_) {
      current_ = key;
      onTarget_ = 0;
    }
    if (!target) {
      Release();
      return;
    }
    onTarget_ += dt;
    if (onTarget_ > patience) {
      givenUp_.insert(key);
      current_ = {-1, -1};
      return;
    }
    const glm::vec3 p3 = target->transform().position();
    glm::vec2 d = glm::vec2(p3.x, p3.y) - Machine();
    if (glm::length(d) < 1e-3f) d = {0.0f, -1.0f};
    // A finger on the joystick area, dragged toward the target: the stick steers, the held
    // touch spins the excavator and opens the vacuum's mouth.
    const glm::vec2 at{engine::Screen::width() * 0.4f, engine::Screen::height() * 0.25f};
    if (!held_) {  // the press lands a frame before the drag, as a finger's would
      engine::Input::SimulateMouseMove(at);
      engine::Input::SimulateMouseDown(at);
      held_ = true;
      return;
    }
    engine::Input::SimulateMouseMove(at + glm::normalize(d) * 150.0f);
  }
  void Release() {
    if (held_) engine::Input::SimulateMouseUp({engine::Screen::width() * 0.4f, engine::Screen::height() * 0.25f});
    held_ = false;
  }
  void ForgetGivenUp() { givenUp_.clear(); }

 private:
  MiningManager& game_;
  // A piece by its row of the strip and its place in the tile (pieces are pooled).
  static std::pair<int, int> Key(const Cluster& c) {
    return {c.parentTile.Get() ? c.parentTile.Get()->index : -1, c.index};
  }
  std::set<std::pair<int, int>> givenUp_;
  std::pair<int, int> current_{-1, -1};
  float onTarget_ = 0;
  bool held_ = false;
};

}  // namespace game::testing
