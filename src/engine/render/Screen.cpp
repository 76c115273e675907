// Screen size.
#include "engine/render/Screen.h"

namespace engine {
namespace {
// One process-wide screen size, read by the getters; SetSize swaps non-positive values for 1 or 96
// dpi, so layout maths can divide by them.
int gWidth = 720, gHeight = 1280;
float gDpi = 320.0f;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
float Screen::dpi() { return gDpi; }

void Screen::SetSize(int width, int height, float dpi) {
  gWidth = width > 0 ? width : 1;
  gHeight = height > 0 ? height : 1;
  gDpi = dpi > 0 ? dpi : 96.0f;
}

void Screen::Reset() { SetSize(720, 1280, 320.0f); }

}  // namespace engine
