// Hidden component that steps the 2D world after every fixed step; made by Physics2D::Install.
#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Runs a routine waiting for each fixed step, which resumes after every FixedUpdate of that
/// step, so forces added in FixedUpdate act in the same step.
class Physics2DStepper : public Component {
 protected:
  void OnEnable() override;

 private:
  static Routine Run();
};

}  // namespace engine
