// A one-line text entry: focus by tap, keyboard text from Input, change and end-of-edit events.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Graphic;
class Text;

enum class ContentType { Standard, IntegerNumber, DecimalNumber };

/// A tap selects the field and gives it the keyboard (Input::SetTextInputActive(true), which
/// the backend turns into text entry). While focused, each frame's Input::inputString() is
/// appended (filtered by the content type, cut at characterLimit), Backspace removes the last
/// character, Return or Escape end the edit; losing the selection (a press elsewhere) ends it
/// too. The text shows in textComponent; the placeholder graphic shows while the text is empty.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  const std::string& text() const { return text_; }
  /// Sets the text (filtered and cut) and raises onValueChanged when it changes.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  /// Characters (code points) at most; 0 means no limit. Default 0.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  /// Default Standard.
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType type) { contentType_ = type; }
  Text* textComponent() const;
  void SetTextComponent(Text* text);
  Graphic* placeholder() const;
  void SetPlaceholder(Graphic* placeholder);
  /// Whether the field has the keyboard.
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  /// Raised with the new text after every change.
  Event<const std::string&> onValueChanged;
  /// Raised with the text when editing ends.
  Event<const std::string&> onEndEdit;

  void OnPointerClick(PointerEventData& data) override;
  void OnDeselect() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::string Filter(const std::string& text) const;
  void Apply(std::string text, bool notify);
  void Show();

  std::string text_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  Handle<Text> textComponent_;
  Handle<Graphic> placeholder_;
  bool focused_ = false;
};

}  // namespace engine::ui
