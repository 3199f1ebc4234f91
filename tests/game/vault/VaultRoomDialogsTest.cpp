// The vault's room dialogs against the real game server: what each shows
// from the tables and the vault's state, what it refuses locally, and what a
// request changes on both sides.
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFDialogBasic.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFTimeScale.h"
#include "game/vault/Countdown.h"
#include "game/vault/VaultData.h"
#include "game/vault/VaultGlobal.h"
#include "game/vault/VaultPropItemUI.h"
#include "game/vault/VaultPropManager.h"
#include "game/vault/VaultRoom.h"
#include "game/vault/VaultSceneManager.h"
#include "game/vault/VaultWorkerAI.h"
#include "game/vault/dialogs/VaultStoreItem.h"
#include "server/app/GameServer.h"
#include "server/store/GameStore.h"
#include "tests/game/vault/VaultDialogTest.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using D = DialogConfig;
using vault_test::VaultDialogTest;
using zs::test::StepFrames;

// Reads dialogs by object path. A wrong path fails the test through ObjectAt or TextAt, and the
// helpers then return an empty value, so the rest of the test can run without a crash.
class VaultRoomDialogsTest : public VaultDialogTest {
 protected:
  static std::string TextOf(const QFDialogBasic& dialog, const std::string& path) {
    eng::Text* text = TextAt(dialog, path);
    return text ? text->text() : std::string();
  }
  static bool Active(const QFDialogBasic& dialog, const std::string& path) {
    eng::GameObject* object = ObjectAt(dialog, path);
    return object && object->activeSelf();
  }
  // Finds a dialog the game opened by itself, for example after a reply. The lookup may create the
  // dialog, so getting a pointer proves nothing; only a dialog on screen is returned.
  static QFDialogBasic* Shown(const char* name) {
    QFDialogBasic* dialog = QFDialogManger::instance()->GetOrCreateDialogByPrefabName(name);
    return IsShown(dialog) ? dialog : nullptr;
  }
  // The rows below parent that are still shown, in order.
  template <class T>
  static std::vector<T*> Rows(const QFDialogBasic& dialog, const std::string& parent) {
    std::vector<T*> rows;
    eng::GameObject* panel = ObjectAt(dialog, parent);
    if (panel == nullptr) return rows;
    for (eng::Transform* child : panel->transform().children()) {
      // Hidden children are left out, so rows that a dialog keeps but no longer shows do not
      // count.
      if (!child->gameObject().activeSelf()) continue;
      if (T* row = child->gameObject().GetComponent<T>()) rows.push_back(row);
    }
    return rows;
  }
  // The client's figure. Tests compare it with StoredVault().electric to see that both sides
  // agree.
  int32_t Power() { return Scene().Vault_Data->Power(); }
};

TEST_F(VaultRoomDialogsTest, ThePowerRoomShowsItsLevelsRowAndThePriceOfTheNextLevel) {
  SeedVault(2, 40);
  ASSERT_NO_FATAL_FAILURE(OpenVault());
  QFDialogBasic* dialog = Pop(D::VaultPowerRoomDialog);
  ASSERT_TRUE(IsShown(dialog)) << mLog->Dump();
  EXPECT_EQ(TextOf(*dialog, "TitleBar/Title"), "Power Room(Lv.2)");
  EXPECT_EQ(TextOf(*dialog, "Output/Value"), "90");
  EXPECT_EQ(TextOf(*dialog, "Capacity/Value"), "320");
  EXPECT_EQ(TextOf(*dialog, "Need"), "300");
  EXPECT_EQ(TextOf(*dialog, "OkBtn/Label"), English("Button_Levelup"));
  // The vault holds 40 power and the next level costs 300, yet this part is active: it tells that
  // a next level exists, not that it can be paid.
  EXPECT_TRUE(Active(*dialog, "CanUp"));
  ASSERT_TRUE(Click(*dialog, "CancelBtn"));
  StepFrames(1);
  EXPECT_FALSE(IsShown(dialog));

  // At the top level there is nothing to buy: OK only closes.
  VaultGlobal::PowerLevel = VaultGlobal::PowerLevel_Max;
  // The dialog takes its level from VaultGlobal, so it shows 10 although the server's row is still
  // at 2.
  dialog = Pop(D::VaultPowerRoomDialog);
  EXPECT_EQ(TextOf(*dialog, "TitleBar/Title"), "Power Room(Lv.10)");
  EXPECT_EQ(TextOf(*dialog, "Output/Value"), "700");
  EXPECT_FALSE(Active(*dialog, "CanUp"));
  EXPECT_EQ(TextOf(*dialog, "Need"), English("Dialog_WorkShop_04"));
  EXPECT_EQ(TextOf(*dialog, "OkBtn/Label"), English("Button_OK"));
  ASSERT_TRUE(Click(*dialog, "OkBtn"));
  // Asked right after the click and before another frame, so a request that had been sent would
  // still be in the list.
  EXPECT_FALSE(RequestsPending());
  StepFrames(1);
  EXPECT_FALSE(IsShown(dialog));
  EXPECT_TRUE(errors().empty());
}

