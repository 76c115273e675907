// Shared helpers: time and date texts, number texts, maths and random draws, resources, waits, tweens.
#include "game/foundation/util/Utility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/platform/Clipboard.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/time/Clocks.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Turns times, numbers and texts into display or parsed forms, draws random values, and works out
// scroll positions and tween sequences. The helpers in the unnamed namespace carry the shared
// work: one splits seconds for both float time texts, and two build the two-step overshoots behind
// the move, scale and anchor builders. Those builders read the start value when they are called
// and pass a step function that makes each tween. Tweens run on after the call, so the closures
// here hold handles or shared values, not plain pointers. Input that cannot be used gives a
// fallback value, in some cases with a log line.
constexpr float kRad2Deg = 57.29578f;
constexpr float kDeg2Rad = 0.017453292f;
/// Below this the product of two squared lengths counts as zero, so a zero vector has no direction.
constexpr float kZeroLengthSquared = 1e-15f;

// Strips the character ' ' only, not tabs or line ends. The time texts need it because each part
// but the last form ends in a blank: 3600 s builds "1h ", which becomes "1h".
std::string TrimBlanks(std::string text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

/// floor(value) as an int; NaN has been ruled out by the caller. Beyond the int range it saturates with one
/// warning naming `what`.
int FloorToIntSaturated(float value, std::string_view what) {
  // The comparison is done in double because it holds both int limits exactly. As a float the
  // upper limit rounds up to 2147483648, which would then pass the test and overflow the cast.
  const double floored = std::floor(static_cast<double>(value));
  constexpr double kMax = std::numeric_limits<int>::max();
  constexpr double kMin = std::numeric_limits<int>::min();
  if (floored > kMax || floored < kMin) {
    engine::Log::Warning(engine::Format("Utility.{0}: {1} hours do not fit an int; saturated.", what,
                                        engine::FormatNumber(floored, "F0")));
    return floored > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  }
  return static_cast<int>(floored);
}

/// Hours and minutes of a float total of seconds: floor(t / 3600) and floor((t mod 3600) / 60), with the
/// remainder keeping the sign of t.
struct HoursAndMinutes {
  int hours = 0;
  int minutes = 0;
};

// Example: 3725 s gives floor(1.03) = 1 hour and floor(125 / 60) = 2 minutes. Flooring a negative
// total moves away from zero: -90 s gives -1 hour and -2 minutes, so the callers' "above 0" tests
// drop both parts.
HoursAndMinutes SplitSeconds(float totalSeconds, std::string_view what) {
  HoursAndMinutes split;
  split.hours = FloorToIntSaturated(totalSeconds / 3600.0f, what);
  split.minutes = static_cast<int>(std::floor(std::fmod(totalSeconds, 3600.0f) / 60.0f));
  return split;
}

// Angle in degrees, 0 to 180, with no sense of side; Angle360 adds that. The denominator is the
// product of the two lengths, so the inputs need not be unit vectors.
float UnsignedAngle(glm::vec3 from, glm::vec3 to) {
  const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denominator < kZeroLengthSquared) return 0.0f;
  // Rounding can push the cosine of parallel vectors just past 1, where acos would return NaN.
  const float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * kRad2Deg;
}

// Only a negative time selects the share of the animation: 1 s with a value of 0.2 gives 0.2 s. A
// time of 0 is kept and makes a step of no length.
float OvershootSeconds(float animationTime, float overshootValue, float overshootTime) {
  return overshootTime < 0 ? animationTime * overshootValue : overshootTime;
}

/// Durations of one builder's steps; a negative one becomes 0 with one warning for the whole builder.
void ClampSteps(std::initializer_list<float*> steps, std::string_view builder) {
  bool clamped = false;
  // The steps come as pointers so that the caller's own durations are corrected; call this before
  // they are handed to a tween.
  for (float* step : steps) {
    if (*step < 0) {
      *step = 0;
      clamped = true;
    }
  }
  if (clamped) {
    engine::Log::Warning(
        engine::Format("Utility.{0}: the overshoot is longer than the animation; a step was made 0 s long.", builder));
  }
}

using MakeStep = engine::TweenHandle (*)(engine::Transform&, glm::vec3, float);

