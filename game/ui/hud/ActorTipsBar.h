#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <vector>

namespace eng {
class GameObject;
class Text;
}  // namespace eng
class ActorTipsCheckLogicBasic;

// The speech bubble over the player. Once a second of game time it asks its
// rules in order (low blood, hunger, energy, a full bag, a boss coming near,
// the boss arrived); the first that fires puts one of its lines in the bubble
// for 2 s. It rides on the interface, kept over the player's head.
//
// Its label is the Text of the child "MsgTF". Template field: "headOffset"
// (world units above the player's feet where the bubble points).
class ActorTipsBar : public eng::Component {
 public:
  static constexpr float CHECK_GAP_SECONDS = 1.0f;
  static constexpr float SHOW_SECONDS = 2.0f;
  static constexpr float POP_SECONDS = 0.2f;

  eng::Vector3 headOffset{0.0f, 2.3f, 0.0f};
  // Whom the bubble hangs over; the player when unset.
  eng::Handle<eng::GameObject> followTarget;

  ActorTipsBar();
  ~ActorTipsBar() override;

  // One pass over the rules at the current game time; true when one fired
  // and its text went into the label.
  bool CheckEachTipsLogic();

  const std::vector<std::unique_ptr<ActorTipsCheckLogicBasic>>& rules() const { return mAllCheckLogicList; }
  eng::Text* tipsTF() const { return mTipsTF.get(); }

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  eng::Coroutine TipsRoutine();

  eng::Handle<eng::Text> mTipsTF;
  std::vector<std::unique_ptr<ActorTipsCheckLogicBasic>> mAllCheckLogicList;
};
