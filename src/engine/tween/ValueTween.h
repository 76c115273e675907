// Tween of one value read by a getter and written by a setter: float, int, vectors, colours.
#pragma once

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Works for any T with `T + T`, `T - T` and `T * float` (float, glm::vec2/3/4, engine::Color)
/// and for int (rounded to nearest). The end value is written exactly when the tween completes.
template <class T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueTween(Getter getter, Setter setter, T end, float duration)
      : Tween(false), getter_(std::move(getter)), setter_(std::move(setter)), given_(end), end_(end) {
    SetDuration(duration);
  }

  /// Treats the value as Euler angles in degrees and, unless relative, turns each axis the short
  /// way (at most 180 degrees), as a rotation to a target should.
  void SetShortestAngles(bool shortest) { shortest_ = shortest; }

  bool SupportsRelative() const override { return true; }

  bool MakeFrom(bool relative) override {
    if (started()) return false;
    from_ = true;
    end_ = Get();
    start_ = relative ? end_ + given_ : given_;
    change_ = Change(start_, end_, relative);
    Set(start_);
    return true;
  }

 protected:
  void Startup() override {
    if (from_) return;
    start_ = Get();
    end_ = relative() ? start_ + given_ : given_;
    change_ = Change(start_, end_, relative());
  }

  void Render(int loop, float progress, bool /*fire*/) override {
    const float e = EasedProgress(loop, progress);
    T base = start_;
    if (loopType() == LoopType::Incremental && loop > 0) base = Scaled(start_, change_, static_cast<float>(loop));
    Set(Scaled(base, change_, e));
  }

  void RenderEnd(int loops, bool /*fire*/) override {
    switch (loopType()) {
      case LoopType::Restart: Set(end_); break;
      case LoopType::Yoyo: Set(loops % 2 == 1 ? end_ : start_); break;
      case LoopType::Incremental: Set(loops == 1 ? end_ : Scaled(start_, change_, static_cast<float>(loops))); break;
    }
  }

 private:
  static T Scaled(const T& base, const T& change, float k) {
    if constexpr (std::is_integral_v<T>) {
      return static_cast<T>(std::lround(static_cast<double>(base) + static_cast<double>(change) * k));
    } else {
      return base + change * k;
    }
  }
  static float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
  }
  T Change(const T& start, const T& end, bool relative) const {
    T change = end - start;
    if (!shortest_ || relative) return change;
    if constexpr (std::is_same_v<T, glm::vec3>) {
      return glm::vec3(WrapDegrees(change.x), WrapDegrees(change.y), WrapDegrees(change.z));
    } else if constexpr (std::is_same_v<T, float>) {
      return WrapDegrees(change);
    } else {
      return change;
    }
  }
  T Get() const { return getter_ ? getter_() : T{}; }
  void Set(const T& v) const {
    if (setter_) setter_(v);
  }

  Getter getter_;
  Setter setter_;
  T given_;  // the end value, or the offset when relative
  T start_{};
  T end_{};
  T change_{};
  bool from_ = false;
  bool shortest_ = false;
};

}  // namespace engine