// This and the next three functions give different tween calls one signature, so that a single
// overshoot routine can drive position, scale or anchored position through a function pointer.
engine::TweenHandle MoveStep(engine::Transform& t, glm::vec3 end, float seconds) {
  return engine::Tweens::Move(t, end, seconds);
}
engine::TweenHandle LocalMoveStep(engine::Transform& t, glm::vec3 end, float seconds) {
  return engine::Tweens::LocalMove(t, end, seconds);
}
engine::TweenHandle ScaleStep(engine::Transform& t, glm::vec3 end, float seconds) {
  return engine::Tweens::Scale(t, end, seconds);
}
// The anchored position of an interface element (x and y of `end`); called with RectTransforms only.
engine::TweenHandle AnchorStep(engine::Transform& t, glm::vec3 end, float seconds) {
  // The cast is unchecked, so passing any other kind of Transform here is undefined behaviour. The
  // handle, unlike the reference, can be asked on each tween step whether the element still
  // exists.
  const engine::Handle<engine::ui::RectTransform> rect(static_cast<engine::ui::RectTransform*>(&t));
  return engine::Tweens::To<glm::vec2>([rect] { return rect.Get() ? rect->anchoredPosition() : glm::vec2(0); },
                                       [rect](glm::vec2 v) {
                                         if (engine::ui::RectTransform* r = rect.Get()) r->SetAnchoredPosition(v);
                                       },
                                       glm::vec2(end), seconds)
      .SetTarget(&t);
}

// Example: from 0 to 10 in 1 s with a value of 0.2 and a negative time, the first step runs to 12
// in 0.8 s and the second returns to 10 in 0.2 s.
engine::SequenceHandle Overshoot(engine::Transform& t, MakeStep step, glm::vec3 start, glm::vec3 target,
                                 float animationTime, float overshootValue, float overshootTime,
                                 std::string_view builder) {
  float overshoot = OvershootSeconds(animationTime, overshootValue, overshootTime);
  float approach = animationTime - overshoot;
  // Clamping can make the whole sequence longer than animationTime: 1 s with a value of 1.5 gives
  // steps of 0 s and 1.5 s.
  ClampSteps({&overshoot, &approach}, builder);
  // Both end points are fixed now, from the start passed in; a later change to the transform does
  // not shift them.
  const glm::vec3 beyond = start + (1.0f + overshootValue) * (target - start);
  engine::SequenceHandle sequence = engine::Tweens::Sequence();
  sequence.Append(step(t, beyond, approach));
  sequence.Append(step(t, target, overshoot));
  return sequence;
}

// Example: from 0 to 10 in 1 s with a value of 0.2 and a negative time, the first step backs off
// to -2 in 0.2 s and the second runs to 10 in 0.8 s. The short step comes first here, the reverse
// of Overshoot.
engine::SequenceHandle ReverseOvershoot(engine::Transform& t, MakeStep step, glm::vec3 start, glm::vec3 target,
                                        float animationTime, float overshootValue, float overshootTime,
                                        std::string_view builder) {
  float overshoot = OvershootSeconds(animationTime, overshootValue, overshootTime);
  float approach = animationTime - overshoot;
  ClampSteps({&overshoot, &approach}, builder);
  const glm::vec3 away = start - overshootValue * (target - start);
  engine::SequenceHandle sequence = engine::Tweens::Sequence();
  sequence.Append(step(t, away, overshoot));
  sequence.Append(step(t, target, approach));
  return sequence;
}

}  // namespace

// ---- duration texts

std::string Utility::ParseTimeSpan(engine::TimeSpan span, int maxParams) {
  // The total is signed, so a negative span never takes a form with days, however long it is.
  const bool days = span.TotalDays() >= 1;
  switch (maxParams) {
    case 3: return ParseTimeSpan(span, days ? "{0:%d}d {0:hh}h {0:mm}m" : "{0:hh}h {0:mm}m {0:ss}s");
    case 2:
      if (days) return ParseTimeSpan(span, "{0:%d}d {0:hh}h");
      return ParseTimeSpan(span, span.Hours() <= 0 ? "{0:mm}m {0:ss}s" : "{0:hh}h {0:mm}m");
    // This form has no day part, so a span of a day or more is shown without its days.
    default: return ParseTimeSpan(span, "{0:hh}h {0:mm}m {0:ss}s");
  }
}