TEST_F(VaultRoomDialogsTest, ALevelUpIsPaidOnTheServerAndConfirmedWithTheLevelReachedAndTheOneAbove) {
  // Level 2 costs 150, so 200 leaves 50 on the server and in the client.
  SeedVault(1, 200);
  ASSERT_NO_FATAL_FAILURE(OpenVault());
  QFDialogBasic* dialog = Pop(D::VaultPowerRoomDialog);
  ASSERT_TRUE(Click(*dialog, "OkBtn"));
  EXPECT_TRUE(RequestsPending());
  ASSERT_TRUE(WaitForReplies()) << mLog->Dump();
  EXPECT_FALSE(IsShown(dialog));
  const ServerVault stored = StoredVault();
  EXPECT_EQ(stored.level, 2);
  EXPECT_EQ(stored.electric, 50);
  EXPECT_EQ(VaultGlobal::PowerLevel, 2);
  EXPECT_EQ(Power(), 50);

  // The test does not open this dialog; the reply to the level-up does.
  QFDialogBasic* confirm = Shown(D::VaultPowerRoomLevelUpDialog);
  ASSERT_NE(confirm, nullptr) << mLog->Dump();
  EXPECT_EQ(QFTimeScale::instance().GetPauseLockNum(), 0) << "the confirmation leaves game time running";
  // Level 2 has just been reached, so the old values are those of level 2 and the next ones those
  // of level 3. The level paid from, 1, does not appear.
  EXPECT_EQ(TextOf(*confirm, "Output/Old"), "90");
  EXPECT_EQ(TextOf(*confirm, "Capacity/Old"), "320");
  EXPECT_EQ(TextOf(*confirm, "Output/Next"), "130");
  EXPECT_EQ(TextOf(*confirm, "Capacity/Next"), "480");
  ASSERT_TRUE(Click(*confirm, "OkBtn"));
  StepFrames(1);
  EXPECT_FALSE(IsShown(confirm));
}

// The top level has no row above it: the confirmation shows the level left
// behind and the level reached.
TEST_F(VaultRoomDialogsTest, TheConfirmationAtTheTopLevelShowsTheLevelLeftAndTheLevelReached) {
  SeedVault(1, 0);
  ASSERT_NO_FATAL_FAILURE(OpenVault());
  VaultGlobal::PowerLevel = VaultGlobal::PowerLevel_Max;
  QFDialogBasic* confirm = Pop(D::VaultPowerRoomLevelUpDialog);
  ASSERT_TRUE(IsShown(confirm));
  // Old is the row of level 9 and Next the row of level 10, one step lower than the pair shown at
  // other levels.
  EXPECT_EQ(TextOf(*confirm, "Output/Old"), "580");
  EXPECT_EQ(TextOf(*confirm, "Capacity/Old"), "3200");
  EXPECT_EQ(TextOf(*confirm, "Output/Next"), "700");
  EXPECT_EQ(TextOf(*confirm, "Capacity/Next"), "4000");
}

