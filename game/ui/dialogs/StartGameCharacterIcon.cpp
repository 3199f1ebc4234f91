/*
 * Shows the picture and name of the hero whose index the blackboard holds, redrawing only when
 * that index changes.
 */
#include "game/ui/dialogs/StartGameCharacterIcon.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QuillframeFacade.h"

void StartGameCharacterIcon::Start() {
  mImg = GetComponent<eng::Image>();
  // Matches the initial 0 of mLastCheckIndex, so Update redraws nothing until a different hero is
  // chosen.
  Show(0);
}

void StartGameCharacterIcon::Update() {
  const BlackBoardVo* board = VoManger::instance().blackBoard.get();
  if (!board || board->choiceHereIndex == mLastCheckIndex) return;
  mLastCheckIndex = board->choiceHereIndex;
  Show(mLastCheckIndex);
}

void StartGameCharacterIcon::Show(int heroNumber) {
  // An index outside the list keeps the previous picture and name: with three pictures, 0 to 2 are
  // drawn and 3 is ignored.
  if (heroNumber < 0 || heroNumber >= static_cast<int>(spriteList.size())) return;
  if (eng::Image* picture = mImg.get()) picture->SetSpritePath(spriteList[static_cast<std::size_t>(heroNumber)]);
  if (eng::Text* name = nameTF.get()) {
    name->SetText(QuillframeFacade::I18N().GetText("Hero" + std::to_string(heroNumber) + "_Name"));
  }
}

void StartGameCharacterIcon::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("spriteList")) spriteList = fields.GetStrings("spriteList");
  if (fields.Has("nameTF")) nameTF = fields.FindComponent<eng::Text>("nameTF", "Text");
}
