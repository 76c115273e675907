#include "game/interface/views/MainView.h"  // layer-exception: left behind after the edge went

#include <vector>