// Each refusal the dialogs make themselves: its message (none for needs the
// red counts already show), no request, and the dialog stays open.
TEST_F(VaultRoomDialogsTest, LocalRefusalsSayWhyAndSendNothing) {
  // One short of each price: 149 power against 150 and 14 hearts against 15. A check that is off
  // by one would let these through.
  SeedVault(1, 149, 14);
  ASSERT_NO_FATAL_FAILURE(OpenVault());
  ASSERT_NO_FATAL_FAILURE(EnsureFreeWorker());
  struct Case {
    const char* what;
    const char* dialog;
    int room;  // 0: opened without arguments
    const char* button;
    std::function<void(VaultDialogTest&)> before;
    const char* message;  // "" for none
  };
  // The order matters, because the cases share one scene and what a before step changes stays
  // changed for those that follow.
  const std::vector<Case> cases = {
      {"level up with 149 of 150 power", D::VaultPowerRoomDialog, 0, "OkBtn", {}, "Error_13"},
      {"repair of a 150 power room with 149", D::VaultRepairRoomDialog, 5, "OkBtn", {}, "Error_13"},
      {"box of 15 hearts with 14", D::VaultOpenBoxDialog, 0, "OkBtn", {}, "Error_13"},
      {"job in a working room", D::VaultRoomWorkDialog, 5, "MakeBtn",
       [](VaultDialogTest&) { Room(5).SetIsWorking(true); }, "Error_14"},
      {"job with nobody free", D::VaultRoomWorkDialog, 6, "MakeBtn",
       [](VaultDialogTest&) {
         // Puts all characters to work, so that no free one is left for the job.
         for (auto& [id, worker] : Scene().RoleList) worker->Command = WorkerCommand::goWork;
       },
       "Error_12"},
      {"job whose props are missing", D::VaultRoomWorkDialog, 6, "MakeBtn",
       [](VaultDialogTest&) {
         // Frees them again; otherwise the missing worker would be refused first and the missing
         // props never reached.
         for (auto& [id, worker] : Scene().RoleList) worker->Command = WorkerCommand::goAwait;
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cases without a preparation hold an empty function, which must not be called.
    if (c.before) c.before(*this);
    QFDialogBasic* dialog = c.room ? Pop(c.dialog, c.room) : Pop(c.dialog);
    ASSERT_TRUE(IsShown(dialog));
    // The list of messages grows over the whole test, so each case compares with the count from
    // before its click.
    const std::size_t said = errors().size();
    EXPECT_TRUE(Click(*dialog, c.button));
    EXPECT_FALSE(RequestsPending());
    StepFrames(1);
    EXPECT_TRUE(IsShown(dialog));
    if (*c.message) {
      ASSERT_EQ(errors().size(), said + 1);
      EXPECT_EQ(errors().back(), English(c.message));
    } else {
      EXPECT_EQ(errors().size(), said);
    }
    // The refusal left the dialog open, so it is closed by hand before the next case.
    dialog->Close();
    StepFrames(1);
  }
  EXPECT_EQ(StoredVault().electric, 149) << "the server was asked nothing";
}

TEST_F(VaultRoomDialogsTest, EveryButtonDoesNothingWhileARequestIsUnderWay) {
  // Enough power and hearts for what the dialogs ask, so a button that stays silent does so
  // because of the busy icon and not because of a price.
  SeedVault(1, 500, 100);
  SeedOpenRoom(5);
  ASSERT_NO_FATAL_FAILURE(OpenVault());
  ASSERT_NO_FATAL_FAILURE(EnsureFreeWorker());
  struct Case {
    const char* dialog;
    int room;
    std::vector<const char*> buttons;
  };
  // Room 6 is still closed and so has a repair to offer, while room 5 was seeded open for the work
  // dialog. Room 0 means the dialog is opened without arguments.
  const std::vector<Case> cases = {
      {D::VaultPowerRoomDialog, 0, {"OkBtn", "CancelBtn"}},
      {D::VaultPowerRoomLevelUpDialog, 0, {"OkBtn", "CancelBtn"}},
      {D::VaultRepairRoomDialog, 6, {"OkBtn", "CancelBtn"}},
      {D::VaultRoomWorkDialog, 5, {"MakeBtn", "CancelBtn"}},
      {D::VaultStorehouseDialog, 0, {"OkBtn", "CancelBtn"}},
      {D::VaultOpenBoxDialog, 0, {"OkBtn", "CancelBtn"}},
  };
  SetBusy(true);
  ASSERT_TRUE(Scene().NetworkLoading());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    QFDialogBasic* dialog = c.room ? Pop(c.dialog, c.room) : Pop(c.dialog);
    ASSERT_TRUE(IsShown(dialog));
    // The return value is left aside: what counts is that the dialog stays and no request goes
    // out.
    for (const char* button : c.buttons) Click(*dialog, button);
    StepFrames(1);
    EXPECT_TRUE(IsShown(dialog));
    EXPECT_FALSE(RequestsPending());
    // The dialog's own buttons are blocked, so the test closes it directly.
    dialog->Close();
    StepFrames(1);
  }
  EXPECT_TRUE(errors().empty());
  // Once the icon hides, the same button sends.
  SetBusy(false);
  // The same vault can pay this box, which shows that the silence above came from the icon alone.
  QFDialogBasic* dialog = Pop(D::VaultOpenBoxDialog);
  ASSERT_TRUE(Click(*dialog, "OkBtn"));
  EXPECT_TRUE(RequestsPending());
  ASSERT_TRUE(WaitForReplies()) << mLog->Dump();
}

TEST_F(VaultRoomDialogsTest, ARepairOpensTheRoomOnTheServerAndInTheScene) {
  // The repair of room 5 costs 150, so 200 leaves 50.
  SeedVault(1, 200);
  ASSERT_NO_FATAL_FAILURE(OpenVault());
  ASSERT_EQ(Room(5).LockState(), VaultRoom::LOCK_CAN_UNLOCK);
  QFDialogBasic* dialog = Pop(D::VaultRepairRoomDialog, 5);
  ASSERT_TRUE(IsShown(dialog));
  EXPECT_EQ(TextOf(*dialog, "TitleBar/Title"), English("Room_5"));
  EXPECT_EQ(TextOf(*dialog, "Info"), English("Refuge_5"));
  EXPECT_TRUE(Active(*dialog, "CanRepair"));
  EXPECT_EQ(TextOf(*dialog, "CanRepair/Num"), "150");
  EXPECT_EQ(TextOf(*dialog, "Condition"), "Can be repaired at power level 1");
  EXPECT_EQ(TextOf(*dialog, "OkBtn/Label"), English("Button_Fix"));
  ASSERT_TRUE(Click(*dialog, "OkBtn"));
  ASSERT_TRUE(WaitForReplies()) << mLog->Dump();
  EXPECT_FALSE(IsShown(dialog));
  // The reply has changed the scene's room; the lines below check that the power agrees on both
  // sides and that the store has the room.
  EXPECT_EQ(Room(5).LockState(), VaultRoom::LOCK_OPEN);
  EXPECT_EQ(Power(), 50);
  EXPECT_EQ(StoredVault().electric, 50);
  EXPECT_TRUE(StoredRoomOpen(5));

  // An open room has nothing to pay: OK only closes.
  dialog = Pop(D::VaultRepairRoomDialog, 5);
  EXPECT_FALSE(Active(*dialog, "CanRepair"));
  EXPECT_EQ(TextOf(*dialog, "Condition"), "");
  EXPECT_EQ(TextOf(*dialog, "OkBtn/Label"), English("Button_OK"));
  ASSERT_TRUE(Click(*dialog, "OkBtn"));
  EXPECT_FALSE(RequestsPending());
  StepFrames(1);
  EXPECT_FALSE(IsShown(dialog));
  // The same dialog shows the price part again for a room that has one.
  dialog = Pop(D::VaultRepairRoomDialog, 6);
  EXPECT_TRUE(Active(*dialog, "CanRepair"));
  // Room 6 costs 300 and asks for level 2. The vault has 50 power and level 1, so the price is
  // shown even when the repair is out of reach.
  EXPECT_EQ(TextOf(*dialog, "CanRepair/Num"), "300");
  EXPECT_EQ(TextOf(*dialog, "Condition"), "Can be repaired at power level 2");
}

TEST_F(VaultRoomDialogsTest, TheMakeButtonStartsAJobOnTheServerWithTheFreeWorker) {
  SeedVault(1, 100);
  SeedOpenRoom(5);
  ASSERT_NO_FATAL_FAILURE(OpenVault());
  ASSERT_NO_FATAL_FAILURE(EnsureFreeWorker());
  // Taken before the click, because GetNoWork returns only a free character and this one is at
  // work afterwards.
  VaultWorkerAI* worker = Scene().GetNoWork();
  ASSERT_EQ(Room(5).LockState(), VaultRoom::LOCK_OPEN);
  QFDialogBasic* dialog = Pop(D::VaultRoomWorkDialog, 5);
  ASSERT_TRUE(IsShown(dialog));
  EXPECT_EQ(TextOf(*dialog, "TitleBar/Title"), English("WorkName_5"));
  EXPECT_EQ(TextOf(*dialog, "Info"), English("Work_5"));
  EXPECT_EQ(TextOf(*dialog, "NeedTime/Value"), "1" + English("Common_minute"));
  const auto rows = Rows<VaultPropItemUI>(*dialog, "NeedPanel");
  // The job needs nothing but power, so there is a single row: 100 in stock against 20 needed.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->text_curNum->text(), "100");
  EXPECT_EQ(rows[0]->text_needNum->text(), "20");
  EXPECT_EQ(TextOf(*dialog, "MakeBtn/Label"), English("Button_Make"));
  EXPECT_FALSE(Active(*dialog, "Countdown"));

  ASSERT_TRUE(Click(*dialog, "MakeBtn"));
  ASSERT_TRUE(WaitForReplies()) << mLog->Dump();
  EXPECT_FALSE(IsShown(dialog));
  // 100 - 20 = 80, the same on both sides.
  EXPECT_EQ(Power(), 80);
  EXPECT_EQ(StoredVault().electric, 80);
  // The server stores the id of the character the client chose, and that same character has
  // received the work command below.
  EXPECT_EQ(StoredRoomNpc(5), worker->WorkerID);
  EXPECT_TRUE(Room(5).IsWorking());
  EXPECT_TRUE(Room(5).IsJobOrdered());
  EXPECT_EQ(worker->Command, WorkerCommand::goWork);
}

// The dialog follows the room's countdown label while it stays open.
TEST_F(VaultRoomDialogsTest, TheWorkDialogFollowsTheJobsStartAndEnd) {
  SeedVault(1, 100);
  SeedOpenRoom(5);
  ASSERT_NO_FATAL_FAILURE(OpenVault());
  ASSERT_NO_FATAL_FAILURE(EnsureFreeWorker());
  Countdown& label = *Room(5).countdown;
  QFDialogBasic* dialog = Pop(D::VaultRoomWorkDialog, 5);
  // The pointer is still used after the dialog is closed and opened again, so the test relies on
  // the dialog object being reused.
  eng::Button* make = ObjectAt(*dialog, "MakeBtn")->GetComponent<eng::Button>();
  ASSERT_TRUE(make->interactable());

  // The job is played by hand without the server. No count runs, so the label changes only when
  // the test writes to it.
  Room(5).SetIsWorking(true);
  label.gameObject().SetActive(true);
  label.text_countdown->SetText("00:42");
  StepFrames(1);
  EXPECT_FALSE(make->interactable());
  EXPECT_EQ(TextOf(*dialog, "MakeBtn/Label"), English("Button_Making"));
  EXPECT_TRUE(Active(*dialog, "Countdown"));
  EXPECT_EQ(TextOf(*dialog, "Countdown/Value"), "00:42");
  label.text_countdown->SetText("00:41");
  // The dialog copies the label once a frame, so a new text shows only after a step.
  StepFrames(1);
  EXPECT_EQ(TextOf(*dialog, "Countdown/Value"), "00:41");

  label.gameObject().SetActive(false);
  Room(5).SetIsWorking(false);
  StepFrames(1);
  EXPECT_TRUE(make->interactable());
  EXPECT_EQ(TextOf(*dialog, "MakeBtn/Label"), English("Button_Make"));
  EXPECT_FALSE(Active(*dialog, "Countdown"));
  EXPECT_EQ(TextOf(*dialog, "Countdown/Value"), "");

  // Opened while the job runs, it starts in the making state.
  dialog->Close();
  // Only the label is switched on this time and the room's working flag stays false, so the making
  // state comes from the label alone.
  label.gameObject().SetActive(true);
  label.text_countdown->SetText("00:07");
  StepFrames(1);
  dialog = Pop(D::VaultRoomWorkDialog, 5);
  EXPECT_FALSE(make->interactable());
  EXPECT_EQ(TextOf(*dialog, "Countdown/Value"), "00:07");
}

TEST_F(VaultRoomDialogsTest, TheStorehouseListsEveryEntryInOrderAndNamesNoPictureForAnUnsafeId) {
  SeedVault(1, 0);
  SeedItem("Item1003", 2);
  SeedItem("Item1001", 5);
  ASSERT_NO_FATAL_FAILURE(OpenVault());
  // Added on the client after the snapshot, so it becomes the last entry. Its id contains a path
  // step.
  VaultPropManager::instance().AddProp("../Item1001", 1);
  QFDialogBasic* dialog = Pop(D::VaultStorehouseDialog);
  ASSERT_TRUE(IsShown(dialog));
  const auto rows = Rows<VaultStoreItem>(*dialog, "List/Viewport/Content");
  ASSERT_EQ(rows.size(), 3u) << mLog->Dump();
  // Item1003 was seeded first and comes first, so the rows follow the order of adding and not the
  // order of the ids.
  EXPECT_EQ(rows[0]->text_curNum->text(), "2");
  EXPECT_NE(rows[0]->img_icon->sprite(), nullptr);
  EXPECT_EQ(rows[1]->text_curNum->text(), "5");
  EXPECT_EQ(rows[2]->text_curNum->text(), "1");
  // The entry is still listed with its count; only its picture is left out.
  EXPECT_EQ(rows[2]->img_icon->sprite(), nullptr);

  // Shown again, the list is made afresh.
  dialog->Close();
  // Takes away all 5, which leaves the entry in the list with a count of 0 rather than removing
  // it.
  VaultPropManager::instance().RemoveProp("Item1001", 5);
  StepFrames(1);
  dialog = Pop(D::VaultStorehouseDialog);
  const auto again = Rows<VaultStoreItem>(*dialog, "List/Viewport/Content");
  // Three and not six: rows left from the first showing must be gone or hidden.
  ASSERT_EQ(again.size(), 3u);
  EXPECT_EQ(again[1]->text_curNum->text(), "0");
}

TEST_F(VaultRoomDialogsTest, TheBoxTurnsHeartsIntoCoinsOnTheServer) {
  SeedVault(1, 0, 20, 0);
  ASSERT_NO_FATAL_FAILURE(OpenVault());
  QFDialogBasic* dialog = Pop(D::VaultOpenBoxDialog);
  ASSERT_TRUE(IsShown(dialog));
  // No box has been opened yet, so the name shows the next one: stored box 0 gives Lv.1.
  EXPECT_EQ(TextOf(*dialog, "BoxName"), "Lv.1");
  EXPECT_EQ(TextOf(*dialog, "Reward/Info"), English("Tip_04") + "28");
  EXPECT_EQ(TextOf(*dialog, "Hearts/Cur"), "20");
  EXPECT_EQ(TextOf(*dialog, "Hearts/Need"), "15");
  // 20 hearts cover the 15 needed, so the number is white.
  EXPECT_EQ(TextAt(*dialog, "Hearts/Cur")->color(), eng::Color::white());

  ASSERT_TRUE(Click(*dialog, "OkBtn"));
  ASSERT_TRUE(WaitForReplies()) << mLog->Dump();
  EXPECT_FALSE(IsShown(dialog));
  const ServerVault stored = StoredVault();
  // The box moves from 0 to 1 and 20 - 15 leaves 5 hearts.
  EXPECT_EQ(stored.box, 1);
  EXPECT_EQ(VaultGlobal::BoxLevel, 1);
  EXPECT_EQ(Scene().Vault_Data->Heart(), stored.heart);
  EXPECT_EQ(stored.heart, 5);
  // Compared with the account on the server instead of a fixed sum, so the test does not depend on
  // the coins an account starts with.
  EXPECT_EQ(VoManger::instance().appVo->coins, mServer->store().accounts().FindByUuid(mUuid)->coins);
  // Exactly one message, without the " (delayed)" suffix the recorder would add.
  ASSERT_EQ(flyMessages().size(), 1u);
  EXPECT_EQ(flyMessages()[0], "Got " + English("Item7001_Name") + " x 28");

  // The next box asks more: 23 hearts against the 5 left, in red.
  dialog = Pop(D::VaultOpenBoxDialog);
  EXPECT_EQ(TextOf(*dialog, "BoxName"), "Lv.2");
  EXPECT_EQ(TextOf(*dialog, "Hearts/Need"), "23");
  EXPECT_EQ(TextAt(*dialog, "Hearts/Cur")->color(), eng::Color::red());
}

}  // namespace
