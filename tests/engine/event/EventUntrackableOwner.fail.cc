// Must not compile: a method subscription on an object whose end the event cannot see would
// call into the object after it is gone. CTest compiles this file and expects the refusal.
#include "engine/event/Event.h"

namespace {

struct PlainListener {
  void OnValue(int) {}
};

}  // namespace

void SubscribeAPlainObject(engine::Event<int>& event, PlainListener& listener) {
  event.Add(&listener, &PlainListener::OnValue);
}
