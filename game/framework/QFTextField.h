#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace eng {
class Text;
}

// A label's text, kept here and optionally taken from the text tables.
class QFTextField : public eng::Component {
 public:
  // Template settings.
  bool isUseI18N = false;
  std::string key;  // localisation key

  const std::string& text() const { return mText; }
  // Shows the text on the label, unless it is the text already held.
  void SetText(const std::string& text);

  // With isUseI18N and a key: the table's text for the key, shown. Otherwise
  // the label's current text is taken in. Runs when the component starts.
  void Refresh();

  // "isUseI18N", "key".
  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override { Refresh(); }

 private:
  // The label of the same object, looked up on first need.
  eng::Text* TF();
  void Show();

  std::string mText;
  eng::Handle<eng::Text> mTF;
};
