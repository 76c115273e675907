// Button click sound: binding to the sibling button and playing through the sound handler.
#include "game/foundation/services/ButtonClickSound.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

#include "game/foundation/services/SoundHandler.h"

namespace game {

void ButtonClickSound::Awake() { TryBind(); }

void ButtonClickSound::Start() {
  // A builder may add the button after this component on an object that is already active.
  if (!bound_ && !TryBind())
    engine::Log::Warning("ButtonClickSound: no Button on '" + std::string(gameObject().name()) +
                         "'; its clicks play no sound");
}

bool ButtonClickSound::TryBind() {
  if (bound_) return true;
  auto* button = GetComponent<engine::ui::Button>();
  if (!button) return false;
  // Bound to this component: the button outliving it skips the listener instead of calling it.
  button->onClick.Add(this, &ButtonClickSound::PlayButtonClickSound);
  bound_ = true;
  return true;
}

void ButtonClickSound::PlayButtonClickSound() {
  if (SoundHandler* handler = SoundHandler::Instance())
    handler->PlaySound(overrideClip ? soundType : SoundType::ButtonClick);
}

}  // namespace game
