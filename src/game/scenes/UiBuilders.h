// Small helpers the scene builders share to lay out interface objects in canvas units.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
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

/// An image of `color` with `sprite` (sliced when the sprite has borders); it catches taps only
/// when `raycast` is set.
inline engine::ui::Image& AddImage(engine::GameObject& go, engine::Color color,
                                   std::shared_ptr<const engine::Sprite> sprite = nullptr, bool raycast = false) {
  auto& image = go.AddComponent<engine::ui::Image>();
  image.SetColor(color);
  if (sprite) {
    if (sprite->border != glm::vec4(0)) image.SetType(engine::ui::ImageType::Sliced);
    image.SetSprite(std::move(sprite));
  }
  image.SetRaycastTarget(raycast);
  return image;
}

/// A colour icon ("Icons/Coin") on `go`, drawn untinted so it keeps its own colours; it ignores taps.
inline engine::ui::Image& AddIcon(engine::GameObject& go, std::string_view icon) {
  return AddImage(go, engine::Color::White(), engine::SpriteGenerator::Get(icon));
}

/// A round button face of `face` colour on `go` (which catches the taps) with a colour icon inside,
/// at `iconScale` of the face.
inline engine::ui::Image& AddIconButtonFace(engine::GameObject& go, engine::Color face, std::string_view icon,
                                            float iconScale = 0.7f) {
  auto& image = AddImage(go, face, engine::SpriteGenerator::Get("Shape/Circle/128"), true);
  const glm::vec2 size = Rect(go).sizeDelta();
  AddIcon(MakeRect("Icon", go.transform(), {0, 0}, size * iconScale), icon);
  return image;
}

/// A copy of a generated white sprite with its pixels tinted, for images that switch sprites to
/// change colour (button faces, row backgrounds and ticks).
inline std::shared_ptr<const engine::Sprite> Tinted(const std::string& name, std::string_view baseName,
                                                    engine::Color color) {
  std::shared_ptr<const engine::Sprite> base = engine::SpriteGenerator::Get(baseName);
  auto sprite = std::make_shared<engine::Sprite>(*base);
  sprite->name = name;
  if (base->texture) {
    engine::Image image = base->texture->image();
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) image.Set(x, y, image.Get(x, y) * color);
    sprite->texture = std::make_shared<engine::Texture>(name, std::move(image));
  }
  return sprite;
}

}  // namespace game::scene_ui
