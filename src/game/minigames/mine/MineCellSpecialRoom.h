// A decorative room drawn on a cell: one of its sprites, picked at random.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class MineCellSpecialRoom : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> roomSpriteRenderer;
  std::vector<std::shared_ptr<const engine::Sprite>> roomSprites;

  /// Shows one sprite picked with equal weight (when the picked entry is set).
  void Init();
};

}  // namespace game
