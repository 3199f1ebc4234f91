#include "game/scenes/flow/FinalFightHideTarget.h"

#include "engine/core/GameObject.h"
#include "engine/res/PrefabFields.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

void FinalFightHideTarget::OnEnable() {
  if (mIsListening) return;
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::FINAL_FIGHT_START, this,
                                         &FinalFightHideTarget::OnFinalFightStart);
  mIsListening = true;
}

void FinalFightHideTarget::OnFinalFightStart() {
  eng::GameObject* hidden = target ? target.get() : &gameObject();
  hidden->SetActive(false);
}

void FinalFightHideTarget::OnDestroy() {
  if (!mIsListening) return;
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::FINAL_FIGHT_START, this,
                                            &FinalFightHideTarget::OnFinalFightStart);
  mIsListening = false;
}

void FinalFightHideTarget::ReadFields(const eng::PrefabFields& fields) {
  if (eng::GameObject* object = fields.FindObject("target")) target = object;
}
