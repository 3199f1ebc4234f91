/*
 * Builds the game state that the talk and trade tests run on and records what the dialogs
 * announce. SetUp extends the dialog scene: it registers the component types, loads four tables
 * from JSON fixtures, hooks the player rules up to the records held by VoManger and finally lets
 * the NPC rules listen. The static helpers then put items, NPC records and an NPC bar into that
 * state, and they rely on SetUp having finished. TalkBus works beside the fixture and turns bus
 * events into short strings for as long as it lives.
 */
#include "tests/game/ui/TalkUiTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "game/actors/ActorFollowNode.h"
#include "game/actors/ActorTypes.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaDialogueConfig.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaMissionItemConfig.h"
#include "game/data/config/MetaNpcConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/NPCActorVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/PlayerVoHanlder.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"
#include "game/framework/QFResource.h"
#include "game/ui/dialogs/TalkDialogComponents.h"
#include "game/ui/npcbar/NPCInteractiveBar.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepFrames.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ui_test {
namespace {

// A file that cannot be opened gives an empty string and no error, so a wrong name shows only once
// the table is loaded.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::filesystem::path(ZS_TEST_FIXTURES) / "talk" / (name + ".json"));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Only events sent after construction are recorded, so a test creates its TalkBus before the
// action it wants to observe.
TalkBus::TalkBus() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NotifyConfig::UICOMMON_SHOW_FLY_MSG, this, &TalkBus::OnFly);
  bus.AddListener(NotifyConfig::FINAL_FIGHT_START, this, &TalkBus::OnFinalFight);
  bus.AddListener(NotifyConfig::CONFIRM_TO_ATTACK_NPC, this, &TalkBus::OnAttack);
}

// The same three pairs of event and method are removed, or the bus would keep calling a destroyed
// object. A local TalkBus in a test body is gone before TearDown resets the engine.
TalkBus::~TalkBus() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.RemoveListener(NotifyConfig::UICOMMON_SHOW_FLY_MSG, this, &TalkBus::OnFly);
  bus.RemoveListener(NotifyConfig::FINAL_FIGHT_START, this, &TalkBus::OnFinalFight);
  bus.RemoveListener(NotifyConfig::CONFIRM_TO_ATTACK_NPC, this, &TalkBus::OnAttack);
}

// A null record is written as "m77:" with nothing after the colon.
void TalkBus::OnAttack(const std::shared_ptr<NPCActorVo>& vo) { mSeen.push_back("m77:" + (vo ? vo->npcMetaID : "")); }

void TalkUiTest::SetUp() {
  UiDialogTest::SetUp();
  // A failed ASSERT in the base SetUp leaves only that function. Without this check the code below
  // would go on with a scene that was not built.
  if (HasFatalFailure()) return;
  RegisterActorTypes();  // the NPC follow node carries an actor bar too
  RegisterTalkDialogComponents();
  {
    zs::test::LogCapture quiet;
    MetaItemConfig::instance().Initialize(Fixture("ItemConfig"));
    MetaNpcConfig::instance().Initialize(Fixture("NpcInfoConfig"));
    MetaDialogueConfig::instance().Initialize(Fixture("DialogueConfig"));
    MetaMissionItemConfig::instance().Initialize(Fixture("MissionItemConfig"));
  }
  ASSERT_FALSE(MetaNpcConfig::instance().npcList.empty());
  ASSERT_FALSE(MetaDialogueConfig::instance().dialogueList.empty());
  // Called for its effect alone. The hooks below and the helpers game() and player() dereference
  // the records of this instance without a null check.
  VoManger::instance();
  // The hooks ask VoManger at each call and keep no pointer, so they follow the player and game
  // records it holds at that time.
  PlayerVo::SetHooks({
      .currentPlayerVo = [] { return VoManger::instance().playerVo.get(); },
      .runClockSecond = [] { return VoManger::instance().gameVo->date.secondFromStart; },
      .recalcuatePlayerBasicProperty = &PlayerVoHanlder::RecalcuatePlayerBasicProperty,
  });
  // Base and effective limit get the same value, so they agree before any recalculation has run.
  player().property.baseMaxWeight = player().property.maxWeight = GlobalConfig::PLAYER_DEFAULT_WEIGHT;
  // Registered last, so the NPC rules hear nothing until tables, records and hooks are in place.
  mNpcHandler.RegisterEvent();
}

GameVo& TalkUiTest::game() { return *VoManger::instance().gameVo; }
PlayerVo& TalkUiTest::player() { return *VoManger::instance().playerVo; }

// Appends a record even when the bag already holds that item; two calls for Item4001 with
// durability 50 and 80 give two entries. A durability of 0 or less keeps the value from GetNewOne.
// The returned pointer shares the record with the bag, so a test can watch it change.
std::shared_ptr<ItemVo> TalkUiTest::PutInBag(const std::string& metaID, int num, int durability) {
  auto vo = ItemVo::GetNewOne(metaID);
  vo->num = num;
  if (durability > 0) vo->durability = durability;
  player().bagList.push_back(vo);
  return vo;
}

// Id and relationship are set before the stock is made, since InitNpcTradeList takes no arguments
// and has only the record to go by.
std::shared_ptr<NPCActorVo> TalkUiTest::NewNpc(const std::string& npcMetaID, int relationship) {
  auto vo = std::make_shared<NPCActorVo>();
  vo->npcMetaID = npcMetaID;
  vo->relationship = relationship;
  vo->InitNpcTradeList();
  return vo;
}

// GoogleTest's ASSERT macros cannot be used in a function that returns a value, so failures are
// noted with EXPECT and the caller has to check for null.
NPCInteractiveBar* TalkUiTest::NpcBar(const std::shared_ptr<NPCActorVo>& vo) {
  auto prefab = QuillframeFacade::RES().GetRes<eng::Prefab>("Prefab/Actor/Npc/NpcFollowNode");
  EXPECT_NE(prefab, nullptr);
  if (!prefab) return nullptr;
  eng::GameObject* node = eng::Instantiate(*prefab);
  eng::GameObject* npc = eng::GameObject::Create("Npc");
  // No frame is stepped between creating the node and this line, so the node has its target before
  // its first update.
  if (auto* follow = node->GetComponent<ActorFollowNode>()) follow->target = &npc->transform();
  eng::Transform* barNode = node->transform().Find("NpcBar");
  auto* bar = barNode ? barNode->gameObject().GetComponent<NPCInteractiveBar>() : nullptr;
  EXPECT_NE(bar, nullptr);
  if (bar) bar->Initialize(vo);
  return bar;
}

std::vector<std::string> TalkUiTest::History() {
  std::vector<std::string> out;
  for (const auto& entry : game().talkHistoryVoList) out.push_back(std::to_string(entry.type) + ":" + entry.metaID);
  return out;
}

void TalkUiTest::Wait(double seconds, double dt) {
  // Adding 0.5 rounds to the nearest frame count. 0.3 / 0.1 comes out just below 3 in floating
  // point and would be cut to 2 frames without it. Less than half a dt runs no frame.
  const int frames = static_cast<int>(seconds / dt + 0.5);
  zs::test::StepFrames(frames, dt);
}

}  // namespace ui_test
