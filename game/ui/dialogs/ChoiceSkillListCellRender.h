#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng
class MetaSkill;

// One skill of the skill dialog: level, name and description, the chips
// gathered toward the next level as a bar, and either upgrade (enough
// chips) or choose (learned skill; "Locked" and not clickable when not).
class ChoiceSkillListCellRender : public eng::Component {
 public:
  // Template settings: "icon", "progressImg" (images), "skillLevelTF",
  // "descTF", "progressNumTF", "choiceBtnText" (labels), "upgradeBtn",
  // "choiceBtn" (buttons), "progressGroup" (object).
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::Text> skillLevelTF;
  eng::Handle<eng::Text> descTF;
  eng::Handle<eng::Text> progressNumTF;
  eng::Handle<eng::Text> choiceBtnText;
  eng::Handle<eng::Button> upgradeBtn;
  eng::Handle<eng::Button> choiceBtn;
  eng::Handle<eng::GameObject> progressGroup;
  eng::Handle<eng::Image> progressImg;

  void Bind(const MetaSkill& meta);
  void Refresh();
  const MetaSkill* meta() const { return mMeta; }

  void OnClickChoiceSkillBtn();
  void OnClickUpgradeBtn();

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;

 private:
  const MetaSkill* mMeta = nullptr;
};
