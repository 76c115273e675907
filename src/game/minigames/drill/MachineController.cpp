// Body set-up per machine head.
#include "game/minigames/drill/MachineController.h"

#include "game/minigames/drill/Excavator.h"
#include "game/minigames/drill/Vacuum.h"

namespace game {

void MachineController::SetUp(BaseComponent* component) {
  engine::Rigidbody2D* body = rigidbody2D.Get();
  if (!component || !body) return;
  if (dynamic_cast<Excavator*>(component)) {
    // Kinematic bodies get no contacts with the kinematic dirt here; the excavator's own
    // contact sensing (ExcavatorCollision) stands in for full kinematic contacts.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetVelocity({0, 0});
  } else if (dynamic_cast<Vacuum*>(component)) {
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    body->SetMass(kVacuumMass);
  }
}

}  // namespace game
