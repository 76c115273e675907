// Gives a ground tile its own sprite while the tiles share one material.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

/// On creation takes the sprite renderer of its own object and sets its sprite to spriteToSet.
/// The renderer draws its sprite's own texture whatever material it shares, so no per-renderer
/// material copy or texture override is made. An object without a sprite renderer is left alone.
class SeamlessGroundSpriteSetter : public engine::Component {
 public:
  /// The tile's sprite (set in the scene); empty clears the renderer's sprite.
  std::shared_ptr<const engine::Sprite> spriteToSet;

  /// The renderer found on creation, or nullptr.
  engine::SpriteRenderer* GetTransformSpriteRenderer() const { return transformSpriteRenderer.Get(); }

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::SpriteRenderer> transformSpriteRenderer;
};

}  // namespace game
