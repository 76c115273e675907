// The SDL clipboard as the engine's clipboard backend.
#pragma once

#include <string>

namespace engine {

/// Needs SDL's video subsystem; install it with Clipboard::Install(SdlClipboardWrite).
bool SdlClipboardWrite(const std::string& text);

}  // namespace engine
