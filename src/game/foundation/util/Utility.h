// Shared helpers: time and date texts, number texts, maths and random draws, resources, waits, tweens, lists.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "engine/tween/SequenceHandle.h"

#include "game/foundation/util/Random.h"

namespace engine {
class Transform;
}  // namespace engine

namespace engine {
class Animation;
class Animator;
namespace ui {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

enum class DeviceType : std::int32_t { Editor_Device = 0, Android_Device = 1, IOS_Device = 2 };

namespace utility_detail {

/// The empty value of T that list helpers give back: T{}, except transparent black for colours
/// (engine::Color{} is opaque black).
template <class T>
T NoneValue() {
  if constexpr (std::is_same_v<T, engine::Color>) {
    return engine::Color::Clear();
  } else {
    return T{};
  }
}

/// A record with whole `hours`, `minutes` and `seconds` fields, like the editor-set TimeDuration.
template <class D>
concept HoursMinutesSeconds = requires(const D& d) {
  { d.hours } -> std::convertible_to<int>;
  { d.minutes } -> std::convertible_to<int>;
  { d.seconds } -> std::convertible_to<int>;
};

}  // namespace utility_detail

/// Stateless helpers shared by every subsystem. Random draws use the game's shared generator (Random).
class Utility {
 public:
  // ---- duration texts
  /// maxParams 3: "1d 02h 03m" from one day on, else "02h 03m 04s"; maxParams 2: "1d 02h" from one day on,
  /// else "45m 05s" below one hour and "02h 07m" from one hour on; any other count: "02h 03m 04s". The sign
  /// is dropped (a negative duration shows the components of its absolute value).
  static std::string ParseTimeSpan(engine::TimeSpan span, int maxParams = 3);
  /// Writes `span` with a composite format over it, e.g. "{0:%d}d {0:hh}h".
  static std::string ParseTimeSpan(engine::TimeSpan span, std::string_view format);
  /// "1h 1m 1s" style: hours when above 0, minutes when above 0, seconds rounded to whole ("59.6" gives
  /// "60s") when above 0 or when hours and minutes are both 0; trimmed. Negative totals give "". Hours
  /// beyond the int range saturate with one warning; NaN and infinity give "" with one warning.
  static std::string ConvertFloatToTime(float totalSeconds);
  /// "1h 30m" style: hours when above 0, then minutes when hours is 0 or minutes above 0 (59 s gives "0m").
  static std::string ConvertFloatToTimeWithoutSeconds(float totalSeconds);

  // ---- dates and clocks
  /// Invariant general form "MM/dd/yyyy HH:mm:ss", as saved stamps are stored and parsed back.
  static std::string GetPlayerPrefsSaveString(engine::DateTime dateTime);
  /// "dd-MM-yyyy hh:mm tt" (12-hour clock, AM/PM).
  static std::string ParseDateString(engine::DateTime dateTime);
  /// Whole seconds since 1970-01-01 00:00 UTC of the device's real UTC clock (not the game clock).
  static std::int64_t GetUnixTimestamp();
  /// Adds the hours, then the minutes, then the seconds.
  static engine::DateTime AddTimeDuration(engine::DateTime dateTime, int hours, int minutes, int seconds);
  /// Adds a record with `hours`, `minutes` and `seconds` (the editor-set TimeDuration) the same way.
  template <utility_detail::HoursMinutesSeconds D>
  static engine::DateTime AddTimeDuration(engine::DateTime dateTime, const D& duration) {
    return AddTimeDuration(dateTime, static_cast<int>(duration.hours), static_cast<int>(duration.minutes),
                           static_cast<int>(duration.seconds));
  }
  /// `now`'s date at hour:minute:00, or the next day's when `now`'s time of day is past it (exactly at
  /// hour:minute gives today). Pass the game clock's now. Hour outside 0..23 or minute outside 0..59 logs
  /// one error and gives `now`.
  static engine::DateTime GetUpcomingTime(int hour, int minute, engine::DateTime now);

