#include "game/interface/views/MainView.h"

#include "game/town/model/Tovren.h"
#include <vector>
