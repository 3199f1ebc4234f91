#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace eng {
class GameObject;
}  // namespace eng

// One language of the language dialog: its code and the mark shown while
// it is the account's language.
class LanguageBtn : public eng::Component {
 public:
  // Template settings: "language" ("ZH_CN" or "EN_US"), "selectIcon" (object).
  std::string language;
  eng::Handle<eng::GameObject> selectIcon;

  void Refresh(const std::string& current);

  void ReadFields(const eng::PrefabFields& fields) override;
};