std::string Utility::ParseTimeSpan(engine::TimeSpan span, std::string_view format) {
  return engine::Format(format, span);
}

std::string Utility::ConvertFloatToTime(float totalSeconds) {
  // This must come before the split: converting NaN to an int is undefined, and the remainder of
  // an infinite total is NaN.
  if (!std::isfinite(totalSeconds)) {
    engine::Log::Warning("Utility.ConvertFloatToTime: the time is not a finite number; no text.");
    return {};
  }
  const HoursAndMinutes split = SplitSeconds(totalSeconds, "ConvertFloatToTime");
  // fmod keeps the sign of the total, so a total of -0 would otherwise carry its sign into the
  // text through the "both are 0" case below.
  const float seconds = std::fmod(totalSeconds, 60.0f) + 0.0f;  // + 0 turns -0 into 0
  std::string text;
  if (split.hours > 0) text += engine::Format("{0}h ", split.hours);
  if (split.minutes > 0) text += engine::Format("{0}m ", split.minutes);
  // Traces: 3661 gives "1h 1m 1s", 3600 gives "1h" because its seconds are 0, and 0 gives "0s" so
  // that the text is not blank. A negative total has hours of -1 or less, fails each test and
  // stays empty.
  if (seconds > 0 || (split.hours == 0 && split.minutes == 0)) text += engine::Format("{0:0}s", seconds);
  return TrimBlanks(std::move(text));
}

std::string Utility::ConvertFloatToTimeWithoutSeconds(float totalSeconds) {
  if (!std::isfinite(totalSeconds)) {
    engine::Log::Warning("Utility.ConvertFloatToTimeWithoutSeconds: the time is not a finite number; no text.");
    return {};
  }
  const HoursAndMinutes split = SplitSeconds(totalSeconds, "ConvertFloatToTimeWithoutSeconds");
  std::string text;
  if (split.hours > 0) text += engine::Format("{0}h ", split.hours);
  // Zero minutes are written only when there are no hours: 30 s gives "0m", 3600 s gives "1h" and
  // 5400 s gives "1h 30m". With negative hours neither test holds, so the text is empty.
  if (split.hours == 0 || split.minutes > 0) text += engine::Format("{0}m", split.minutes);
  return TrimBlanks(std::move(text));
}

// ---- dates and clocks

std::string Utility::GetPlayerPrefsSaveString(engine::DateTime dateTime) { return dateTime.ToString(); }

std::string Utility::ParseDateString(engine::DateTime dateTime) { return dateTime.ToString("dd-MM-yyyy hh:mm tt"); }

std::int64_t Utility::GetUnixTimestamp() {
  // The epoch is subtracted while still in ticks; the integer division then drops the part of a
  // second.
  return (engine::Clocks::UtcNow().Ticks() - engine::DateTime::kUnixEpochTicks) / engine::TimeSpan::kTicksPerSecond;
}

engine::DateTime Utility::AddTimeDuration(engine::DateTime dateTime, int hours, int minutes, int seconds) {
  return dateTime.AddHours(hours).AddMinutes(minutes).AddSeconds(seconds);
}

engine::DateTime Utility::GetUpcomingTime(int hour, int minute, engine::DateTime now) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59) {
    engine::Log::Error(engine::Format("Utility.GetUpcomingTime: {0}:{1:00} is not a time of day.", hour, minute));
    return now;
  }
  // Built from midnight of now's date, so the seconds and fractions of now do not leak into the
  // result.
  const engine::DateTime today = now.Date().AddHours(hour).AddMinutes(minute);
  const double secondsOfDay = hour * 3600.0 + minute * 60.0;
  // The comparison includes fractions of a second. For 9:00 (32400 s), a now of 09:00:00 gives
  // today, while half a second later, or 10:30 (37800 s), gives tomorrow.
  return now.TimeOfDay().TotalSeconds() > secondsOfDay ? today.AddDays(1) : today;
}

// ---- numbers and text

