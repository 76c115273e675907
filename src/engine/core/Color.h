// Linear RGBA colour with components 0..1, as data assets and renderers use it.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// A plain value of four floats whose arithmetic treats alpha like the other components. Nothing
// here clamps a component, so sums, differences and scaled colours can leave 0..1 until the caller
// limits them.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  // Opaque black, since a starts at 1; use Clear() for a fully transparent colour.
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }

  /// From 8-bit components.
  static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    // Dividing by 255 maps the full byte range onto 0..1: 255 gives exactly 1 and 51 gives about
    // 0.2.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  /// Component-wise interpolation without clamping t.
  static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
    // t outside 0..1 extrapolates: from 0 to 1 with t = 1.5 gives 1.5.
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  /// Component-wise interpolation with t clamped to 0..1.
  static constexpr Color Lerp(const Color& x, const Color& y, float t) {
    return LerpUnclamped(x, y, std::clamp(t, 0.0f, 1.0f));
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // Exact float comparison, so colours that differ only by rounding are unequal.
  friend constexpr bool operator==(const Color&, const Color&) = default;
  friend constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  // Alpha is scaled too: White() * 0.5f has alpha 0.5. Follow with WithAlpha to keep the opacity.
  friend constexpr Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
  friend constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  // Two opaque colours subtract to alpha 0.
  friend constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
  }
};

}  // namespace engine
