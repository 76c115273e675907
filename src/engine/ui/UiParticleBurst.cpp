/*
 * Keeps a burst as a list of start velocities and one shared age, and works out positions only
 * when drawing. Play fills the list and resets the age, Update advances the age and empties the
 * list when the lifetime is over, and AppendDrawCommands turns the age into distance, size and
 * alpha. An empty list is what marks the burst as idle.
 */
#include "engine/ui/UiParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

UiParticleBurst::UiParticleBurst() { SetRaycastTarget(false); }

float UiParticleBurst::Next() {
  state_ = state_ * 1664525u + 1013904223u;
  // The upper 24 bits divided by 2^24 give a value from 0 up to but not including 1, which a float
  // holds exactly.
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void UiParticleBurst::Play() {
  particles_.clear();
  age_ = 0;
  state_ = 1;
  const int n = std::max(0, count);
  constexpr float kTurn = 6.28318530718f;
  for (int i = 0; i < n; ++i) {
    // Each particle has its own slice of the circle and strays over at most half of it: with 12
    // particles, slices of 30 degrees and up to 15 of jitter.
    const float angle = kTurn * (static_cast<float>(i) + 0.5f * Next()) / static_cast<float>(n);
    const float pace = speed * (0.5f + 0.5f * Next());
    particles_.push_back(glm::vec2(std::cos(angle), std::sin(angle)) * pace);
  }
}

void UiParticleBurst::Stop() { particles_.clear(); }

void UiParticleBurst::Update() {
  if (particles_.empty()) return;
  age_ += Time::deltaTime();
  // Written as a negated test so that a NaN lifetime ends the burst too.
  if (!(lifetime > 0) || age_ >= lifetime) particles_.clear();
}

void UiParticleBurst::AppendDrawCommands(std::vector<DrawCommand>& out, const GraphicDrawContext& context) const {
  if (particles_.empty() || !(lifetime > 0)) return;
  const RectTransform* rect = rectTransform();
  const glm::vec2 centre = rect ? rect->rect().center() : glm::vec2(0);
  const float t = std::clamp(age_ / lifetime, 0.0f, 1.0f);
  // Eased out: fast at first, at rest when it has faded.
  const float travelled = lifetime * (t - 0.5f * t * t);
  const float half = 0.5f * size * (1 - t);
  Color c = color();
  c.a *= 1 - t;
  const glm::vec4 uv = sprite ? sprite->uv() : glm::vec4(0, 0, 1, 1);
  std::vector<Vertex2D> vertices;
  std::vector<std::uint32_t> indices;
  vertices.reserve(particles_.size() * 4);
  indices.reserve(particles_.size() * 6);
  for (const glm::vec2& velocity : particles_) {
    const glm::vec2 at = centre + velocity * travelled;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // Corners run counter-clockwise from the lower left; the lower edge takes uv.w and the upper
    // uv.y.
    vertices.push_back({glm::vec3(at.x - half, at.y - half, 0), {uv.x, uv.w}, c});
    vertices.push_back({glm::vec3(at.x + half, at.y - half, 0), {uv.z, uv.w}, c});
    vertices.push_back({glm::vec3(at.x + half, at.y + half, 0), {uv.z, uv.y}, c});
    vertices.push_back({glm::vec3(at.x - half, at.y + half, 0), {uv.x, uv.y}, c});
    for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + k);
  }
  AppendTriangles(out, context, sprite ? sprite->texture : nullptr, vertices, indices);
}

}  // namespace engine::ui
