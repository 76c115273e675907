// A town model header: the town may include the interface below it.
#pragma once
#include "game/interface/views/MainView.h"
