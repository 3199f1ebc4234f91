#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "game/actors/npc/INPCInteractiveBar.h"

#include <memory>

class MetaNpcInfo;
class NPCActorVo;

// The buttons over a friendly NPC: attack, trade and, while the NPC has
// something new to say, talk. Hidden after set-up; shown when the player taps
// the NPC; hidden again by any of its buttons or by a tap on the floor.
//
// Template fields: "talkBtn", "attackBtn", "tradeBtn" (paths of tappable
// objects below the bar; each gets a TapReceiver). The buttons sit under the
// child "Root"; a bar without one shows nothing but still works its buttons.
class NPCInteractiveBar : public eng::Component, public INPCInteractiveBar {
 public:
  static constexpr const char* TALK_EVERY_TIME_DIALOGUE = "Dialogue011";

  void Initialize(const std::shared_ptr<NPCActorVo>& vo) override;
  void Show() override;
  void Hide();

  void OnClickAttackBtn();
  void OnClickTreadBtn();
  void OnClickTalkBtn();

  bool IsShown() const;
  bool IsTalkShown() const;

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnTapOnFloor(const eng::Vector2& point);
  void StopListening();
  void Bind(eng::GameObject* button, void (NPCInteractiveBar::*handler)());

  std::shared_ptr<NPCActorVo> mVo;
  const MetaNpcInfo* mMeta = nullptr;
  eng::Handle<eng::GameObject> mRoot;
  eng::Handle<eng::GameObject> talkBtn;
  eng::Handle<eng::GameObject> mAttackBtn;
  eng::Handle<eng::GameObject> mTradeBtn;
  bool mIsListening = false;
};
