// Text entry.
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// Holds one line of text and passes every change through Apply, which filters, compares, stores,
// shows and then notifies. While the field is focused, Update gathers the frame's typed text and
// Backspace into one candidate for Apply. Focus and the text mode of Input are switched together.
// Cuts fall between UTF-8 characters, whose continuation bytes have the form 10xxxxxx.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

}  // namespace

Text* InputField::textComponent() const { return textComponent_.Get(); }
void InputField::SetTextComponent(Text* text) {
  textComponent_ = Handle<Text>(text);
  Show();
}
Graphic* InputField::placeholder() const { return placeholder_.Get(); }
void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = Handle<Graphic>(placeholder);
  Show();
}

void InputField::SetCharacterLimit(int limit) {
  // A negative limit becomes 0, no limit. Text that is now too long is cut at once, and listeners
  // hear of it.
  characterLimit_ = std::max(0, limit);
  Apply(text_, true);
}

std::string InputField::Filter(const std::string& text) const {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n' || c == '\r') continue;  // one line
    if (contentType_ != ContentType::Standard) {
      const bool digit = c >= '0' && c <= '9';
      // Tested against what was kept so far, not the input position: "a-5" gives "-5" and "5-3"
      // gives "53".
      const bool sign = c == '-' && out.empty();
      const bool point = contentType_ == ContentType::DecimalNumber && c == '.' && out.find('.') == std::string::npos;
      if (!digit && !sign && !point) continue;
    }
    out += c;
  }
  if (characterLimit_ > 0) {
    std::size_t count = 0, cut = 0;
    // Counts lead bytes and stops at the first one past the limit. With limit 2, "añb" stops at
    // byte 3, so both bytes of "ñ" stay.
    for (; cut < out.size(); ++cut) {
      if (!IsContinuation(out[cut]) && count++ == static_cast<std::size_t>(characterLimit_)) break;
    }
    out.resize(cut);
  }
  return out;
}

void InputField::Apply(std::string text, bool notify) {
  text = Filter(text);
  // Compared after filtering, so a rejected key raises no event.
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  if (notify) onValueChanged.Raise(text_);
}

void InputField::SetText(std::string text) { Apply(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Apply(std::move(text), false); }

void InputField::Show() {
  if (Text* t = textComponent_.Get()) t->SetText(text_);
  if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!IsInteractable() || focused_) return;
  focused_ = true;
  Input::SetTextInputActive(true);
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a handler that ends the edit again returns early and onEndEdit is
  // raised once per edit.
  focused_ = false;
  Input::SetTextInputActive(false);
  onEndEdit.Raise(text_);
}

void InputField::OnPointerClick(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnDeselect() {
  DeactivateInputField();
  Selectable::OnDeselect();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Show();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  std::string next = text_;
  if (!Input::inputString().empty()) next += Input::inputString();
  if (Input::GetKeyDown(KeyCode::Backspace) && !next.empty()) {
    // Walks back to the lead byte, so a character of several bytes goes as a whole.
    std::size_t cut = next.size() - 1;
    while (cut > 0 && IsContinuation(next[cut])) --cut;
    next.resize(cut);
  }
  // Applied before the Return test, so onEndEdit carries text typed in the same frame.
  Apply(std::move(next), true);
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) {
    DeactivateInputField();
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
      es->SetSelectedGameObject(nullptr);
  }
}

}  // namespace engine::ui
