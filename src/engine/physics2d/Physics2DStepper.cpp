// The routine that steps the 2D world once per fixed step.
#include "engine/physics2d/Physics2DStepper.h"

#include "engine/physics2d/Physics2D.h"
#include "engine/time/Time.h"

namespace engine {

void Physics2DStepper::OnEnable() { StartRoutine(Run()); }

Routine Physics2DStepper::Run() {
  for (;;) {
    co_await FixedStep{};
    Physics2D::Step(Time::fixedDeltaTime());
  }
}

}  // namespace engine
