#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <any>
#include <string>

namespace eng {
class Image;
class Text;
}  // namespace eng
class MetaMissionItem;

// "MissionItemInfoDialog": announces a mission item. Shown with (mission item
// id, play the fly-away). With the fly-away, closing flies a copy of the
// picture to the walkie-talkie button and then records and opens the
// dialogue the item triggers; where the scene has no walkie-talkie button the
// flight is skipped and the dialogue opens at once. Picture and texts come
// from the id, so an id the table lacks still shows (and triggers nothing).
class MissionItemInfoDialog : public QFDialogBasic {
 public:
  static constexpr const char* CANVAS_PATH = "Canvas";
  static constexpr const char* INTERPHONE_PATH = "SceneUIRoot/GameSceneUI/Interphone";
  // Game seconds of the flight: the move, then the shrink and fade.
  static constexpr float MOVE_DELAY = 0.3f;
  static constexpr float MOVE_TIME = 0.7f;
  static constexpr float VANISH_DELAY = 1.0f;
  static constexpr float VANISH_TIME = 0.3f;

  // Template settings: "icon", "titleTF", "descTF".
  eng::Handle<eng::Image> icon;
  eng::Handle<eng::Text> titleTF;
  eng::Handle<eng::Text> descTF;

  void OnShow(const std::any& a1, const std::any& a2) override;
  void OnHide() override;

  // Records the trigger dialogue of the item (when it has one) and opens it
  // with its finish action.
  static void TryToPopDialogue(const std::string& missionID);

 protected:
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  // False when the scene lacks the objects of the flight.
  bool PlayFlyAnimation();

  std::string mMissionID;
  bool mIsShowFlyAnimation = false;
  const MetaMissionItem* mMeta = nullptr;
};
