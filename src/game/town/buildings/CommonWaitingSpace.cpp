// One spot of a waiting line: every operation is small enough to live in the header.
#include "game/town/buildings/CommonWaitingSpace.h"
