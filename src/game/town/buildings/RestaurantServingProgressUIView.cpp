// The serving pop-up, its reward and its pool.
#include "game/town/buildings/RestaurantServingProgressUIView.h"

#include <utility>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include "game/foundation/economy/CommonSpriteHandler.h"
#include "game/foundation/economy/Currency.h"
#include "game/foundation/save/DataManager.h"

namespace game {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

// Canvas units of the pop-up; the canvas maps 16 of them to one world unit, so at the town's
// default zoom the bar stands about 24 pixels tall on a 1280-pixel-high screen and the amount's
// digits about 28.
constexpr float kCanvasScale = 0.06f;
// Sizes are in canvas units. The border is added on both sides, so the dark backing comes out at
// 108 by 34 around a bar of 100 by 26.
constexpr glm::vec2 kBarSize{100.0f, 26.0f};
constexpr float kBarBorder = 4.0f;
constexpr float kIconSize = 48.0f;
// The pop-up canvas stands this far in front of its owner, towards the camera, so that the
// building's own walls never hide it.
constexpr float kCanvasLift = 25.0f;

// The cast is unchecked, so it holds only for objects made with GameObject::Create or
// CreateInactive of RectTransform, as the ones passed to it here are.
RectTransform& Rect(GameObject& go) { return static_cast<RectTransform&>(go.transform()); }

// Both anchors sit at the parent's middle, so `position` is an offset from that middle and `size`
// is the full size, whatever size the parent has.
GameObject& UiNode(std::string name, engine::Transform& parent, glm::vec2 size, glm::vec2 position = {0, 0}) {
  GameObject& go = GameObject::Create<RectTransform>(std::move(name), &parent);
  RectTransform& rect = Rect(go);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return go;
}

}  // namespace

// A missing data manager and an unknown currency end the same way: nothing is paid and the caller
// is not told.
void ServingCurrencyReward::GiveReward() const {
  DataManager* data = DataManager::Instance();
  Currency* currency = data ? data->GetCurrency(currencyID) : nullptr;
  if (currency) currency->Add(static_cast<float>(currencyValue));
}

// Without a sprite handler the icon is null, and SetAndPlayRewardView passes that null on with the
// amount.
std::shared_ptr<const engine::Sprite> ServingCurrencyReward::GetRewardImageSprite() const {
  if (CommonSpriteHandler* sprites = CommonSpriteHandler::Instance()) return sprites->GetCurrencySprite(currencyID);
  return nullptr;
}

RestaurantServingProgressUIView& RestaurantServingProgressUIView::Create(engine::Transform* parent) {
  // The root starts inactive, so the pool counts the new pop-up as free until
  // InitServingProgressUIView switches it on.
  GameObject& root = GameObject::CreateInactive<RectTransform>("ServingProgressView", parent);
  Rect(root).SetSizeDelta({kBarSize.x + 2 * kBarBorder, kBarSize.y + 2 * kBarBorder});
  auto& view = root.AddComponent<RestaurantServingProgressUIView>();

  GameObject& progress =
      UiNode("Progress", root.transform(), {kBarSize.x + 2 * kBarBorder, kBarSize.y + 2 * kBarBorder});
  auto& backing = progress.AddComponent<engine::ui::Image>();
  backing.SetColor(engine::Color(0.16f, 0.17f, 0.20f, 0.9f));
  GameObject& bar = UiNode("Bar", progress.transform(), kBarSize);
  auto& fill = bar.AddComponent<engine::ui::Image>();
  fill.SetColor(engine::Color(0.36f, 0.80f, 0.33f));
  // The bar keeps its full rectangle and only the filled share is drawn, growing from the left
  // edge, so SetProgressView never has to resize anything.
  fill.SetType(engine::ui::ImageType::Filled);
  fill.SetFillMethod(engine::ui::FillMethod::Horizontal);
  fill.SetFillOrigin(static_cast<int>(engine::ui::OriginHorizontal::Left));
  fill.SetFillAmount(0);

  // The row is 208 units wide. The icon's centre lies at -80, so it covers -104 to -56; the text's
  // centre lies at 30 with a width of 150, so it starts at -45, 11 units after the icon.
  GameObject& reward = UiNode("Reward", root.transform(), {kIconSize + 160.0f, kIconSize});
  auto& row = reward.AddComponent<UIImageTextView>();
  GameObject& icon = UiNode("Icon", reward.transform(), {kIconSize, kIconSize}, {-80.0f, 0});
  row.viewImage = engine::Handle<engine::ui::Image>(&icon.AddComponent<engine::ui::Image>());
  GameObject& label = UiNode("Amount", reward.transform(), {150.0f, kIconSize}, {30.0f, 0});
  auto& text = label.AddComponent<engine::ui::Text>();
  text.SetFontSize(40);
  text.SetAlignment(engine::ui::TextAnchor::MiddleLeft);
  text.SetColor(engine::Color(1.0f, 0.86f, 0.30f));
  row.viewText = engine::Handle<engine::ui::Text>(&text);
  // The bar comes first in a pop-up's life, so the reward row stays off until a reward is set.
  reward.SetActive(false);

  // The other methods reach the parts only through these handles and skip a part whose handle is
  // empty, so a part left unwired here would simply never change.
  view.progressViewParent = engine::Handle<RectTransform>(&Rect(progress));
  view.progressViewImage = engine::Handle<engine::ui::Image>(&fill);
  view.progressRewardUIImageTextView = engine::Handle<UIImageTextView>(&row);
  view.myRectTransform = engine::Handle<RectTransform>(&Rect(root));
  return view;
}

void RestaurantServingProgressUIView::Awake() {
  // The checked cast leaves the handle empty if the object carries a plain transform.
  myRectTransform = engine::Handle<RectTransform>(dynamic_cast<RectTransform*>(&transform()));
}

