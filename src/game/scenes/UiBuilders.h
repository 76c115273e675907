// The scene builders' one widget kit: the palette every interface look comes from, and the
// builders of rectangles, labels, images, buttons, bars and popups, each taking its look as a
// small options struct (designated initialisers name what a call sets; the rest keeps the
// defaults below). Sizes and positions are canvas units of the 1080×1920 reference.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {
class Button;
class Canvas;
}  // namespace engine::ui

namespace game {
class PopUpAnimation;
class RectFillBar;
}  // namespace game

namespace game::scene_ui {

// The names every builder uses come with `using namespace scene_ui`.
using engine::Color;
using engine::GameObject;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using SpritePtr = std::shared_ptr<const engine::Sprite>;

/// Every colour the interface paints its widgets with, by role. Scenes' world materials (grass,
/// walls, rock) are not interface looks and stay with their builders.
struct Palette {
  // Surfaces.
  Color panel{1.0f, 0.97f, 0.92f};  // light popup panels
  // The floating building views' panels, a little see-through over the town.
  Color viewPanel{1.0f, 0.97f, 0.92f, 0.94f};
  Color card{0.96f, 0.90f, 0.80f};                 // tabs, usage rows and cards laid on a panel
  Color missionRow{1.0f, 0.92f, 0.82f};            // the mission list's rows
  Color shopRow{0.93f, 0.86f, 0.76f};              // the mine shop's rows
  Color dim{0.10f, 0.06f, 0.04f, 0.45f};           // the backdrop behind a modal popup
  Color pill{0.22f, 0.13f, 0.08f, 0.78f};          // dark counter pills
  Color darkBand{0.22f, 0.13f, 0.08f, 0.82f};      // the mission bar and the construction countdown
  Color toast{0.22f, 0.13f, 0.08f, 0.88f};         // toast messages
  Color loadingTrack{0.25f, 0.13f, 0.07f, 0.35f};  // the loading bar's track
  Color glow{1.0f, 1.0f, 1.0f, 0.08f};             // soft light behind a title
  // Text.
  Color warmWhite{1.0f, 0.97f, 0.91f};    // labels on dark or coloured faces
  Color ink{0.30f, 0.19f, 0.13f};         // text on light panels
  Color enoughText{0.12f, 0.42f, 0.16f};  // a cost the player can pay
  Color shortText{0.70f, 0.13f, 0.10f};   // a cost the player cannot pay
  Color alertInk{0.66f, 0.13f, 0.09f};    // alert text on its pale band
  Color waterText{0.55f, 0.85f, 1.0f};    // the hose game's water-storage line on its dim screen
  // The build card's cost rows: pale green when the player has enough, pale red when short.
  Color rowEnough{0.88f, 0.95f, 0.86f};
  Color rowShort{0.99f, 0.88f, 0.85f};
  Color iconBackEnough{0.72f, 0.87f, 0.70f};
  Color iconBackShort{0.97f, 0.72f, 0.66f};
  // Button faces. Every face that carries a warm white label is dark enough to read it (4.5:1).
  Color accent{0.91f, 0.50f, 0.22f};        // orange: the interface's own colour (rings, ticks, selections, toggles)
  Color accentButton{0.74f, 0.31f, 0.05f};  // orange faces with a warm white label
  Color buildGreen{0.16f, 0.49f, 0.20f};    // the build card's BUILD when affordable
  Color disabled{0.42f, 0.41f, 0.40f};      // a face that cannot be pressed
  Color actionGreen{0.15f, 0.50f, 0.20f};   // the upgrade screen's UPGRADE and COLLECT when they can be pressed
  Color actionGrey{0.42f, 0.41f, 0.40f};    // ... and when they cannot
  Color claim{0.18f, 0.48f, 0.20f};         // mission claim
  Color alert{0.72f, 0.18f, 0.12f};         // red: close buttons of the upgrade screen, shortage bands
  Color adDouble{0.24f, 0.42f, 0.12f};      // the earnings dialog's advert double
  Color gemTriple{0.16f, 0.42f, 0.52f};     // the earnings dialog's gem triple
  Color gemButton{0.20f, 0.36f, 0.72f};     // gem-paid skips
  Color free{0.15f, 0.50f, 0.20f};          // free skips
  Color ad{0.22f, 0.36f, 0.74f};            // advert skips
  Color developer{0.45f, 0.35f, 0.60f};     // the developer options button
  Color toggleOff{0.55f, 0.53f, 0.50f};     // a switched-off settings toggle
  Color playGreen{0.16f, 0.49f, 0.20f};     // the mini-games' PLAY and CONTINUE
  Color backRed{0.70f, 0.22f, 0.17f};       // the mini-games' BACK
  Color exitRed{0.68f, 0.20f, 0.15f};       // the mini-games' EXIT
  // The mini-games' orange faces: the drill's heads, restart, pause, the mine's shop.
  Color machineButton{0.74f, 0.31f, 0.05f};
  Color priceShort{0.70f, 0.08f, 0.06f};      // an unaffordable machine upgrade price, on `priceShortFace`
  Color priceShortFace{0.85f, 0.84f, 0.82f};  // the light face of a machine upgrade the player cannot pay
  Color gemPay{0.10f, 0.40f, 0.50f};          // the mini-games' gem-paid faces
  // Currencies, progress and marks.
  Color coin{0.98f, 0.78f, 0.25f};
  Color gem{0.36f, 0.78f, 0.86f};
  Color chest{0.70f, 0.42f, 0.20f};
  Color explosive{0.85f, 0.22f, 0.18f};
  Color bomb{0.30f, 0.30f, 0.36f};
  Color progress{0.45f, 0.75f, 0.40f};             // mission progress fill
  Color missionTrack{0.30f, 0.19f, 0.13f, 0.18f};  // mission progress track
  Color ringTrack{0.30f, 0.19f, 0.13f, 0.35f};     // the houses' income ring track
  Color arrow{0.35f, 0.72f, 0.30f};                // the houses' upgrade arrow
  Color highlight{1.0f, 0.86f, 0.30f};             // tutorial highlight frames
  Color sparkle{1.0f, 0.85f, 0.30f, 0.7f};         // the drill's upgrade glow
  // The developer overlay's dark console look.
  Color devPanel{0.05f, 0.05f, 0.07f, 0.78f};
  Color devControl{0.16f, 0.16f, 0.20f, 0.90f};
  Color devText{0.88f, 0.90f, 0.92f};
  Color fpsGood{0.45f, 0.95f, 0.45f};
  Color fpsFair{1.0f, 0.80f, 0.30f};
  Color fpsPoor{1.0f, 0.40f, 0.35f};
  Color fpsBack{0.0f, 0.0f, 0.0f, 0.55f};
};

inline constexpr Palette kPalette{};

// Short names of the most used looks.
inline constexpr Color kWarmWhite = kPalette.warmWhite;
inline constexpr Color kPanelColor = kPalette.panel;
inline constexpr Color kInkColor = kPalette.ink;
inline constexpr Color kAccentColor = kPalette.accent;
inline constexpr Color kDimColor = kPalette.dim;

/// A sprite named by the sprite generator ("Panel/Rounded/28", "Icons/Coin") or one already made
/// (a tinted copy); empty for none.
struct SpriteRef {
  SpritePtr sprite;
  SpriteRef() = default;
  SpriteRef(std::nullptr_t) {}
  SpriteRef(SpritePtr s) : sprite(std::move(s)) {}
  SpriteRef(std::shared_ptr<engine::Sprite> s) : sprite(std::move(s)) {}
  SpriteRef(const char* name) : sprite(name ? engine::SpriteGenerator::Get(name) : nullptr) {}
  SpriteRef(std::string_view name) : sprite(name.empty() ? nullptr : engine::SpriteGenerator::Get(name)) {}
  SpriteRef(const std::string& name) : SpriteRef(std::string_view(name)) {}
};

inline engine::ui::RectTransform& Rect(engine::GameObject& go) {
  return static_cast<engine::ui::RectTransform&>(go.transform());
}

/// A screen-overlay canvas drawn at `sortingOrder`, scaled from the 1080×1920 reference matching
/// width and height halfway (portrait phones match either way; wide windows stay readable).
/// Inactive when `active` is false, so components added next wait for its activation to wake.
engine::ui::Canvas& MakeScreenCanvas(const std::string& name, engine::Transform* parent, int sortingOrder,
                                     bool active = true);

/// A rectangle of `size` at `position` from its anchor (the parent's centre by default).
engine::GameObject& MakeRect(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                             bool active = true);

/// A rectangle that fills its parent.
engine::GameObject& MakeFullScreen(const std::string& name, engine::Transform& parent, bool active);

/// Pins `go` to one point of its parent (both anchors at `anchor`, (0.5, 1) the top centre),
/// and sets its pivot when one is given.
engine::ui::RectTransform& Pin(engine::GameObject& go, glm::vec2 anchor);
engine::ui::RectTransform& Pin(engine::GameObject& go, glm::vec2 anchor, glm::vec2 pivot);

// ---- labels

struct TextStyle {
  std::string text{};
  int font = 40;
  Color color = kPalette.ink;
  engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter;
  /// Above 0: a text too long for its rect shrinks down to this size instead of losing its end.
  int shrinkTo = 0;
  /// Long lines run on past the rect's sides instead of wrapping (with `shrinkTo`, a long count
  /// shrinks onto one line).
  bool overflow = false;
  /// Labels ignore taps unless this is set.
  bool raycast = false;
};

/// A label on `go`.
engine::ui::Text& AddText(engine::GameObject& go, const TextStyle& style);
/// A label of `size` at `position`.
engine::ui::Text& MakeText(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                           const TextStyle& style);
/// The older positional form, kept while the mini-game builders move to `TextStyle`.
engine::ui::Text& MakeText(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                           const std::string& text, int fontSize, Color color,
                           engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter);

/// A label on its own world-space canvas (a sign in the town): `scale` world units per canvas unit.
struct WorldTextStyle {
  std::string canvasName{};
  glm::vec3 position{0};
  float scale = 0.01f;
  glm::vec2 size{100, 50};
  /// The label stretches over the canvas instead of taking `size` at its centre.
  bool fill = false;
};
engine::ui::Text& MakeWorldText(const std::string& name, engine::Transform& parent, const WorldTextStyle& canvas,
                                const TextStyle& style);

// ---- images

struct ImageStyle {
  Color color = Color::White();
  /// Sliced when the sprite has borders (panels, bars), simple otherwise (shapes, icons).
  SpriteRef sprite{};
  /// Images ignore taps unless this is set (backdrops, button faces, fields).
  bool raycast = false;
  bool preserveAspect = false;
};

engine::ui::Image& AddImage(engine::GameObject& go, const ImageStyle& style);
/// An image of `size` at `position`.
engine::ui::Image& MakeImage(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                             const ImageStyle& style);
/// The older positional form, kept while the mini-game builders move to `ImageStyle`.
engine::ui::Image& AddImage(engine::GameObject& go, Color color, SpritePtr sprite = nullptr, bool raycast = false);

/// A colour icon ("Icons/Coin") on `go`, drawn untinted so it keeps its own colours; it ignores taps.
engine::ui::Image& AddIcon(engine::GameObject& go, std::string_view icon);

/// A round button face of `face` colour on `go` (which catches the taps) with a colour icon inside,
/// at `iconScale` of the face.
engine::ui::Image& AddIconButtonFace(engine::GameObject& go, Color face, std::string_view icon, float iconScale = 0.7f);

/// A copy of a generated white sprite with its pixels tinted, for images that switch sprites to
/// change colour (button faces, row backgrounds and ticks).
SpritePtr Tinted(const std::string& name, std::string_view baseName, Color color);

// ---- buttons

/// Calls `method` on `target` while it lives (a tap after it is gone does nothing).
template <class C, class M>
std::function<void()> Call(C& target, M method) {
  engine::Handle<C> handle(&target);
  return [handle, method] {
    if (C* c = handle.Get()) (c->*method)();
  };
}

struct ButtonStyle {
  /// Empty: the face has no label.
  std::string label{};
  int font = 44;
  Color face = kPalette.accentButton;
  Color ink = kPalette.warmWhite;
  SpriteRef sprite = "Panel/Rounded/28";
  /// The game's tap sound on each press.
  bool clickSound = true;
  std::function<void()> onClick{};
};

/// A button on `go`: a face image that takes the taps, a centred label of the face's size.
engine::ui::Button& AddButton(engine::GameObject& go, ButtonStyle style);
engine::ui::Button& MakeButton(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                               ButtonStyle style);

/// One button of a row: its name and its look.
struct RowButton {
  std::string name;
  ButtonStyle style;
};
/// `buttons` side by side under `parent`, each of `size`, `step` apart from centre to centre and
/// the row centred on `centre`; returned in the order given.
std::vector<engine::ui::Button*> MakeButtonRow(engine::Transform& parent, glm::vec2 centre, glm::vec2 size, float step,
                                               std::vector<RowButton> buttons);

/// A popup's close button in its panel's top-right corner, `inset` from both edges to its centre.
struct CloseButtonStyle {
  float size = 90;
  int font = 44;
  Color face = kPalette.accentButton;
  glm::vec2 inset{70, 70};
};
engine::ui::Button& MakeCloseButton(engine::GameObject& panel, std::function<void()> onClick,
                                    const CloseButtonStyle& style = {});

// ---- bars

/// A capsule bar: a track with a fill that grows from its left edge, `inset` inside it.
struct BarStyle {
  glm::vec2 trackSize{0, 0};
  float inset = 0;
  Color track = kPalette.missionTrack;
  Color fill = kPalette.progress;
  SpriteRef trackSprite = "Bar/96x32";
  SpriteRef fillSprite = "Bar/96x32";
  /// Starts empty; otherwise full until its view first fills it.
  bool startEmpty = true;
};
RectFillBar& MakeBar(const std::string& trackName, const std::string& fillName, engine::Transform& parent,
                     glm::vec2 position, const BarStyle& style);

// ---- popups

struct PopupStyle {
  glm::vec2 panelSize{0, 0};
  glm::vec2 panelPosition{0, 0};
  /// Empty: no title line.
  std::string title{};
  int titleFont = 60;
  /// The backdrop is a child object with a button, so a tap beside the panel can be answered;
  /// otherwise the root itself is the backdrop and only swallows those taps.
  bool backdropButton = false;
  /// The panel slides in (a canvas group and the popup animation on the root).
  bool animated = true;
};

/// What a popup's frame is made of.
struct PopupFrame {
  engine::GameObject* root;
  engine::GameObject* panel;
  engine::ui::Button* backdrop;       // only with `backdropButton`
  PopUpAnimation* animation;          // only when `animated`
  engine::ui::Text* title = nullptr;  // only with a title
};

/// Makes `root` (which fills its parent) a modal popup: the dimmed backdrop and a rounded panel.
PopupFrame MakePopupFrame(engine::GameObject& root, const PopupStyle& style);

template <class V>
struct Popup {
  V& view;
  engine::GameObject& panel;
  PopupFrame frame;
};

/// A popup view (inactive) of class `V` on a full-screen object: the frame, then the view, which
/// plays the frame's animation and blocks the taps to what lies under it. Popups stay out of the
/// popup queue (the default): the town's main view stays open, so queued ones would wait for ever.
template <class V>
Popup<V> MakePopup(const std::string& name, engine::Transform& parent, const PopupStyle& style) {
  engine::GameObject& root = MakeFullScreen(name, parent, false);
  PopupFrame frame = MakePopupFrame(root, style);
  V& view = root.AddComponent<V>();
  if (frame.animation) view.viewAnimation = frame.animation;
  view.blockRayCast = true;
  return {view, *frame.panel, frame};
}

}  // namespace game::scene_ui
