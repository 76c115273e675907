// A view type with nothing of its own beyond the view base.
#pragma once

#include "game/interface/views/BaseView.h"

namespace game {

class GameplayView : public BaseView {};

}  // namespace game