  // ---- numbers and text
  /// Fixed-point text with `roundUpto` decimals ("F2"); 0 gives a rounded whole number. A count outside
  /// 0..99 logs one warning and is clamped.
  static std::string RoundString(float value, int roundUpto = 2);
  /// "(x, y, z)" with each number as "0.00".
  static std::string GetDebugString(glm::vec3 vector);

  // ---- maths and random draws
  /// Uniform between range.x and range.y, both ends included.
  static float GetRandomValueFromRange(glm::vec2 range);
  static float GetRandomValueFromRange(float min, float max);
  /// Uniform over [-2147483648, 2147483647): every int but the maximum.
  static std::int32_t GetNewRandomSeed();
  /// Uniform over [range.x, range.y); an empty range gives range.x.
  static std::int32_t GetNewRandomSeed(glm::ivec2 range);
  /// range.x ≤ value ≤ range.y.
  static bool IsInsideRange(glm::ivec2 range, int value);
  /// Degrees 0..360 from `from` to `to`: the unsigned angle, or 360 minus it when `to` lies more than 90°
  /// from `right`. A zero `from` or `to` gives 0; a zero `right` keeps the unsigned angle.
  static float Angle360(glm::vec3 from, glm::vec3 to, glm::vec3 right);
  /// from × cos(angle) + right × sin(angle), `angle` in degrees.
  static glm::vec3 Direction360(glm::vec3 from, float angle, glm::vec3 right);
  /// Price of finishing early: ceil(totalCost × min(totalTime, remainingTime) / totalTime), at least 1 and at
  /// most totalCost (100, 60, 30 gives 50). The product is taken in 64 bits, so large costs and times no
  /// longer wrap; the result never exceeds totalCost and so always fits. totalTime ≤ 0 logs one warning and
  /// gives 1.
  static std::int32_t CalculateCost(std::int32_t totalCost, std::int32_t totalTime, std::int32_t remainingTime);

  // ---- resources and platform
  /// Resource folder name of an upper-case member name: "WATER_ROOT_MINI_GAME" gives "WaterRootMiniGame",
  /// "NONE" gives "None" (each underscore-separated part capitalised, the rest lower case, joined).
  static std::string GetResourceName(std::string_view memberName);
  /// The asset of kind T at `path`, loaded at once, or null (the loader logs why).
  template <class T>
  static std::shared_ptr<T> LoadResourceAsset(std::string_view path) {
    return engine::Resources::Load<T>(path);
  }
  /// Starts a load that completes on a later frame: `onFailed` (when given) when nothing was loaded,
  /// otherwise `onLoaded` (when given) with the asset.
  template <class T>
  static void LoadResourceAssetAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> onLoaded,
                                     std::function<void()> onFailed = {}) {
    engine::Resources::LoadAsync<T>(path)->OnCompleted(
        [onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)](std::shared_ptr<T> asset) {
          if (!asset) {
            if (onFailed) onFailed();
            return;
          }
          if (onLoaded) onLoaded(std::move(asset));
        });
  }
  /// The game ships for one device kind: always Android_Device.
  static DeviceType GetDeviceType();
  /// A routine to start on a component: waits `waitTime` seconds of scaled game time, then calls `action`.
  static engine::Routine WaitForSomeNormalTime(float waitTime, std::function<void()> action = {});

