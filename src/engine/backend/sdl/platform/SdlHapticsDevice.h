// Haptic feedback through the first SDL haptic device (a rumble), when the machine has one.
#pragma once

#include <memory>
#include <string_view>

#include "engine/platform/HapticsDevice.h"

struct _SDL_Haptic;

namespace engine {

/// Maps each feedback constant to a short rumble: key taps are light and brief, context clicks
/// stronger. Without a rumble device every request reports false. Owns the SDL haptic subsystem.
class SdlHapticsDevice final : public HapticsDevice {
 public:
  /// Opens the first rumble-capable device; the result is usable (and silent) without one.
  static std::unique_ptr<SdlHapticsDevice> Open();
  ~SdlHapticsDevice() override;
  SdlHapticsDevice(const SdlHapticsDevice&) = delete;
  SdlHapticsDevice& operator=(const SdlHapticsDevice&) = delete;

  std::string_view Name() const override { return "SDL haptic"; }
  bool Perform(int feedbackConstant) override;

 private:
  SdlHapticsDevice() = default;

  _SDL_Haptic* haptic_ = nullptr;  // owned; closed in the destructor
  bool subsystem_ = false;
};

}  // namespace engine
