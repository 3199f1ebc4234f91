#pragma once

#include <limits>
#include <string>

// One rule of the player's tips bubble: whether it has something to say
// now. It fires at most once per show gap and evaluates its condition at most
// once per check gap; both gaps pass on the first evaluation.
class ActorTipsCheckLogicBasic {
 public:
  ActorTipsCheckLogicBasic(std::string i18nKey, float showGapTime, float checkGapTime);
  virtual ~ActorTipsCheckLogicBasic() = default;
  ActorTipsCheckLogicBasic(const ActorTipsCheckLogicBasic&) = delete;
  ActorTipsCheckLogicBasic& operator=(const ActorTipsCheckLogicBasic&) = delete;

  // now: scaled game seconds. True when the rule fires.
  bool RunCheckLogic(float now);
  // One of the rule's three lines, drawn at random.
  std::string GetTipsText() const;

  const std::string& i18nKey() const { return mI18NKey; }
  float showGapTime() const { return mShowGapTime; }
  float checkGapTime() const { return mCheckGapTime; }

 protected:
  virtual bool IsCanShow() = 0;

 private:
  float mShowGapTime;
  float mCheckGapTime;
  std::string mI18NKey;
  float mLastShowTime = std::numeric_limits<float>::lowest();
  float mLastCheckTime = std::numeric_limits<float>::lowest();
};