  // ---- tween builders
  // Each returns a playing sequence of steps with the tween library's default ease. T = animationTime,
  // v = overshootValue (a fraction of the way), o = overshootTime; a negative o means T × v. A step whose
  // duration would be negative (v above 1, or o above T) is made 0 s long with one warning.
  /// World position: to start + (1 + v)(target − start) over T − o, then to target over o.
  static engine::SequenceHandle DoMoveWithOvershoot(engine::Transform& transform, glm::vec3 targetPosition,
                                                    float animationTime, float overshootValue,
                                                    float overshootTime = -1);
  /// Local position, as DoMoveWithOvershoot.
  static engine::SequenceHandle DoLocalMoveWithOvershoot(engine::Transform& transform, glm::vec3 targetPosition,
                                                         float animationTime, float overshootValue,
                                                         float overshootTime = -1);
  /// Local scale, as DoMoveWithOvershoot.
  static engine::SequenceHandle DoScaleWithOvershoot(engine::Transform& transform, glm::vec3 targetScale,
                                                     float animationTime, float overshootValue,
                                                     float overshootTime = -1);
  /// Local scale from `startScale` (applied at once) instead of the current scale.
  static engine::SequenceHandle DoScaleWithOvershoot(engine::Transform& transform, glm::vec3 startScale,
                                                     glm::vec3 targetScale, float animationTime, float overshootValue,
                                                     float overshootTime = -1);
  /// World position: first away to start − v(target − start) over o, then to target over T − o.
  static engine::SequenceHandle DoMoveWithReverseOvershoot(engine::Transform& transform, glm::vec3 targetPosition,
                                                           float animationTime, float overshootValue,
                                                           float overshootTime = -1);
  /// Local scale, as DoMoveWithReverseOvershoot.
  static engine::SequenceHandle DoScaleWithReverseOvershoot(engine::Transform& transform, glm::vec3 targetScale,
                                                            float animationTime, float overshootValue,
                                                            float overshootTime = -1);
  /// Anchored position of an interface element (x and y of the target), as DoMoveWithOvershoot.
  static engine::SequenceHandle DoAnchorPosWithOvershoot(engine::ui::RectTransform& rect, glm::vec2 targetPosition,
                                                         float animationTime, float overshootValue,
                                                         float overshootTime = -1);
  /// Anchored position, as DoMoveWithReverseOvershoot.
  static engine::SequenceHandle DoAnchorPosWithReverseOvershoot(engine::ui::RectTransform& rect,
                                                                glm::vec2 targetPosition, float animationTime,
                                                                float overshootValue, float overshootTime = -1);
  /// One integer tween from `startNumber` to `endNumber` over `animationTime`; each step writes
  /// `setFormat` ("{0}" is the number) into `text`. The sequence is bound to the text's object.
  static engine::SequenceHandle DoNumberAnimation(engine::ui::Text& text, int startNumber, int endNumber,
                                                  float animationTime, std::string setFormat = "{0}");
  /// World position: away over o, beyond the target over T − 2o, then to the target over o.
  static engine::SequenceHandle DoMoveWithBothOvershoot(engine::Transform& transform, glm::vec3 targetPosition,
                                                        float animationTime, float overshootValue,
                                                        float overshootTime = -1);

  // ---- texts
  /// The rows of a JSON array of objects as texts: brackets removed, split at "},{", each piece
  /// given back its braces. A text without "},{" comes back as one piece.
  static std::vector<std::string> GetRows(std::string_view json);
  /// The text as a decimal 32-bit whole number; an empty text gives 0. A text that is not one
  /// (or is out of range) logs a line naming it and gives 0.
  static std::int32_t ConvertToInt(std::string_view text);
  /// `inputString` without any occurrence of `stringToRemove` (an empty one removes nothing).
  static std::string Remove(std::string_view inputString, std::string_view stringToRemove);
  /// Puts the text on the system clipboard (the platform's; headless keeps it in memory).
  static void CopyToClipboard(std::string_view text);
  /// Seconds of the first clip in the animator's controller, in the controller's order, whose
  /// name is `animationName`; 0 when there is none (or no animator or controller).
  static float GetAnimatorClipLength(const engine::Animator* animator, std::string_view animationName);
  /// Seconds of the animation component's clip named `animationName`; 0 when it has none (or
  /// there is no component).
  static float GetAnimationClipLength(const engine::Animation* animation, std::string_view animationName);

  // ---- scroll views
  /// The anchored position of the scroll view's content that brings the world point
  /// `viewTransformPosition` to the viewport's middle, kept inside the content's scroll range.
  static glm::vec2 GetTargetPositionScrollToRect(const engine::ui::ScrollRect& scrollRect,
                                                 glm::vec3 viewTransformPosition);
  /// Moves the content there: over `animationTime` with an out-quad ease when `playAnim`, else at once.
  static void ScrollToRect(engine::ui::ScrollRect& scrollRect, glm::vec3 viewTransformPosition, bool playAnim,
                           float animationTime);

