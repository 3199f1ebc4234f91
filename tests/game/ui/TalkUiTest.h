#pragma once

#include "game/data/rules/GameNPCHandler.h"
#include "tests/game/ui/UiDialogTest.h"

#include <memory>
#include <string>
#include <vector>

class GameVo;
class NPCInteractiveBar;
class ItemVo;
class NPCActorVo;
class PlayerVo;

namespace ui_test {

// What the talk and trade dialogs put on the bus, in arrival order:
// "m5:<text>", "m13", "m77:<npc id>", "m79".
class TalkBus {
 public:
  TalkBus();
  ~TalkBus();
  TalkBus(const TalkBus&) = delete;
  TalkBus& operator=(const TalkBus&) = delete;

  const std::vector<std::string>& seen() const { return mSeen; }

 private:
  void OnFly(const std::string& text) { mSeen.push_back("m5:" + text); }
  void OnFinalFight() { mSeen.push_back("m13"); }
  void OnAttack(const std::shared_ptr<NPCActorVo>& vo);

  std::vector<std::string> mSeen;
};

// The dialog scene of UiDialogTest with the talk components, the fixture
// item, NPC, dialogue and mission tables (tests/fixtures/talk), a fresh run
// and the NPC rules listening.
class TalkUiTest : public UiDialogTest {
 protected:
  void SetUp() override;

  static GameVo& game();
  static PlayerVo& player();
  static std::shared_ptr<ItemVo> PutInBag(const std::string& metaID, int num, int durability = 0);
  // A fresh NPC record of the fixture table, with its stock.
  static std::shared_ptr<NPCActorVo> NewNpc(const std::string& npcMetaID, int relationship = 0);
  // The bar of the shipped NPC follow node, following a stand-in NPC object
  // (a follow node without its actor removes itself), set up with vo.
  static NPCInteractiveBar* NpcBar(const std::shared_ptr<NPCActorVo>& vo);
  // (type, id) of every history entry, in list order: "1:Dialogue036".
  static std::vector<std::string> History();
  // Runs frames of dt real seconds until seconds have passed.
  static void Wait(double seconds, double dt = 0.1);

  GameNPCHandler mNpcHandler;
};

}  // namespace ui_test
