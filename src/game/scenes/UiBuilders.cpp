/*
 * Turns style structs into interface widgets by adding components to game objects that have a
 * RectTransform. MakeText, MakeImage and MakeButton create a child rectangle and pass it to the
 * matching Add function, and rows, bars and popup frames are put together from those same steps.
 * No state is kept between calls: what is built lives in the transform tree, and the returned
 * references and pointers lead into it. Labels, icons and close buttons are sized or placed from
 * their object's size at the moment of the call, so that size has to be set first and later
 * changes are not followed.
 */
#include "game/scenes/UiBuilders.h"

#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"

#include "game/foundation/services/ButtonClickSound.h"
#include "game/foundation/util/RectFillBar.h"
#include "game/interface/views/PopUpAnimation.h"

namespace game::scene_ui {

using engine::GameObject;
using engine::ui::RectTransform;

engine::ui::Canvas& MakeScreenCanvas(const std::string& name, engine::Transform* parent, int sortingOrder,
                                     bool active) {
  GameObject& go = GameObject::Create<RectTransform>(name, parent, active);
  auto& canvas = go.AddComponent<engine::ui::Canvas>();
  canvas.SetRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
  canvas.SetSortingOrder(sortingOrder);
  auto& scaler = go.AddComponent<engine::ui::CanvasScaler>();
  scaler.SetReferenceResolution({1080, 1920});
  scaler.SetMatchWidthOrHeight(0.5f);
  return canvas;
}

GameObject& MakeRect(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                     bool active) {
  GameObject& go = GameObject::Create<RectTransform>(name, &parent, active);
  Rect(go).SetSizeDelta(size);
  Rect(go).SetAnchoredPosition(position);
  return go;
}

GameObject& MakeFullScreen(const std::string& name, engine::Transform& parent, bool active) {
  GameObject& go = GameObject::Create<RectTransform>(name, &parent, active);
  Rect(go).FillParent();
  return go;
}

RectTransform& Pin(GameObject& go, glm::vec2 anchor) {
  RectTransform& rect = Rect(go);
  rect.SetAnchors(anchor, anchor);
  return rect;
}

RectTransform& Pin(GameObject& go, glm::vec2 anchor, glm::vec2 pivot) {
  RectTransform& rect = Pin(go, anchor);
  rect.SetPivot(pivot);
  return rect;
}

engine::ui::Text& AddText(GameObject& go, const TextStyle& style) {
  auto& t = go.AddComponent<engine::ui::Text>();
  t.SetText(style.text);
  t.SetFontSize(style.font);
  t.SetAlignment(style.align);
  t.SetColor(style.color);
  t.SetRaycastTarget(style.raycast);
  if (style.overflow) t.SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
  // The style's font size is the upper limit, so text only ever shrinks: font 40 with shrinkTo 24
  // lets it settle between 24 and 40. At 0 best fit is left alone and the font size stays as set.
  if (style.shrinkTo > 0) {
    t.SetResizeTextForBestFit(true);
    t.SetResizeTextMinSize(style.shrinkTo);
    t.SetResizeTextMaxSize(style.font);
  }
  return t;
}

engine::ui::Text& MakeText(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                           const TextStyle& style) {
  return AddText(MakeRect(name, parent, position, size), style);
}

engine::ui::Text& MakeText(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                           const std::string& text, int fontSize, Color color, engine::ui::TextAnchor alignment) {
  // Only the four listed fields are set, so labels made this way never shrink, overflow or take
  // taps.
  return MakeText(name, parent, position, size, {.text = text, .font = fontSize, .color = color, .align = alignment});
}

// The canvas is sized in canvas units and its object scaled down to world units: the default
// 100×50 at scale 0.01 covers 1×0.5 units under an unscaled parent. The label is a child of that
// canvas, so its font size counts in canvas units too.
engine::ui::Text& MakeWorldText(const std::string& name, engine::Transform& parent, const WorldTextStyle& canvas,
                                const TextStyle& style) {
  GameObject& canvasObject = GameObject::Create<RectTransform>(canvas.canvasName, &parent);
  canvasObject.transform().SetLocalPosition(canvas.position);
  canvasObject.transform().SetLocalScale(glm::vec3(canvas.scale));
  canvasObject.AddComponent<engine::ui::Canvas>().SetRenderMode(engine::ui::RenderMode::WorldSpace);
  Rect(canvasObject).SetSizeDelta(canvas.size);
  GameObject& label = canvas.fill ? MakeFullScreen(name, canvasObject.transform(), true)
                                  : MakeRect(name, canvasObject.transform(), {0, 0}, canvas.size);
  return AddText(label, style);
}

engine::ui::Image& AddImage(GameObject& go, const ImageStyle& style) {
  auto& image = go.AddComponent<engine::ui::Image>();
  image.SetColor(style.color);
  // Without a sprite the image keeps only its colour, which is how the dimmed backdrops are made.
  // One nonzero border is enough to choose slicing, which keeps rounded corners from stretching
  // with the rectangle.
  if (style.sprite.sprite) {
    if (style.sprite.sprite->border != glm::vec4(0)) image.SetType(engine::ui::ImageType::Sliced);
    image.SetSprite(style.sprite.sprite);
  }
  image.SetRaycastTarget(style.raycast);
  if (style.preserveAspect) image.SetPreserveAspect(true);
  return image;
}

engine::ui::Image& MakeImage(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                             const ImageStyle& style) {
  return AddImage(MakeRect(name, parent, position, size), style);
}

engine::ui::Image& AddImage(GameObject& go, Color color, SpritePtr sprite, bool raycast) {
  return AddImage(go, {.color = color, .sprite = std::move(sprite), .raycast = raycast});
}

engine::ui::Image& AddIcon(GameObject& go, std::string_view icon) { return AddImage(go, {.sprite = icon}); }

engine::ui::Image& AddIconButtonFace(GameObject& go, Color face, std::string_view icon, float iconScale) {
  auto& image = AddImage(go, {.color = face, .sprite = "Shape/Circle/128", .raycast = true});
  // The icon is measured from the face's current size: a 100×100 face at scale 0.7 gets a 70×70
  // icon. No button component is added here, only the face that one can use.
  const glm::vec2 size = Rect(go).sizeDelta();
  AddIcon(MakeRect("Icon", go.transform(), {0, 0}, size * iconScale), icon);
  return image;
}

// Both the sprite and its pixels are copied before tinting, so other images that use the generated
// sprite keep their look. Each pixel is multiplied by the colour: pure white becomes the colour
// itself, and darker pixels give darker shades of it. A base without a texture yields a renamed
// copy with nothing tinted.
SpritePtr Tinted(const std::string& name, std::string_view baseName, Color color) {
  SpritePtr base = engine::SpriteGenerator::Get(baseName);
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

engine::ui::Button& AddButton(GameObject& go, ButtonStyle style) {
  AddImage(go, {.color = style.face, .sprite = std::move(style.sprite), .raycast = true});
  auto& button = go.AddComponent<engine::ui::Button>();
  if (style.clickSound) go.AddComponent<ButtonClickSound>();
  // The label covers the whole face but does not take taps, so a press on the text still lands on
  // the face image beneath it.
  if (!style.label.empty())
    MakeText("Label", go.transform(), {0, 0}, Rect(go).sizeDelta(),
             {.text = style.label, .font = style.font, .color = style.ink});
  // An empty callback is not registered; the caller can still add a listener to the returned
  // button.
  if (style.onClick) button.onClick.Add(&button, std::move(style.onClick));
  return button;
}

engine::ui::Button& MakeButton(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                               ButtonStyle style) {
  return AddButton(MakeRect(name, parent, position, size), std::move(style));
}

std::vector<engine::ui::Button*> MakeButtonRow(engine::Transform& parent, glm::vec2 centre, glm::vec2 size, float step,
                                               std::vector<RowButton> buttons) {
  std::vector<engine::ui::Button*> made;
  // Offset of the first centre from the row's middle. Three buttons with step 200 start at -200
  // and land on -200, 0 and 200; two land on -100 and 100. With an empty list this value goes
  // unused, since the loop never runs and an empty vector is returned.
  const float first = -step * static_cast<float>(buttons.size() - 1) / 2.0f;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const glm::vec2 position{centre.x + first + step * static_cast<float>(i), centre.y};
    made.push_back(&MakeButton(buttons[i].name, parent, position, size, std::move(buttons[i].style)));
  }
  return made;
}

engine::ui::Button& MakeCloseButton(GameObject& panel, std::function<void()> onClick, const CloseButtonStyle& style) {
  // Half the panel's size is its top-right corner seen from its centre. A 900×1200 panel with the
  // default inset puts the button's centre at (380, 530), and its 90-unit face then ends 25 units
  // short of both edges.
  const glm::vec2 half = Rect(panel).sizeDelta() / 2.0f;
  return MakeButton("CloseButton", panel.transform(), half - style.inset, {style.size, style.size},
                    {.label = "X", .font = style.font, .face = style.face, .onClick = std::move(onClick)});
}

RectFillBar& MakeBar(const std::string& trackName, const std::string& fillName, engine::Transform& parent,
                     glm::vec2 position, const BarStyle& style) {
  GameObject& track = MakeRect(trackName, parent, position, style.trackSize);
  AddImage(track, {.color = style.track, .sprite = style.trackSprite});
  // The inset is taken off both sides of each axis: a 400×40 track with inset 4 holds a 392×32
  // fill, whose minFillValue below becomes 32/392, about 0.08.
  const glm::vec2 fillSize = style.trackSize - glm::vec2(2 * style.inset);
  GameObject& fill = MakeRect(fillName, track.transform(), {style.inset, 0}, fillSize);
  // With anchor and pivot both on the left edge's middle, the x position given above counts from
  // the track's left side, and a change of width moves only the right end.
  RectTransform& rect = Pin(fill, {0, 0.5f}, {0, 0.5f});
  AddImage(fill, {.color = style.fill, .sprite = style.fillSprite});
  auto& bar = fill.AddComponent<RectFillBar>();
  bar.rectTransform = &rect;
  bar.width = fillSize.x;
  bar.height = fillSize.y;
  bar.minFillValue = fillSize.y / fillSize.x;  // narrower than its height the capsule loses its ends
  // Comes last, once the bar has its rectangle and sizes. Without it the fill keeps the full width
  // it was built with.
  if (style.startEmpty) bar.Fill(0);
  return bar;
}

PopupFrame MakePopupFrame(GameObject& root, const PopupStyle& style) {
  PopupFrame frame{&root, nullptr, nullptr, nullptr};
  // Either way a dimmed image catches the taps beside the panel. The child form also returns its
  // button, with no listener attached yet, so the caller decides what such a tap does; in the
  // other form `backdrop` stays null.
  if (style.backdropButton) {
    GameObject& dim = MakeFullScreen("Backdrop", root.transform(), true);
    AddImage(dim, {.color = kPalette.dim, .raycast = true});
    frame.backdrop = &dim.AddComponent<engine::ui::Button>();
  } else {
    AddImage(root, {.color = kPalette.dim, .raycast = true});  // modal: taps beside the panel stay here
  }
  GameObject& panel = MakeRect("Panel", root.transform(), style.panelPosition, style.panelSize);
  AddImage(panel, {.color = kPalette.panel, .sprite = "Panel/Rounded/40", .raycast = true});
  frame.panel = &panel;
  // The animation sits on the root but is given only the panel and its group, so the backdrop is
  // not among its targets. MakePopup later passes it on to the view.
  if (style.animated) {
    auto& group = panel.AddComponent<engine::ui::CanvasGroup>();
    auto& animation = root.AddComponent<PopUpAnimation>();
    animation.ViewObject = &panel;
    animation.cg = &group;
    frame.animation = &animation;
  }
  // The title's centre lies 80 units below the panel's top edge: at a height of 1200 that is y =
  // 520 from the centre. The width leaves 100 units free on each side, so a panel must be wider
  // than 200.
  if (!style.title.empty())
    frame.title = &MakeText("Title", panel.transform(), {0, style.panelSize.y / 2 - 80}, {style.panelSize.x - 200, 100},
                            {.text = style.title, .font = style.titleFont});
  return frame;
}

}  // namespace game::scene_ui
