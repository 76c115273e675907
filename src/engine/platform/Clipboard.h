// The system clipboard's text, through the installed backend.
#pragma once

#include <functional>
#include <string>

namespace engine {

/// Without a backend (headless) the text is kept in memory, so a copy reads back the same.
/// Main thread only.
class Clipboard {
 public:
  Clipboard() = delete;

  /// What a backend does with a copied text; returns whether the system took it.
  using Writer = std::function<bool(const std::string&)>;

  /// Puts `text` on the clipboard. A backend that refuses it leaves one log line; the text is
  /// still what GetText answers.
  static void SetText(std::string text);
  /// The text last put on the clipboard through SetText, or empty.
  static std::string GetText();
  /// An empty writer removes the backend.
  static void Install(Writer writer);
  /// Forgets the text and removes the backend (tests).
  static void Reset();
};

}  // namespace engine
