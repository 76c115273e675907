// The interface palette reads: every label colour stands out from the faces it is drawn on.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "game/scenes/UiBuilders.h"

namespace game::scene_ui {
namespace {

// Undoes the sRGB curve for one channel from 0 to 1: a straight line near black, a power curve
// above it. A stored 0.5 becomes about 0.214.
double Linear(float c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
// The weights add up to 1, so black gives 0 and white gives 1. Alpha is ignored.
double Luminance(Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }
/// The contrast ratio of two opaque colours, 1 to 21.
double Contrast(Color a, Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  // Putting the lighter colour on top makes the argument order irrelevant, and the 0.05 keeps
  // black from dividing by zero. White on black gives 1.05 / 0.05 = 21; white on a 0.5 grey gives
  // about 1.05 / 0.264 = 3.98, which would fail the test below.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(UiPalette, EveryLabelReadsOnItsFaceAtFourAndAHalfToOne) {
  const Palette& p = kPalette;
  struct Pair {
    const char* what;
    Color label;
    Color face;
  };
  // The pairs are listed by hand, so a new label and face combination is checked only once it has
  // a row here.
  const Pair pairs[] = {
      {"orange button", p.warmWhite, p.accentButton},
      {"BUILD", p.warmWhite, p.buildGreen},
      {"BUILD unaffordable", p.warmWhite, p.disabled},
      {"UPGRADE", p.warmWhite, p.actionGreen},
      {"UPGRADE unaffordable", p.warmWhite, p.actionGrey},
      {"claim", p.warmWhite, p.claim},
      {"red close", p.warmWhite, p.alert},
      {"advert double", p.warmWhite, p.adDouble},
      {"gem triple", p.warmWhite, p.gemTriple},
      {"gem skip", p.warmWhite, p.gemButton},
      {"free skip", p.warmWhite, p.free},
      {"advert skip", p.warmWhite, p.ad},
      {"PLAY", p.warmWhite, p.playGreen},
      {"BACK", p.warmWhite, p.backRed},
      {"EXIT", p.warmWhite, p.exitRed},
      {"machine tool", p.warmWhite, p.machineButton},
      {"dark band", p.warmWhite, p.darkBand},
      {"counter pill", p.warmWhite, p.pill},
      {"panel text", p.ink, p.panel},
      {"card text", p.ink, p.card},
      {"mission row", p.ink, p.missionRow},
      {"cost row, enough", p.enoughText, p.rowEnough},
      {"cost row, short", p.shortText, p.rowShort},
      {"track level", p.accentButton, p.panel},
      {"gem skip cost", p.ink, p.gem},
  };
  for (const Pair& pair : pairs) EXPECT_GE(Contrast(pair.label, pair.face), 4.5) << pair.what;
}

}  // namespace
}  // namespace game::scene_ui