void RestaurantServingProgressUIView::OnDisable() {
  // A pop-up switched off mid-rise must not finish that rise after it has been handed out again.
  rise_.Kill();
  rise_ = {};
}

// Call this before asking the pool for another pop-up. The pool tells free from used only by the
// active state, and this is where a pop-up becomes active.
void RestaurantServingProgressUIView::InitServingProgressUIView(engine::Transform& targetTransform) {
  // A rise left from the last use would go on moving the pop-up away from its new target, so it is
  // stopped before the position is set.
  rise_.Kill();
  rise_ = {};
  transform().SetPosition(targetTransform.position());
  // The world position has to be set first: the local z exists only relative to the canvas, and
  // clearing it drops the target's depth while keeping its place in the canvas plane.
  glm::vec3 local = transform().localPosition();
  local.z = 0;
  transform().SetLocalPosition(local);
  gameObject().SetActive(true);
  if (RectTransform* progress = progressViewParent.Get()) progress->gameObject().SetActive(true);
  if (UIImageTextView* reward = progressRewardUIImageTextView.Get()) reward->ResetView();
}

// Values past 1 do arrive: the supermarket's serving loop ends on a step above 1, and passes
// infinity for a serve time of 0.
void RestaurantServingProgressUIView::SetProgressView(float progress) {
  if (engine::ui::Image* bar = progressViewImage.Get()) bar->SetFillAmount(progress);
}

void RestaurantServingProgressUIView::SetAndPlayRewardView(std::shared_ptr<const engine::Sprite> icon,
                                                           std::int64_t amount) {
  if (RectTransform* progress = progressViewParent.Get()) progress->gameObject().SetActive(false);
  if (UIImageTextView* reward = progressRewardUIImageTextView.Get()) {
    // The rise moves the pop-up's own transform, so the row only has to be centred in it once.
    reward->transform().SetLocalPosition(glm::vec3(0));
    reward->SetView(std::move(icon), "+" + engine::ToString(amount));
  }
  // Under a switched-off parent the rise is not started. The pool already counts such a pop-up as
  // free, so nothing has to hide it later.
  if (!gameObject().activeInHierarchy()) return;
  rise_.Kill();
  // The completion callback holds a handle instead of `this`, so it does nothing if the pop-up was
  // destroyed during the rise.
  engine::Handle<RestaurantServingProgressUIView> self(this);
  rise_ = engine::Tweens::Sequence();
  // The target is a world height, so the canvas scale does not shrink the climb: from y = 12 the
  // pop-up ends at y = 22.
  rise_.Append(engine::Tweens::MoveY(transform(), transform().position().y + kRewardRise, kRewardRiseSeconds));
  rise_.OnComplete([self] {
    if (RestaurantServingProgressUIView* view = self.Get()) view->HideAndResetView();
  });
}

void RestaurantServingProgressUIView::HideAndResetView() {
  rise_.Kill();
  rise_ = {};
  // Switching the object off is what returns the pop-up to the pool; no list has to be updated.
  gameObject().SetActive(false);
}

// ---- pool

engine::Transform& RestaurantServingProgressUIViewPool::CreateCanvas(engine::Transform& owner) {
  GameObject& go = GameObject::Create<RectTransform>("ServingProgressViews", &owner);
  auto& canvas = go.AddComponent<engine::ui::Canvas>();
  canvas.SetRenderMode(engine::ui::RenderMode::WorldSpace);
  Rect(go).SetSizeDelta({100.0f, 100.0f});
  // Children are laid out in canvas units and shrunk here: the 100-unit bar becomes 6 units long
  // in the owner's space.
  go.transform().SetLocalScale(glm::vec3(kCanvasScale));
  if (engine::Camera* camera = engine::Camera::main()) {
    const glm::quat facing = camera->transform().rotation();
    go.transform().SetRotation(facing);
    // The lift is turned with the camera before it is subtracted. With an unrotated camera and an
    // owner at (10, 5, 100) the canvas stands at (10, 5, 75).
    go.transform().SetPosition(owner.position() - facing * glm::vec3(0, 0, kCanvasLift));
  }
  return go.transform();
}

RestaurantServingProgressUIView* RestaurantServingProgressUIViewPool::GetInactiveRestaurantServingProgressViewFromList()
    const {
  // Handles of destroyed pop-ups stay in the list and are skipped. A pop-up under a switched-off
  // parent also counts as free, since the whole hierarchy is tested.
  for (const auto& handle : generatedRestaurantServingProgressUIViews)
    if (RestaurantServingProgressUIView* view = handle.Get(); view && !view->gameObject().activeInHierarchy())
      return view;
  return nullptr;
}

RestaurantServingProgressUIView& RestaurantServingProgressUIViewPool::GetNewRestaurantServingProgressView(
    engine::Transform& owner) {
  // `owner` matters only while there is no live canvas. Later calls keep using the first canvas,
  // whichever owner they pass.
  if (!progressViewsParent.Get()) progressViewsParent = engine::Handle<engine::Transform>(&CreateCanvas(owner));
  RestaurantServingProgressUIView& view = RestaurantServingProgressUIView::Create(progressViewsParent.Get());
  generatedRestaurantServingProgressUIViews.emplace_back(&view);
  return view;
}

RestaurantServingProgressUIView& RestaurantServingProgressUIViewPool::GetUnUsedRestaurantServingProgressUIView(
    engine::Transform& owner) {
  if (RestaurantServingProgressUIView* free = GetInactiveRestaurantServingProgressViewFromList()) return *free;
  return GetNewRestaurantServingProgressView(owner);
}

}  // namespace game
