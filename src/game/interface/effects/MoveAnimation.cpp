// Icon rows sliding to their hidden place and back.
#include "game/interface/effects/MoveAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include "game/interface/effects/MoveAnimationHandler.h"

namespace game {

// Slides the icons of a list between their recorded rest places and an offset from them, with one
// routine per icon. StartAni picks the curve and starts Row, which launches a Slide for each
// usable icon and waits between launches. The slides share startPos and animationCurve, so
// startPos has to match objectList index for index.
void MoveAnimation::Start() { RecordRestPlaces(); }

void MoveAnimation::RecordRestPlaces() {
  startPos.clear();
  for (const auto& h : objectList) {
    engine::Transform* t = h.Get();
    // A gone icon still gets an entry, which keeps the later indices aligned with objectList.
    startPos.push_back(t ? t->localPosition() : glm::vec3(0));
  }
}

void MoveAnimation::StartAni(bool isShow) {
  if (startPos.size() != objectList.size()) RecordRestPlaces();  // asked before it started
  animationCurve = isShow ? curve : reverseCurve;
  if (gameObject().activeInHierarchy()) routine_ = StartRoutine(Row());
}

engine::Routine MoveAnimation::Row() {
  for (std::size_t i = 0; i < objectList.size(); ++i) {
    engine::Transform* icon = objectList[i].Get();
    if (!icon || !icon->gameObject().activeSelf()) continue;
    engine::Transform* parent = icon->parent();
    if (parent && !parent->gameObject().activeSelf()) continue;
    StartRoutine(Slide(i));
    co_await engine::Seconds{wait};
  }
}

engine::Routine MoveAnimation::Slide(std::size_t index) {
  MoveAnimationHandler* handler = MoveAnimationHandler::Instance();
  const bool showing = handler ? handler->isShow : true;
  const float seconds = showing ? time : reverseTime;
  const float rate = seconds > 0 ? 1.0f / seconds : 0.0f;
  float p = 0;
  do {
    // A duration of 0 or less sets p to 1 at once, so the icon is posed a single time, at the
    // curve's end.
    p = rate > 0 ? p + engine::Time::deltaTime() * rate : 1.0f;
    engine::Transform* icon = objectList[index].Get();
    if (!icon) co_return;
    // With position (100, 0, 0), a curve value of 0.25 puts the icon 75 units in x from its rest
    // place.
    icon->SetLocalPosition(startPos[index] + position * (1 - animationCurve.Evaluate(p)));
    co_await engine::NextFrame{};
  } while (p < 1);
}

}  // namespace game