  // ---- lists ("none" is the element type's empty value: T{}, transparent black for colours)
  /// An element at an index drawn from [0, count); none without a draw when the list is empty.
  template <class T>
  static T GetRandomItemFromList(const std::vector<T>& list) {
    if (list.empty()) return utility_detail::NoneValue<T>();
    return list[static_cast<std::size_t>(Random::Range(0, CountOf(list)))];
  }
  /// The last element; none when the list is empty.
  template <class T>
  static T GetLastItemFromList(const std::vector<T>& list) {
    return list.empty() ? utility_detail::NoneValue<T>() : list.back();
  }
  /// (row, column) of the first row holding `item`, at its first place in that row; (0, 0) when no row holds
  /// it, which is also the answer for an item at row 0, column 0: test that cell when it matters.
  template <class T>
  static glm::ivec2 GetIndexOf(const std::vector<std::vector<T>>& rows, const T& item) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (std::size_t c = 0; c < rows[r].size(); ++c) {
        if (rows[r][c] == item) return {static_cast<int>(r), static_cast<int>(c)};
      }
    }
    return {0, 0};
  }
  /// The element at `columnIndex` of every row long enough to have one, rows in order.
  template <class T>
  static std::vector<T> GetColumnItems(const std::vector<std::vector<T>>& rows, int columnIndex) {
    std::vector<T> column;
    if (columnIndex < 0) return column;
    for (const auto& row : rows) {
      if (static_cast<std::size_t>(columnIndex) < row.size()) column.push_back(row[columnIndex]);
    }
    return column;
  }
  /// Elements from `startIndex` up to, not including, `endIndex`. A range outside the list (or reversed) logs
  /// one error and gives an empty list.
  template <class T>
  static std::vector<T> GetSubList(const std::vector<T>& list, int startIndex, int endIndex) {
    if (startIndex < 0 || endIndex < startIndex || endIndex > CountOf(list)) {
      engine::Log::Error(engine::Format("Utility.GetSubList: range [{0}, {1}) is outside a list of {2}.", startIndex,
                                        endIndex, CountOf(list)));
      return {};
    }
    return std::vector<T>(list.begin() + startIndex, list.begin() + endIndex);
  }
  /// Removes and returns the element at `index` when 0 ≤ index < count; otherwise none, list unchanged.
  template <class T>
  static T PopAt(std::vector<T>& list, int index) {
    if (index < 0 || index >= CountOf(list)) return utility_detail::NoneValue<T>();
    T item = std::move(list[static_cast<std::size_t>(index)]);
    list.erase(list.begin() + index);
    return item;
  }
  /// Removes and returns an element at a drawn index; none without a draw when the list is empty.
  template <class T>
  static T PopRandomItemFromList(std::vector<T>& list) {
    if (list.empty()) return utility_detail::NoneValue<T>();
    return PopAt(list, Random::Range(0, CountOf(list)));
  }
  /// Removes and returns the first element matching `match`; none when `match` is empty or nothing matches.
  template <class T>
  static T Pop(std::vector<T>& list, const std::type_identity_t<std::function<bool(const T&)>>& match) {
    if (!match) return utility_detail::NoneValue<T>();
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (match(list[i])) return PopAt(list, static_cast<int>(i));
    }
    return utility_detail::NoneValue<T>();
  }
  /// Removes the first element matching `match`; false when `match` is empty or nothing matches.
  template <class T>
  static bool Remove(std::vector<T>& list, const std::type_identity_t<std::function<bool(const T&)>>& match) {
    if (!match) return false;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (match(list[i])) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    }
    return false;
  }
  /// "List Log : \n" then each element's text and "\n"; also written to the developer log.
  template <class T>
  static std::string PrintList(const std::vector<T>& list) {
    std::string text = "List Log : \n";
    for (const auto& item : list) {
      text += engine::Format("{0}", item);
      text += '\n';
    }
    engine::Log::Info(text);
    return text;
  }

 private:
  template <class T>
  static int CountOf(const std::vector<T>& list) {
    return static_cast<int>(list.size());
  }
};

}  // namespace game
