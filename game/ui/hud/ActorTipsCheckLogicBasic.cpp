#include "game/ui/hud/ActorTipsCheckLogicBasic.h"

#include "engine/core/Random.h"
#include "game/framework/QFI18NManger.h"
#include "game/framework/QuillframeFacade.h"

#include <utility>

ActorTipsCheckLogicBasic::ActorTipsCheckLogicBasic(std::string i18nKey, float showGapTime, float checkGapTime)
    : mShowGapTime(showGapTime), mCheckGapTime(checkGapTime), mI18NKey(std::move(i18nKey)) {}

bool ActorTipsCheckLogicBasic::RunCheckLogic(float now) {
  // A difference from the lowest float is at least the largest float, which
  // passes any gap.
  if (now - mLastShowTime < mShowGapTime || now - mLastCheckTime < mCheckGapTime) return false;
  mLastCheckTime = now;
  if (!IsCanShow()) return false;
  mLastShowTime = now;
  return true;
}

std::string ActorTipsCheckLogicBasic::GetTipsText() const {
  return QuillframeFacade::I18N().GetText(mI18NKey + "_" + std::to_string(eng::Random::Range(0, 3)));
}
