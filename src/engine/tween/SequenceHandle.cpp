// Sequence builders with their checks.
#include "engine/tween/SequenceHandle.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenRegistry.h"

namespace engine {

// Checks builder calls before they reach the SequenceTween behind the handle. Building resolves
// the sequence and refuses one that has started or is nested, then Child resolves the tween to be
// placed and refuses an unsuitable one. Both return null on refusal, and the builder returns
// itself either way, so a call chain carries on past a step that was not placed.
SequenceTween* SequenceHandle::Building(const char* what) const {
  Tween* t = LiveForChange(what);
  if (!t) return nullptr;
  if (!t->isSequence()) return nullptr;  // a SequenceHandle is only made for sequences
  auto* s = static_cast<SequenceTween*>(t);
  if (s->IsLocked()) {
    Log::Warning(std::string("Tweens: ") + what + " on a sequence that already started; ignored");
    return nullptr;
  }
  // The parent stored this sequence's length when it was placed, so a later change here would not
  // reach the parent's timeline.
  if (s->nested()) {
    Log::Warning(std::string("Tweens: ") + what + " on a sequence inside another sequence; build it before placing it");
    return nullptr;
  }
  return s;
}

Tween* SequenceHandle::Child(const TweenRef& tween, const char* what) const {
  Tween* c = TweenRegistry::Instance().Find(tween.key());
  const char* problem = nullptr;
  // The null test comes first because the later branches read through c; only the first problem
  // that applies is reported.
  if (!c || c->killed()) {
    problem = "was killed or never made";
  } else if (c->nested()) {
    problem = "is already in a sequence";
  } else if (c->started()) {
    problem = "already started";
  } else if (c->key() == key()) {
    // A sequence placed in itself would become its own child and be moved again by its own sweep.
    problem = "is the sequence itself";
  }
  if (problem) {
    Log::Warning(std::string("Tweens: ") + what + ": the tween " + problem + "; not placed");
    return nullptr;
  }
  return c;
}

SequenceHandle& SequenceHandle::Append(const TweenRef& tween) {
  // The sequence is checked before the child, so a refused sequence gives one warning and the
  // tween is not looked up.
  if (SequenceTween* s = Building("Append"))
    if (Tween* c = Child(tween, "Append")) s->Append(*c);
  return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenRef& tween) {
  if (SequenceTween* s = Building("Join"))
    if (Tween* c = Child(tween, "Join")) s->Join(*c);
  return *this;
}

SequenceHandle& SequenceHandle::Insert(float atTime, const TweenRef& tween) {
  if (SequenceTween* s = Building("Insert"))
    if (Tween* c = Child(tween, "Insert")) s->Insert(atTime, *c);
  return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  if (SequenceTween* s = Building("AppendInterval")) s->AppendInterval(seconds);
  return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
  if (SequenceTween* s = Building("PrependInterval")) s->PrependInterval(seconds);
  return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(TweenCallback callback) {
  if (SequenceTween* s = Building("AppendCallback")) s->AppendCallback(std::move(callback));
  return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atTime, TweenCallback callback) {
  if (SequenceTween* s = Building("InsertCallback")) s->InsertCallback(atTime, std::move(callback));
  return *this;
}

}  // namespace engine