std::string Utility::RoundString(float value, int roundUpto) {
  constexpr int kMaxDecimals = 99;
  if (roundUpto < 0 || roundUpto > kMaxDecimals) {
    // Logged before the clamp so that the message shows the count that was asked for.
    engine::Log::Warning(
        engine::Format("Utility.RoundString: {0} decimals is outside 0..{1}; clamped.", roundUpto, kMaxDecimals));
    roundUpto = std::clamp(roundUpto, 0, kMaxDecimals);
  }
  return engine::FormatNumber(value, "F" + engine::ToString(roundUpto));
}

std::string Utility::GetDebugString(glm::vec3 vector) {
  return "(" + engine::FormatNumber(vector.x, "0.00") + ", " + engine::FormatNumber(vector.y, "0.00") + ", " +
         engine::FormatNumber(vector.z, "0.00") + ")";
}

// ---- maths and random draws

float Utility::GetRandomValueFromRange(glm::vec2 range) { return Random::Range(range.x, range.y); }

float Utility::GetRandomValueFromRange(float min, float max) { return Random::Range(min, max); }

std::int32_t Utility::GetNewRandomSeed() {
  // The integer range leaves out its upper end, which is why the largest int is never drawn.
  return Random::Range(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

std::int32_t Utility::GetNewRandomSeed(glm::ivec2 range) { return Random::Range(range.x, range.y); }

bool Utility::IsInsideRange(glm::ivec2 range, int value) { return range.x <= value && value <= range.y; }

// The unsigned angle cannot tell left from right, so `right` decides. With from = (0,1,0), right =
// (1,0,0) and to = (-1,0,0), the angle is 90, but `to` lies 180 from `right`, so the result is
// 270.
float Utility::Angle360(glm::vec3 from, glm::vec3 to, glm::vec3 right) {
  const float angle = UnsignedAngle(from, to);
  return UnsignedAngle(to, right) > 90.0f ? 360.0f - angle : angle;
}

// Counterpart of Angle360: 0 gives `from`, 90 gives `right` and 270 gives its opposite. The result
// keeps unit length only when both vectors are unit length and at right angles to each other.
glm::vec3 Utility::Direction360(glm::vec3 from, float angle, glm::vec3 right) {
  const float radians = angle * kDeg2Rad;
  return from * std::cos(radians) + right * std::sin(radians);
}

std::int32_t Utility::CalculateCost(std::int32_t totalCost, std::int32_t totalTime, std::int32_t remainingTime) {
  if (totalTime <= 0) {
    engine::Log::Warning(engine::Format("Utility.CalculateCost: total time {0} is not positive; cost 1.", totalTime));
    return 1;
  }
  // The cast must precede the multiplication, or the product would overflow in 32 bits. The
  // smaller time is used so that a remaining time above the total costs no more than the full
  // price.
  const std::int64_t product = static_cast<std::int64_t>(totalCost) * std::min(totalTime, remainingTime);
  // Catches a cost or remaining time of 0 or below. The rounding on the next line also relies on a
  // positive product, since integer division truncates towards zero.
  if (product <= 0) return 1;
  // Adding totalTime - 1 rounds up: cost 100, total 60 and remaining 31 give (3100 + 59) / 60 =
  // 52, where plain division gives 51.
  const std::int64_t roundedUp = (product + totalTime - 1) / totalTime;
  // min(totalTime, remainingTime) ≤ totalTime keeps roundedUp ≤ totalCost here, so the int always holds it.
  return static_cast<std::int32_t>(std::min<std::int64_t>(totalCost, roundedUp));
}

// ---- resources and platform

std::string Utility::GetResourceName(std::string_view memberName) {
  std::string name;
  name.reserve(memberName.size());
  bool startOfPart = true;
  for (const char c : memberName) {
    // An underscore is never copied; it only marks the next character as a start, so leading or
    // doubled underscores leave no trace.
    if (c == '_') {
      startOfPart = true;
      continue;
    }
    const bool upper = c >= 'A' && c <= 'Z';
    const bool lower = c >= 'a' && c <= 'z';
    if (startOfPart && lower) {
      name += static_cast<char>(c - 'a' + 'A');
    } else if (!startOfPart && upper) {
      name += static_cast<char>(c - 'A' + 'a');
    } else {
      name += c;
    }
    // Any copied character ends the start, digits too: "2ND_STAGE" gives "2ndStage".
    startOfPart = false;
  }
  return name;
}

DeviceType Utility::GetDeviceType() { return DeviceType::Android_Device; }

// Both parameters are taken by value because the routine is suspended past the caller's statement;
// references could dangle by the time it resumes.
engine::Routine Utility::WaitForSomeNormalTime(float waitTime, std::function<void()> action) {
  co_await engine::Seconds{waitTime};
  // Calling an empty std::function would throw, and empty is the default here.
  if (action) action();
}

// ---- texts

std::vector<std::string> Utility::GetRows(std::string_view json) {
  std::string text;
  text.reserve(json.size());
  for (char c : json)
    if (c != '[' && c != ']') text += c;
  std::vector<std::string> rows;
  std::size_t from = 0;
  for (;;) {
    // Example: [{"a":1},{"a":2}] has lost its brackets by now and splits into {"a":1 and "a":2}.
    // The match is exact, so a blank or line break between two objects keeps them in one row.
    const std::size_t at = text.find("},{", from);
    if (at == std::string::npos) break;
    rows.push_back(text.substr(from, at - from));
    from = at + 3;
  }
  // The rest after the last separator, or the whole text when there was none; an empty input
  // therefore gives one empty row, not an empty list.
  rows.push_back(text.substr(from));
  if (rows.size() == 1) return rows;
  // The split swallowed one closing and one opening brace at each cut. The first row still has its
  // opening brace and the last its closing one, hence the two index tests.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) rows[i].insert(rows[i].begin(), '{');
    if (i + 1 < rows.size()) rows[i] += '}';
  }
  return rows;
}

std::int32_t Utility::ConvertToInt(std::string_view text) {
  if (text.empty()) return 0;
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const char* first = text.data();
  // from_chars accepts a minus sign but not a plus, so the plus is skipped here. A lone "+" is
  // left in place and fails below.
  if (text.size() > 1 && *first == '+') ++first;
  const auto result = std::from_chars(first, end, value);
  // from_chars stops quietly at the first character it cannot use, so the end must be compared as
  // well: "12a" would otherwise read as 12. Leading blanks are not skipped, so " 12" fails too.
  if (result.ec != std::errc() || result.ptr != end) {
    engine::Log::Error("Utility.ConvertToInt: \"" + std::string(text) + "\" is not a whole number in range; 0");
    return 0;
  }
  return value;
}

std::string Utility::Remove(std::string_view inputString, std::string_view stringToRemove) {
  std::string out(inputString);
  // An empty search text is found at every position and erasing it changes nothing, so the loop
  // below would never end.
  if (stringToRemove.empty()) return out;
  // The search goes on from the place of the erase and does not step back, so a match formed
  // across the join stays: "aabb" without "ab" gives "ab".
  for (std::size_t at = out.find(stringToRemove); at != std::string::npos; at = out.find(stringToRemove, at))
    out.erase(at, stringToRemove.size());
  return out;
}

void Utility::CopyToClipboard(std::string_view text) { engine::Clipboard::SetText(std::string(text)); }

float Utility::GetAnimatorClipLength(const engine::Animator* animator, std::string_view animationName) {
  if (!animator || !animator->controller()) return 0.0f;
  // A state is known by its clip's name; its own name counts only when it has no clip name.
  for (const auto& state : animator->controller()->states)
    if (state.clip == animationName || (state.clip.empty() && state.name == animationName)) return state.length;
  return 0.0f;
}

float Utility::GetAnimationClipLength(const engine::Animation* animation, std::string_view animationName) {
  if (!animation) return 0.0f;
  const engine::AnimationClip* clip = animation->GetClip(animationName);
  return clip ? clip->length : 0.0f;
}

// ---- scroll views

glm::vec2 Utility::GetTargetPositionScrollToRect(const engine::ui::ScrollRect& scrollRect,
                                                 glm::vec3 viewTransformPosition) {
  engine::ui::RectTransform* content = scrollRect.content();
  engine::ui::RectTransform* viewport = scrollRect.viewport();
  if (!content || !viewport) return glm::vec2(0);
  // The point is taken into the content's local space, so the results below depend on where the
  // content's pivot lies.
  const glm::vec3 p = content->InverseTransformPoint(viewTransformPosition);
  const float hf = scrollRect.horizontal() ? 1.0f : 0.0f;
  const float vf = scrollRect.vertical() ? 1.0f : 0.0f;
  // Sign of the half-view shift that brings the point to the middle rather than to the edge.
  // Horizontal example: view 400, content 1000 and p.x = 500 give -(500 - 200) = -300. Vertical
  // example with p.y = -500: -(-500 + 200) = 300.
  const float s = scrollRect.horizontal() ? -1.0f : 1.0f;
  const glm::vec2 view = viewport->rect().size();
  const glm::vec2 full = content->rect().size();
  float x = -(p.x + s * hf * view.x / 2);
  float y = -(p.y + s * vf * view.y / 2);
  const float r = hf * (full.x - view.x) + vf * (full.y - view.y);
  // A horizontal view scrolls through negative offsets, a vertical one through positive: with
  // content 1000 and view 400 the ranges are -600..0 and 0..600.
  const float low = scrollRect.horizontal() ? -r : 0.0f;
  const float high = scrollRect.horizontal() ? 0.0f : r;
  // When the content is smaller than the view, low exceeds high, for which std::clamp is
  // undefined; this form then still gives a definite value.
  auto clamp = [low, high](float v) { return v < low ? low : (v > high ? high : v); };
  // An axis that does not scroll comes back as 0, whatever offset the content has on it now.
  return {hf * clamp(x), vf * clamp(y)};
}

void Utility::ScrollToRect(engine::ui::ScrollRect& scrollRect, glm::vec3 viewTransformPosition, bool playAnim,
                           float animationTime) {
  engine::ui::RectTransform* content = scrollRect.content();
  if (!content) return;
  // Worked out once, before anything moves, because moving the content changes the local point it
  // is based on. Without a viewport the target is (0, 0), and the content goes there.
  const glm::vec2 target = GetTargetPositionScrollToRect(scrollRect, viewTransformPosition);
  if (!playAnim) {
    content->SetAnchoredPosition(target);
    return;
  }
  // The content may be destroyed while the tween runs; the handle lets both closures check for
  // that on each call.
  const engine::Handle<engine::ui::RectTransform> rect(content);
  engine::Tweens::To<glm::vec2>([rect] { return rect.Get() ? rect->anchoredPosition() : glm::vec2(0); },
                                [rect](glm::vec2 v) {
                                  if (engine::ui::RectTransform* r = rect.Get()) r->SetAnchoredPosition(v);
                                },
                                target, animationTime)
      .SetTarget(content)
      .SetEase(engine::Ease::OutQuad);
}

// ---- tween builders

engine::SequenceHandle Utility::DoMoveWithOvershoot(engine::Transform& transform, glm::vec3 targetPosition,
                                                    float animationTime, float overshootValue, float overshootTime) {
  // The present position is read when the sequence is built, not when its first step starts. The
  // other builders without a start parameter do the same.
  return Overshoot(transform, MoveStep, transform.position(), targetPosition, animationTime, overshootValue,
                   overshootTime, "DoMoveWithOvershoot");
}

engine::SequenceHandle Utility::DoLocalMoveWithOvershoot(engine::Transform& transform, glm::vec3 targetPosition,
                                                         float animationTime, float overshootValue,
                                                         float overshootTime) {
  return Overshoot(transform, LocalMoveStep, transform.localPosition(), targetPosition, animationTime, overshootValue,
                   overshootTime, "DoLocalMoveWithOvershoot");
}

engine::SequenceHandle Utility::DoScaleWithOvershoot(engine::Transform& transform, glm::vec3 targetScale,
                                                     float animationTime, float overshootValue, float overshootTime) {
  return Overshoot(transform, ScaleStep, transform.localScale(), targetScale, animationTime, overshootValue,
                   overshootTime, "DoScaleWithOvershoot");
}

engine::SequenceHandle Utility::DoScaleWithOvershoot(engine::Transform& transform, glm::vec3 startScale,
                                                     glm::vec3 targetScale, float animationTime, float overshootValue,
                                                     float overshootTime) {
  // Applied before the sequence is built so that the object does not show its old scale until the
  // first step runs.
  transform.SetLocalScale(startScale);
  return Overshoot(transform, ScaleStep, startScale, targetScale, animationTime, overshootValue, overshootTime,
                   "DoScaleWithOvershoot");
}

engine::SequenceHandle Utility::DoMoveWithReverseOvershoot(engine::Transform& transform, glm::vec3 targetPosition,
                                                           float animationTime, float overshootValue,
                                                           float overshootTime) {
  return ReverseOvershoot(transform, MoveStep, transform.position(), targetPosition, animationTime, overshootValue,
                          overshootTime, "DoMoveWithReverseOvershoot");
}

engine::SequenceHandle Utility::DoScaleWithReverseOvershoot(engine::Transform& transform, glm::vec3 targetScale,
                                                            float animationTime, float overshootValue,
                                                            float overshootTime) {
  return ReverseOvershoot(transform, ScaleStep, transform.localScale(), targetScale, animationTime, overshootValue,
                          overshootTime, "DoScaleWithReverseOvershoot");
}

engine::SequenceHandle Utility::DoAnchorPosWithOvershoot(engine::ui::RectTransform& rect, glm::vec2 targetPosition,
                                                         float animationTime, float overshootValue,
                                                         float overshootTime) {
  // The zero z only fits the shared vec3 signature; AnchorStep drops it again. Taking a
  // RectTransform here is what makes the cast in AnchorStep valid.
  return Overshoot(rect, AnchorStep, glm::vec3(rect.anchoredPosition(), 0), glm::vec3(targetPosition, 0), animationTime,
                   overshootValue, overshootTime, "DoAnchorPosWithOvershoot");
}

engine::SequenceHandle Utility::DoAnchorPosWithReverseOvershoot(engine::ui::RectTransform& rect,
                                                                glm::vec2 targetPosition, float animationTime,
                                                                float overshootValue, float overshootTime) {
  return ReverseOvershoot(rect, AnchorStep, glm::vec3(rect.anchoredPosition(), 0), glm::vec3(targetPosition, 0),
                          animationTime, overshootValue, overshootTime, "DoAnchorPosWithReverseOvershoot");
}

engine::SequenceHandle Utility::DoNumberAnimation(engine::ui::Text& text, int startNumber, int endNumber,
                                                  float animationTime, std::string setFormat) {
  const engine::Handle<engine::ui::Text> label(&text);
  // Getter and setter share this counter, and it must outlive the call, so a local int captured by
  // reference would dangle.
  auto current = std::make_shared<int>(startNumber);
  engine::SequenceHandle sequence = engine::Tweens::Sequence();
  sequence.Append(engine::Tweens::To<int>([current] { return *current; },
                                          [current, label, format = std::move(setFormat)](int v) {
                                            *current = v;
                                            // If the text is gone the counter still advances and
                                            // only the writing is skipped. Nothing is written at
                                            // build time, so the label keeps its old text until
                                            // the tween first sets a value.
                                            if (engine::ui::Text* t = label.Get())
                                              t->SetText(engine::Format(format, v));
                                          },
                                          endNumber, animationTime));
  return sequence;
}

engine::SequenceHandle Utility::DoMoveWithBothOvershoot(engine::Transform& transform, glm::vec3 targetPosition,
                                                        float animationTime, float overshootValue,
                                                        float overshootTime) {
  float overshoot = OvershootSeconds(animationTime, overshootValue, overshootTime);
  // The short time is spent twice, at the start and at the end. From 0 to 10 in 1 s with a value
  // of 0.2, the steps run to -2 in 0.2 s, to 12 in 0.6 s and to 10 in 0.2 s. With a value of 0.6
  // the middle would be -0.2 s; it becomes 0 and the whole takes 1.2 s.
  float middle = animationTime - 2.0f * overshoot;
  ClampSteps({&overshoot, &middle}, "DoMoveWithBothOvershoot");
  const glm::vec3 start = transform.position();
  const glm::vec3 away = start - overshootValue * (targetPosition - start);
  const glm::vec3 beyond = start + (1.0f + overshootValue) * (targetPosition - start);
  engine::SequenceHandle sequence = engine::Tweens::Sequence();
  sequence.Append(engine::Tweens::Move(transform, away, overshoot));
  sequence.Append(engine::Tweens::Move(transform, beyond, middle));
  sequence.Append(engine::Tweens::Move(transform, targetPosition, overshoot));
  return sequence;
}

}  // namespace game
