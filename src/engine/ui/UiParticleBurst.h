// A burst of small sprites drawn by an interface canvas: sparkles on the heads-up display, where
// the world's particle systems (drawn by the cameras) do not reach.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

/// `Play` throws `count` particles from the centre of the object's rect, spread evenly around the
/// circle with a little jitter, each at between half and all of `speed` (canvas units a second).
/// Each slows to a stop, shrinks from `size` to nothing and fades out over `lifetime` seconds of
/// scaled game time, tinted by the graphic's colour. Draws nothing while idle; never takes taps.
class UiParticleBurst : public Graphic {
 public:
  UiParticleBurst();

  /// The particles' picture; none draws plain squares.
  std::shared_ptr<const Sprite> sprite;
  int count = 12;
  float speed = 160;
  float lifetime = 0.6f;
  float size = 20;

  /// Starts a new burst (one already flying is replaced).
  void Play();
  void Stop();
  bool isPlaying() const { return !particles_.empty(); }
  /// Particles flying now.
  std::size_t particleCount() const { return particles_.size(); }

  void AppendDrawCommands(std::vector<DrawCommand>& out, const GraphicDrawContext& context) const override;

 protected:
  void Update() override;

 private:
  float Next();  // 0..1, from the burst's own sequence: every burst flies alike

  /// Each particle's start velocity; all share the burst's age.
  std::vector<glm::vec2> particles_;
  float age_ = 0;
  std::uint32_t state_ = 1;
};

}  // namespace engine::ui
