// Small helpers the scene builders share to lay out interface objects in canvas units.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::scene_ui {

// The interface's warm palette, shared by the loading screens and the town's screens.
inline constexpr engine::Color kWarmWhite{1.0f, 0.97f, 0.91f};
inline constexpr engine::Color kPanelColor{1.0f, 0.97f, 0.92f};
inline constexpr engine::Color kInkColor{0.30f, 0.19f, 0.13f};
inline constexpr engine::Color kAccentColor{0.91f, 0.50f, 0.22f};
inline constexpr engine::Color kDimColor{0.10f, 0.06f, 0.04f, 0.45f};

inline engine::ui::RectTransform& Rect(engine::GameObject& go) {
  return static_cast<engine::ui::RectTransform&>(go.transform());
}

/// A rectangle of `size` at `position` from its anchor (the parent's centre by default).
inline engine::GameObject& MakeRect(const std::string& name, engine::Transform& parent, glm::vec2 position,
                                    glm::vec2 size, bool active = true) {
  engine::GameObject& go = engine::GameObject::Create<engine::ui::RectTransform>(name, &parent, active);
  Rect(go).SetSizeDelta(size);
  Rect(go).SetAnchoredPosition(position);
  return go;
}

/// A rectangle that fills its parent.
inline engine::GameObject& MakeFullScreen(const std::string& name, engine::Transform& parent, bool active) {
  engine::GameObject& go = engine::GameObject::Create<engine::ui::RectTransform>(name, &parent, active);
  Rect(go).FillParent();
  return go;
}

/// A label that ignores taps.
inline engine::ui::Text& MakeText(const std::string& name, engine::Transform& parent, glm::vec2 position,
                                  glm::vec2 size, const std::string& text, int fontSize, engine::Color color,
                                  engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter) {
  engine::GameObject& go = MakeRect(name, parent, position, size);
  auto& t = go.AddComponent<engine::ui::Text>();
  t.SetText(text);
  t.SetFontSize(fontSize);
  t.SetAlignment(alignment);
  t.SetColor(color);
  t.SetRaycastTarget(false);
  return t;
}

}  // namespace game::scene_ui
