#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <string_view>

namespace eng {

class Graphic;
class Text;

// A one-line text entry. A click focuses it; while focused, Backspace deletes
// the last character and Return ends the edit. A press anywhere else also
// ends it. Typed text goes in through Type() (the input layer has no text
// events yet); characters the content type refuses and those past
// characterLimit (in characters, 0 for none) are dropped.
//
// onValueChanged(text) runs on every change of the text, onEndEdit(text)
// when an edit ends. The text is shown on textComponent; placeholder is shown
// exactly when the text is empty.
class InputField final : public Selectable {
 public:
  enum class ContentType { Standard, IntegerNumber };

  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

  const std::string& text() const { return mText; }
  // Cut to the limit and the content type; onValueChanged when it changed.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);
  int characterLimit() const { return mCharacterLimit; }
  void SetCharacterLimit(int limit);
  ContentType contentType() const { return mContentType; }
  void SetContentType(ContentType type);

  Text* textComponent() const { return mTextComponent.get(); }
  void SetTextComponent(Text* text);
  Graphic* placeholder() const { return mPlaceholder.get(); }
  void SetPlaceholder(Graphic* placeholder);

  bool isFocused() const { return mFocused; }
  void ActivateInputField();
  // Ends the edit (onEndEdit) if focused.
  void DeactivateInputField();

  // Characters typed at the end of the text, as on a keyboard; nothing when
  // not interactable. Returns whether the text changed.
  bool Type(std::string_view typed);
  bool Backspace();
  // Return pressed: ends the edit.
  void SubmitEdit() { DeactivateInputField(); }

  void OnPointerClick() override;
  void OnDeselect() override { DeactivateInputField(); }

 protected:
  // "text", "characterLimit", "contentType" (Standard or IntegerNumber),
  // "textComponent" and "placeholder" (paths).
  void ReadWidgetFields(const PrefabFields& fields) override;

  void Start() override { ShowText(); }
  void Update() override;
  void OnDisable() override;

 private:
  // text limited and filtered as typing would leave it.
  std::string Validate(std::string_view text) const;
  void Change(std::string text, bool notify);
  void ShowText();

  std::string mText;
  int mCharacterLimit = 0;
  ContentType mContentType = ContentType::Standard;
  Handle<Text> mTextComponent;
  Handle<Graphic> mPlaceholder;
  bool mFocused = false;
};

}  // namespace eng
