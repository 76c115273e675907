#include "game/interface/views/MainView.h"

#include "game/town/model/Tovren.h"  // layer-exception: the view walks the town's slots
#include <vector>
