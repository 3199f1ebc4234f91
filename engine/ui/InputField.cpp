/*
 * Setters, typing and Backspace all end in Change(), which stores the text, refreshes the label
 * and placeholder and then raises onValueChanged if asked. Loading from a prefab writes the text
 * directly and raises no event. Focus is recorded both in mFocused and in the UISystem, and
 * ActivateInputField() and DeactivateInputField() change the two together.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Utf8.h"

#include <array>
#include <string_view>

namespace eng {

namespace {

constexpr std::array<std::string_view, 2> CONTENT_TYPE_NAMES{"Standard", "IntegerNumber"};

}  // namespace

// Walks the text by code point and keeps what passes. The limit counts kept characters, not bytes
// or refused ones: with IntegerNumber and a limit of 3, "-1a23" gives "-12".
std::string InputField::Validate(std::string_view text) const {
  std::string out;
  size_t count = 0;
  for (size_t i = 0; i < text.size();) {
    size_t n = 1;
    const char32_t cp = utf8::Decode(text, i, &n);
    const std::string_view ch = text.substr(i, n);
    i += n;
    if (mCharacterLimit > 0 && count >= static_cast<size_t>(mCharacterLimit)) break;
    if (cp == '\n' || cp == '\r') continue;
    if (mContentType == ContentType::IntegerNumber) {
      const bool digit = cp >= '0' && cp <= '9';
      // A minus counts as a sign only while nothing has been kept, so "a-5" gives "-5" and "5-3"
      // gives "53".
      const bool sign = cp == '-' && out.empty();
      if (!digit && !sign) continue;
    }
    out += ch;
    ++count;
  }
  return out;
}

void InputField::Change(std::string text, bool notify) {
  if (text == mText) return;
  mText = std::move(text);
  // The label is refreshed before the event, so handlers find the field already showing the new
  // text.
  ShowText();
  if (notify) onValueChanged.Invoke(mText);
}

void InputField::SetText(std::string_view text) { Change(Validate(text), true); }
void InputField::SetTextWithoutNotify(std::string_view text) { Change(Validate(text), false); }

void InputField::SetCharacterLimit(int limit) {
  // A negative limit is stored as 0, which means none. Text cut by the new limit counts as a
  // change and raises onValueChanged.
  mCharacterLimit = limit > 0 ? limit : 0;
  Change(Validate(mText), true);
}

void InputField::SetContentType(ContentType type) {
  mContentType = type;
  Change(Validate(mText), true);
}

void InputField::SetTextComponent(Text* text) {
  mTextComponent = text;
  ShowText();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  mPlaceholder = placeholder;
  ShowText();
}

bool InputField::Type(std::string_view typed) {
  if (!IsInteractable() || typed.empty()) return false;
  const std::string before = mText;
  // Typed characters go through the same filter as the text they join.
  Change(Validate(mText + std::string(typed)), true);
  return mText != before;
}

bool InputField::Backspace() {
  if (!IsInteractable() || mText.empty()) return false;
  // Steps back over UTF-8 continuation bytes (binary 10xxxxxx) to the lead byte, so a character of
  // several bytes goes as a whole.
  size_t last = mText.size() - 1;
  while (last > 0 && (static_cast<unsigned char>(mText[last]) & 0xC0) == 0x80) --last;
  Change(mText.substr(0, last), true);
  return true;
}

void InputField::ActivateInputField() {
  if (!IsInteractable() || mFocused) return;
  Runtime::instance().GetSystem<UISystem>().SetFocus(this);
  mFocused = true;
}

void InputField::DeactivateInputField() {
  if (!mFocused) return;
  // Cleared before the calls below: if one of them leads back here through OnDeselect(), the early
  // return keeps onEndEdit to one run for each edit.
  mFocused = false;
  auto& system = Runtime::instance().GetSystem<UISystem>();
  // Focus that has already passed to another element is left there.
  if (system.focused() == this) system.SetFocus(nullptr);
  onEndEdit.Invoke(mText);
}

void InputField::OnPointerClick() { ActivateInputField(); }

void InputField::Update() {
  if (!mFocused) return;
  if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
  if (Input::GetKeyDown(KeyCode::Return)) SubmitEdit();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::ShowText() {
  if (Text* label = mTextComponent.get()) label->SetText(mText);
  if (Graphic* placeholder = mPlaceholder.get()) {
    GameObject& object = placeholder->gameObject();
    // The placeholder may sit on the field's own object; then it is only disabled.
    if (&object == &gameObject()) {
      placeholder->SetEnabled(mText.empty());
    } else if (object.activeSelf() != mText.empty()) {
      object.SetActive(mText.empty());
    }
  }
}

void InputField::ReadWidgetFields(const PrefabFields& fields) {
  mCharacterLimit = std::max(0, fields.GetInt("characterLimit", mCharacterLimit));
  ReadEnum(fields, "contentType", CONTENT_TYPE_NAMES, mContentType);
  if (fields.Has("textComponent")) mTextComponent = fields.FindComponent<Text>("textComponent", "Text");
  if (fields.Has("placeholder")) mPlaceholder = fields.FindComponent<Graphic>("placeholder", "Image or Text");
  // Read after the limit and content type, because Validate() applies both.
  mText = Validate(fields.GetString("text", mText));
  ShowText();
}

}  // namespace eng
