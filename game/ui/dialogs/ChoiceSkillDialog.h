#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <memory>

namespace eng {
class Image;
class Prefab;
class Text;
class Transform;
}  // namespace eng
class ChoiceSkillInfoPanelCp;
class ChoiceSkillListCp;

// "ChoiceSkillDialog": the chosen skill on the left (ChoiceSkillInfoPanelCp),
// every skill of the skill table on the right (ChoiceSkillListCp) with its
// level, chip progress and a choose or upgrade button. Redraws on show and
// on "m82".
class ChoiceSkillDialog : public QFDialogBasic {
 public:
  // Template settings: "cellRenderPrefab" (cell template path), "listRoot",
  // "leftIcon" (image), "leftSkillNameTF", "leftSkillDescTF" (labels).
  std::shared_ptr<eng::Prefab> cellRenderPrefab;
  eng::Handle<eng::Transform> listRoot;
  eng::Handle<eng::Image> leftIcon;
  eng::Handle<eng::Text> leftSkillNameTF;
  eng::Handle<eng::Text> leftSkillDescTF;

  ChoiceSkillDialog();
  ~ChoiceSkillDialog() override;

  void Initialize() override;
  void OnShow() override;
  void OnHide() override;

  void RefreshAll();
  ChoiceSkillListCp* listCp() const { return mListCp.get(); }

 protected:
  void OnDestroy() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  void StopListening();

  std::unique_ptr<ChoiceSkillListCp> mListCp;
  std::unique_ptr<ChoiceSkillInfoPanelCp> mPanelCp;
  bool mIsListening = false;
};
