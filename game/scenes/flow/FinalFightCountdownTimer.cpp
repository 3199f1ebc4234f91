#include "game/scenes/flow/FinalFightCountdownTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Text.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

#include <algorithm>
#include <cstdio>

void FinalFightCountdownTimer::OnEnable() {
  if (eng::GameObject* shown = wrap.get()) shown->SetActive(false);
  if (mIsListening) return;
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NotifyConfig::FINAL_FIGHT_START, this, &FinalFightCountdownTimer::OnFinalFightStart);
  bus.AddListener(NotifyConfig::FINAL_FIGHT_END, this, &FinalFightCountdownTimer::OnFinalFightEnd);
  mIsListening = true;
}

void FinalFightCountdownTimer::OnFinalFightStart() {
  if (eng::GameObject* shown = wrap.get()) shown->SetActive(true);
  mFinishTime = eng::Time::time() + GlobalConfig::FINAL_FIGHT_COUNT_DOWN_TIME;
  mIsUpdated = true;
  ShowTime();
}

void FinalFightCountdownTimer::Update() {
  if (mIsUpdated) ShowTime();
}

void FinalFightCountdownTimer::ShowTime() {
  eng::Text* label = timerTF.get();
  if (!label) return;
  char text[32];
  std::snprintf(text, sizeof text, "%.2fs", std::max(0.0f, mFinishTime - eng::Time::time()));
  label->SetText(text);
}

void FinalFightCountdownTimer::OnFinalFightEnd() {
  if (eng::GameObject* shown = wrap.get()) shown->SetActive(false);
  mIsUpdated = false;
  eng::Destroy(&gameObject());
}

void FinalFightCountdownTimer::OnDestroy() {
  if (!mIsListening) return;
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.RemoveListener(NotifyConfig::FINAL_FIGHT_START, this, &FinalFightCountdownTimer::OnFinalFightStart);
  bus.RemoveListener(NotifyConfig::FINAL_FIGHT_END, this, &FinalFightCountdownTimer::OnFinalFightEnd);
  mIsListening = false;
}

void FinalFightCountdownTimer::ReadFields(const eng::PrefabFields& fields) {
  if (eng::GameObject* object = fields.FindObject("wrap")) wrap = object;
  if (auto* label = fields.FindComponent<eng::Text>("timerTF", "Text")) timerTF = label;
}
