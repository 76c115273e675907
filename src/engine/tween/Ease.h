// Easing functions: maps of normalised time 0..1 to animation progress, shared by tweens and UI code.
#pragma once

#include <string_view>

namespace engine {

/// Classic easing shapes. `In` accelerates from rest, `Out` decelerates to rest, `InOut` does both.
/// Back overshoots (see `kDefaultOvershoot`), Elastic oscillates past the ends, Bounce rebounds.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// Number of Ease values, for tables that cover every ease.
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

/// How far the Back eases swing past their ends (about 10 % with this value).
inline constexpr float kDefaultOvershoot = 1.70158f;

/// Progress of `ease` at normalised time `t`. Time is clamped to 0..1 and the ends are exact:
/// 0 gives 0 and 1 gives 1 for every ease. `overshoot` only affects the Back eases.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

/// The ease's name as written in code ("OutBack"), for logs and test names.
std::string_view EaseName(Ease ease);

}  // namespace engine
