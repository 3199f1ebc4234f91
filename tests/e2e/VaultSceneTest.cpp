// The vault scene against the real game server: the snapshot of 1031 builds
// the rooms and characters, workers walk between floors, the hiring line
// fills and hires through 1033, and the scene is drawn in both languages.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/GestureEvent.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFTimeScale.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/flow/GameScenes.h"
#include "game/vault/Countdown.h"
#include "game/vault/VaultData.h"
#include "game/vault/VaultGlobal.h"
#include "game/vault/VaultNpcNeedDialog.h"
#include "game/vault/VaultPropManager.h"
#include "game/vault/VaultRoom.h"
#include "game/vault/VaultRoomManager.h"
#include "game/vault/VaultSceneManager.h"
#include "game/vault/VaultWorkerAI.h"
#include "tests/e2e/GameBoot.h"
#include "tests/e2e/ServerNetTest.h"
#include "tests/support/ScreenshotFile.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using e2e::ServerNetTest;
using zs::test::StepFrames;
using zs::test::StepUntil;

// Limit for each wait on the server or on a walk, so that a stuck step fails and does not hang.
constexpr double CAP_SECONDS = 60.0;
// Fixed frame time for the parts that count frames or seconds: 60 frames make one second of game
// time.
constexpr float STEP = 1.0f / 60.0f;

// Most tests enter the vault twice: the first entry makes the server create it, Sql then changes
// the stored rows, and the second entry builds the scene from the changed snapshot. No render
// device is attached until a test calls AttachFrame.
class VaultSceneTest : public ServerNetTest {
 protected:
  void SetUp() override {
    ServerNetTest::SetUp();
    // A fatal failure in the base SetUp leaves that function alone, so it has to be asked for here
    // before the game is started.
    if (HasFatalFailure()) return;
    e2e::BootGame();
    ASSERT_TRUE(e2e::EnterWelcome(CAP_SECONDS)) << mLog->Dump();
  }

  void TearDown() override {
    // The render system was given a raw pointer to the device, so it is cleared before the device
    // is destroyed. The system is looked up with a null check because SetUp may have stopped
    // early.
    if (auto* render = eng::Runtime::instance().FindSystem<eng::RenderSystem>()) render->SetDevice(nullptr);
    mDevice.reset();
    ServerNetTest::TearDown();
  }

  // Loads the vault and waits until the snapshot has been applied.
  VaultSceneManager* EnterVault() {
    eng::SceneManager::LoadScene(GlobalConfig::SCENE_VAULT);
    // On a second entry the manager of the old scene already meets the condition below; without
    // this frame the wait could end on the scene being left.
    StepFrames(1);  // the scene is replaced at the end of this frame
    const bool applied = StepUntil(
        [] {
          VaultSceneManager* vm = VaultSceneManager::instance();
          // The characters must be there and no request may be under way, so a manager that has
          // just been made does not count as ready.
          return vm && !vm->RoleList.empty() && !vm->NetworkLoading();
        },
        CAP_SECONDS);
    // A fatal assertion can't be used in a function that returns a value. The failure is recorded
    // here and null returned, which the callers check.
    EXPECT_TRUE(applied) << mLog->Dump();
    StepFrames(2);
    return applied ? VaultSceneManager::instance() : nullptr;
  }

  // Writes straight into the server's store (the vault must exist: enter once first).
  void Sql(const std::string& statements) {
    // The statements pass through the shell inside double quotes, so SQL strings use single quotes
    // and the text must hold no double quote, dollar sign or backtick. The sqlite3 command has to
    // be installed.
    const fs::path db = mTemp / "server" / "game-server.sqlite";
    const std::string command = "sqlite3 '" + db.string() + "' \"" + statements + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  // A subquery to put into a statement. Each test has its own server and one player, so the first
  // vault is the player's.
  static std::string Account() { return "(SELECT account_id FROM vaults LIMIT 1)"; }

  static VaultRoom* Room(VaultSceneManager* vm, int id) { return vm->RoomManager->GetRoom(id); }
  // The list is ordered and is also indexed by place, so an id is found by going through the
  // pairs. Null when no worker has it.
  static VaultWorkerAI* Worker(const VaultSceneManager::WorkerMap& list, const std::string& id) {
    for (const auto& [key, worker] : list) {
      if (key == id) return worker.get();
    }
    return nullptr;
  }
  // Keeps the order of the list, so comparing the result checks the order of the workers as well
  // as who is there.
  static std::vector<std::string> Ids(const VaultSceneManager::WorkerMap& list) {
    std::vector<std::string> ids;
    for (const auto& entry : list) ids.push_back(entry.first);
    return ids;
  }
  static eng::Vector3 At(const VaultWorkerAI* worker) { return worker->transform().localPosition(); }
  // The local height expected of a worker standing in the room, measured down from the room's own
  // position.
  static float StandY(VaultRoom* room) { return room->transform().localPosition().y - 2.11f; }
  // A missing label gives a text no countdown shows, so a comparison fails with a readable message
  // and no null is followed.
  static std::string CountdownText(VaultRoom* room) {
    Countdown* label = room->countdown.get();
    return label && label->text_countdown ? label->text_countdown->text() : std::string("<none>");
  }
  static bool CountdownShown(VaultRoom* room) { return room->countdown && room->countdown->gameObject().activeSelf(); }
  // Taps that opened the named dialog so far; an open one is closed so that
  // the next tap can open it again (a cached dialog is not made twice).
  int DialogRequests(const std::string& name) {
    // The result is a running total for each name, not the number since the last call. It has to
    // be called after each tap that may open a dialog: two taps with no call between them would
    // count once.
    QFDialogManger* dialogs = QFDialogManger::instance();
    for (const auto& shown : dialogs->GetShowDialogStack()) {
      if (!shown || shown->gameObject().name() != name || !shown->gameObject().activeInHierarchy()) continue;
      ++mOpened[name];
      dialogs->CloseDialog(shown.get());
      // Closing a dialog may change the stack being walked, so the loop stops here.
      break;
    }
    return mOpened[name];
  }
  std::map<std::string, int> mOpened;

  // Needs AttachFrame first, since the device is dereferenced.
  void Shoot(const std::string& what) { zs::test::SaveScreenshot(*mDevice, what + ".png", 10000, &*mLog); }
  void AttachFrame() {
    std::string error;
    // The system gets a plain pointer while the fixture keeps ownership; TearDown undoes both in
    // the right order.
    mDevice = eng::RenderDevice::CreateHeadless(1280, 720, &error);
    ASSERT_NE(mDevice, nullptr) << error;
    eng::Runtime::instance().GetSystem<eng::RenderSystem>().SetDevice(mDevice.get());
  }

  std::unique_ptr<eng::RenderDevice> mDevice;
};

TEST_F(VaultSceneTest, TheSnapshotOfANewVaultOpensTwoRoomsAndLinesUpTheNpcs) {
  VaultSceneManager* vm = EnterVault();
  ASSERT_NE(vm, nullptr);
  EXPECT_EQ(VaultGlobal::PowerLevel, 1);
  // Indexed by id - 1: rooms 1 and 2 are open (2), rooms 3 to 5 can be unlocked (1), and rooms 6
  // to 10 are locked (0).
  const std::vector<int> expected{2, 2, 1, 1, 1, 0, 0, 0, 0, 0};  // level 1 lists rooms 3, 4 and 5
  for (int id = 1; id <= 10; ++id) EXPECT_EQ(vm->RoomManager->RoomIsUnlock(id), expected[id - 1]) << "room " << id;
  EXPECT_TRUE(Room(vm, 6)->BlackCover->activeSelf()) << "a locked room keeps its cover";
  EXPECT_FALSE(Room(vm, 1)->BlackCover->activeSelf());

  ASSERT_EQ(Ids(vm->RoleList), (std::vector<std::string>{"Player01"}));
  VaultWorkerAI* player = Worker(vm->RoleList, "Player01");
  VaultRoom* power = Room(vm, 1);
  EXPECT_EQ(player->Command, WorkerCommand::goAwait);
  EXPECT_EQ(player->floor, power->Floor);
  EXPECT_NEAR(At(player).y, StandY(power), 1e-4f);
  // The character's place in the room is not fixed, so x is checked as a range of 5 units to
  // either side, while y must match the floor.
  EXPECT_LE(std::fabs(At(player).x - power->transform().localPosition().x), 5.0f);

  ASSERT_EQ(Ids(vm->WorkerList), (std::vector<std::string>{"NPC01", "NPC02"}));
  // The line starts at this point and runs to the left, one unit for each place: the first
  // candidate stands at head, the second at head - 1.
  const float head = vm->EnterPosObj->transform().localPosition().x;
  for (int place = 0; place < 2; ++place) {
    VaultWorkerAI* npc = vm->WorkerList[place].second.get();
    EXPECT_TRUE(npc->IsWaitInLine);
    EXPECT_EQ(npc->Command, WorkerCommand::none);
    EXPECT_FLOAT_EQ(At(npc).x, head - static_cast<float>(place));
    EXPECT_FLOAT_EQ(At(npc).y, VaultSceneManager::ENTRANCE_FLOOR_Y);
  }
  EXPECT_EQ(vm->Vault_Data->Text_power->text(), "0");
  EXPECT_FALSE(vm->NetworkLoading());
}

TEST_F(VaultSceneTest, RunningAndFinishedJobsComeBackFromTheServerAndEachRoomStateAnswersItsTaps) {
  ASSERT_NE(EnterVault(), nullptr);
  // The values of a room row are account, room, worker and end time in seconds. Room 6 has 3000
  // seconds to go, room 7 has the end time 0 of a finished job, and room 5 has no worker, so it is
  // open and idle.
  Sql("UPDATE vaults SET level = 2, electric = 400; "
      "INSERT INTO vault_rooms VALUES (" + Account() + ", 6, 'NPC02', strftime('%s','now') + 3000); "
      "INSERT INTO vault_rooms VALUES (" + Account() + ", 7, 'Player01', 0); "
      "INSERT INTO vault_rooms VALUES (" + Account() + ", 5, '', 0); "
      "INSERT INTO vault_hired VALUES (" + Account() + ", 'NPC02');");
  VaultSceneManager* vm = EnterVault();
  ASSERT_NE(vm, nullptr);
  EXPECT_EQ(vm->Vault_Data->Text_power->text(), "400");
  // The list holds hired workers together with the candidates; IsWaitInLine tells them apart, as
  // checked for NPC02 below.
  ASSERT_EQ(Ids(vm->WorkerList), (std::vector<std::string>{"NPC01", "NPC02", "NPC03"}));

  // Working with a countdown: the worker stands in the room on its floor.
  VaultRoom* six = Room(vm, 6);
  VaultWorkerAI* npc2 = Worker(vm->WorkerList, "NPC02");
  EXPECT_EQ(six->LockState(), VaultRoom::LOCK_OPEN);
  EXPECT_TRUE(six->IsWorking());
  EXPECT_TRUE(CountdownShown(six));
  // 3000 seconds are 50:00. The prefix 49: covers 2940 to 2999 seconds, so up to a minute may pass
  // between the insert and this check.
  const std::string shown = CountdownText(six);  // 3000 s less the time of the exchange
  EXPECT_TRUE(shown.rfind("49:", 0) == 0 || shown == "50:00") << shown;
  EXPECT_EQ(npc2->Command, WorkerCommand::goWork);
  EXPECT_EQ(npc2->floor, six->Floor);
  EXPECT_NEAR(At(npc2).y, StandY(six), 1e-4f);
  EXPECT_FALSE(npc2->IsWaitInLine);

  // A job the server reports finished ends at the next tick: product waiting,
  // and the player's character walks back to the power room.
  VaultRoom* seven = Room(vm, 7);
  // The job ends in a countdown tick and not while the snapshot is applied, so frames must pass
  // before the state is read.
  StepFrames(90);
  EXPECT_TRUE(seven->IsHaveProduct());
  EXPECT_FALSE(seven->IsWorking());
  EXPECT_FALSE(CountdownShown(seven));
  EXPECT_TRUE(seven->img_product_icon->gameObject().activeInHierarchy());
  VaultWorkerAI* player = Worker(vm->RoleList, "Player01");
  EXPECT_EQ(player->Command, WorkerCommand::goAwait);
  EXPECT_EQ(player->workRoom.get(), Room(vm, 1));

  // Taps by state. Locked: nothing; unlockable: the repair dialog; open and
  // idle: its work dialog; product waiting: nothing; the sleep room: nothing.
  const eng::GestureEvent tap{};
  mLog->Clear();
  // Two handlers are tapped here: OnTouchRoom for rooms not yet open, and OnTouchRoomWork for open
  // ones.
  Room(vm, 8)->OnTouchRoom(tap);
  EXPECT_EQ(DialogRequests("VaultRepairRoomDialog"), 0);
  // Set on the client alone, to reach the state between locked and open without changing the
  // server's vault.
  Room(vm, 8)->SetLockState(VaultRoom::LOCK_CAN_UNLOCK);
  Room(vm, 8)->OnTouchRoom(tap);
  EXPECT_EQ(DialogRequests("VaultRepairRoomDialog"), 1);
  Room(vm, 5)->OnTouchRoomWork(tap);
  EXPECT_EQ(DialogRequests("VaultRoomWorkDialog"), 1);
  // Neither this tap nor the next may open the work dialog; the total of 1 below would become 2 if
  // either did.
  seven->OnTouchRoomWork(tap);
  Room(vm, 2)->OnTouchRoomWork(tap);
  EXPECT_EQ(DialogRequests("VaultRoomWorkDialog"), 1);
  Room(vm, 1)->OnTouchRoomWork(tap);
  EXPECT_EQ(DialogRequests("VaultPowerRoomDialog"), 1);
  // A drag swallows the tap on the room it ended over.
  vm->IsSwiping = true;
  Room(vm, 5)->OnTouchRoomWork(tap);
  EXPECT_EQ(DialogRequests("VaultRoomWorkDialog"), 1);
  // The swallowed tap also clears the flag, so one drag costs one tap at most.
  EXPECT_FALSE(vm->IsSwiping);
  // A drag never ends in a tap here: the next touch starts with nothing to swallow.
  vm->IsSwiping = true;
  // A new touch going down clears the flag before its tap arrives, which is why the tap below
  // raises the total to 2.
  vm->OnClickOnScreen_down(tap);
  Room(vm, 5)->OnTouchRoomWork(tap);
  EXPECT_EQ(DialogRequests("VaultRoomWorkDialog"), 2);

  // Collecting the product: 1029 fills the storehouse with the room's yield.
  const int32_t before = VaultPropManager::instance().GetPropNum("Item1004");
  seven->OnTouchProduct(tap);
  // The request must already be under way here; otherwise the wait below would end at once, before
  // the server had answered.
  EXPECT_TRUE(vm->NetworkLoading());
  ASSERT_TRUE(StepUntil([vm] { return !vm->NetworkLoading(); }, CAP_SECONDS)) << mLog->Dump();
  EXPECT_FALSE(seven->IsHaveProduct());
  // Compared with the amount before, so the check holds whatever the storehouse held: the yield of
  // this job is 2.
  EXPECT_EQ(VaultPropManager::instance().GetPropNum("Item1004"), before + 2);
}

TEST_F(VaultSceneTest, AWorkerSentToAnotherFloorWalksThroughTheStairwellAndStartsTheOrderedJobOnce) {
  VaultSceneManager* vm = EnterVault();
  ASSERT_NE(vm, nullptr);
  VaultWorkerAI* player = Worker(vm->RoleList, "Player01");
  VaultRoom* power = Room(vm, 1);
  VaultRoom* target = Room(vm, 6);  // floor 2
  // Room 6 is locked in a new vault; it is opened on the client so that it can take a worker.
  target->SetLockState(VaultRoom::LOCK_OPEN);
  // With a single position to walk to, the end of the walk is known: one unit to the right of the
  // room's own x.
  target->MovePositions = {{1.0f, 0.0f, 0.0f}};
  const float goalX = target->transform().localPosition().x + 1.0f;
  player->transform().SetLocalPosition({-10.0f, StandY(power), 0.0f});
  // An idle state and no command make the character free, which GetNoWork needs to choose him for
  // the order.
  player->SetWorkerState(VaultWorkerAI::STATE_IDLE);
  player->Command = WorkerCommand::none;
  ASSERT_EQ(vm->GetNoWork(), player);

  vm->HandleStartWorkCommand(target, WorkerCommand::goWork);
  EXPECT_EQ(player->WorkerState(), VaultWorkerAI::STATE_WALKING);
  EXPECT_EQ(player->dir, 1) << "the stairwell lies to the right";
  // 3.995 units at 0.05 a frame: 80 frames to the stairwell, never past it.
  float lastX = At(player).x;
  int frames = 0;
  // The limit of 200 frames ends the loop if the floor never changes; the count of 81 below then
  // fails.
  while (frames < 200) {
    StepFrames(1, STEP);
    ++frames;
    // Leaves before the position checks, since those hold for the walk on the first floor alone.
    if (player->floor != power->Floor) break;
    EXPECT_LE(At(player).x, vm->StateRoomX + 1e-4f);
    EXPECT_GE(At(player).x, lastX);
    lastX = At(player).x;
  }
  // 3.995 / 0.05 is 79.9, so the 80th step is the shortened one that stops at the stairwell, and
  // frame 81 changes the floor.
  EXPECT_EQ(frames, 81) << "arrives in the frame after the clamped last step, then changes floor";
  EXPECT_EQ(player->floor, target->Floor);
  EXPECT_NEAR(At(player).y, StandY(target), 1e-4f);
  // The tolerance is a little more than one step of 0.05, so a first step on the new floor in the
  // same frame is allowed.
  EXPECT_NEAR(At(player).x, vm->StateRoomX, 0.06f);

  ASSERT_TRUE(StepUntil([player] { return player->WorkerState() != VaultWorkerAI::STATE_WALKING; }, CAP_SECONDS));
  EXPECT_NEAR(At(player).x, goalX, 0.02f);
  EXPECT_TRUE(target->IsWorking());
  EXPECT_TRUE(CountdownShown(target));
  // Read in the frame of arrival, before a tick has passed, so the full two minutes still show.
  EXPECT_EQ(CountdownText(target), "02:00");

  // A walk about the room ends in another arrival: the count is not restarted.
  StepFrames(150, STEP);
  EXPECT_EQ(CountdownText(target), "01:58");
  // Calling it on a room already at work must leave the count alone, as a second arrival would.
  target->StartWork();
  EXPECT_EQ(CountdownText(target), "01:58");
  // An arrival that no job was ordered for starts nothing.
  VaultRoom* other = Room(vm, 4);
  other->StartWork();
  EXPECT_FALSE(other->IsWorking());
  EXPECT_FALSE(CountdownShown(other));
}

TEST_F(VaultSceneTest, ACandidateIsDrawnANeedGroupKeptOnTheDeviceAndHiredThroughTheServer) {
  ASSERT_NE(EnterVault(), nullptr);
  // The store is filled before the second entry, so the snapshot brings the 10 items that the
  // hiring is paid with.
  Sql("INSERT INTO vault_items VALUES (" + Account() + ", 1, 'Item1001', 10);");
  VaultSceneManager* vm = EnterVault();
  ASSERT_NE(vm, nullptr);
  ASSERT_EQ(VaultPropManager::instance().GetPropNum("Item1001"), 10);
  VaultWorkerAI* first = Worker(vm->WorkerList, "NPC01");
  VaultWorkerAI* second = Worker(vm->WorkerList, "NPC02");
  ASSERT_TRUE(first->IsWaitInLine);

  first->OnTouch(eng::GestureEvent{});
  // The group is drawn at random from those of level 1, so the test accepts all three and carries
  // the drawn one through the later checks.
  const int group = first->NeedGroupID;
  EXPECT_TRUE(group == 11 || group == 12 || group == 13) << group;
  EXPECT_EQ(first->NeedGroupID_powerLevel, 1);
  // One entry for each worker, split by semicolons: id, need group, and the power level it was
  // drawn at. With group 12 the text is NPC01,12,1;NPC02,0,0. The zeros mean that NPC02 has drawn
  // nothing yet.
  EXPECT_EQ(eng::Preferences::instance().GetString(VaultSceneManager::NPC_LOCAL_KEY),
            "NPC01," + std::to_string(group) + ",1;NPC02,0,0");
  StepFrames(30);
  eng::GameObject* dialogObject = eng::GameObject::Find("VaultNpcNeedDialog");
  ASSERT_NE(dialogObject, nullptr) << mLog->Dump();
  auto* dialog = dialogObject->GetComponent<VaultNpcNeedDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->obj_needPanel->transform().childCount(), 1);
  EXPECT_EQ(dialog->text_npcInfo->text(), QuillframeFacade::I18N().GetText("Tip_14") +
                                               QuillframeFacade::I18N().GetText("Item1001_Name"));
  EXPECT_EQ(QFTimeScale::instance().GetPauseLockNum(), 0) << "vault dialogs leave game time running";

  AttachFrame();
  // The device was attached a moment ago, so a frame has to be drawn before there is a picture to
  // save.
  StepFrames(1);
  Shoot("vault-need-dialog-EN_US");

  // Group 11 asks for 2 of the item and the other two groups for 1, so 8 or 9 of the 10 must be
  // left.
  const int need = group == 11 ? 2 : 1;
  dialog->OnClickOkBtn();
  ASSERT_TRUE(StepUntil([vm] { return !vm->NetworkLoading(); }, CAP_SECONDS)) << mLog->Dump();
  EXPECT_FALSE(first->IsWaitInLine);
  EXPECT_EQ(first->Command, WorkerCommand::goAwait);
  // A new hire is sent to the rest room to wait there for work.
  EXPECT_EQ(first->workRoom.get(), vm->RestRoom.get());
  EXPECT_EQ(VaultPropManager::instance().GetPropNum("Item1001"), 10 - need);
  // The line closes up: the second candidate walks one place to the right.
  EXPECT_EQ(second->Command, WorkerCommand::onlyMove);
  // One place is one unit, or 20 frames at 0.05 a frame; 40 frames leave time to arrive and for
  // the command to go back to none.
  StepFrames(40, STEP);
  EXPECT_NEAR(At(second).x, vm->EnterPosObj->transform().localPosition().x, 0.02f);
  EXPECT_EQ(second->Command, WorkerCommand::none);

  // Entering again: the server lists the hire, the device the drawn group.
  vm = EnterVault();
  ASSERT_NE(vm, nullptr);
  // The workers were made anew with the scene, so the pointers from before must not be used and
  // are looked up again.
  first = Worker(vm->WorkerList, "NPC01");
  EXPECT_EQ(first->Command, WorkerCommand::goAwait);
  EXPECT_EQ(first->floor, vm->RestRoom->Floor);
  EXPECT_EQ(first->NeedGroupID, group);
  EXPECT_TRUE(Worker(vm->WorkerList, "NPC02")->IsWaitInLine);
}

TEST_F(VaultSceneTest, AFullLineSendsAWorkerWhoseJobEndsToTheExitPoint) {
  ASSERT_NE(EnterVault(), nullptr);
  // NPC04 is hired and holds a job in room 6 whose end time is 0, so it comes back as finished on
  // entry.
  Sql("UPDATE vaults SET level = 3; INSERT INTO vault_hired VALUES (" + Account() + ", 'NPC04'); "
      "INSERT INTO vault_rooms VALUES (" + Account() + ", 6, 'NPC04', 0);");
  // Written before the entry that reads it. Only the first entry is usable: the second has no
  // fields, NPC09 is not in this vault's list, and the last has a letter where the group number
  // belongs.
  eng::Preferences::instance().SetString(VaultSceneManager::NPC_LOCAL_KEY, "NPC04,32,3;bad;NPC09,1,1;NPC02,x,1");
  VaultSceneManager* vm = EnterVault();
  ASSERT_NE(vm, nullptr);
  ASSERT_EQ(Ids(vm->WorkerList), (std::vector<std::string>{"NPC01", "NPC02", "NPC03", "NPC04"}));
  // Three candidates fill the line, so NPC04 finds no place in it when the job ends.
  EXPECT_EQ(vm->getCurWaitInlineNum(), 3);
  VaultWorkerAI* fourth = Worker(vm->WorkerList, "NPC04");
  EXPECT_EQ(fourth->NeedGroupID, 32) << "read back from the device";
  EXPECT_EQ(Worker(vm->WorkerList, "NPC02")->NeedGroupID, 0) << "an unreadable entry is skipped";

  // The job reported finished ends at the next tick; the line is full.
  ASSERT_TRUE(StepUntil([fourth] { return fourth->Command == WorkerCommand::goAway; }, CAP_SECONDS));
  // Leaving clears the drawn need group, and the stored text is written again from the list of
  // workers. That is why the unusable entries are gone from it below.
  EXPECT_EQ(fourth->NeedGroupID, 0);
  EXPECT_EQ(eng::Preferences::instance().GetString(VaultSceneManager::NPC_LOCAL_KEY),
            "NPC01,0,0;NPC02,0,0;NPC03,0,0;NPC04,0,0");
  // The command goes back to none on arrival at the exit point, so the position is read after this
  // wait.
  ASSERT_TRUE(StepUntil([fourth] { return fourth->Command == WorkerCommand::none; }, CAP_SECONDS));
  EXPECT_EQ(fourth->floor, 0);
  EXPECT_FALSE(fourth->IsWaitInLine);
  EXPECT_NEAR(At(fourth).x, vm->outPosObj->transform().localPosition().x, 0.02f);
  EXPECT_FLOAT_EQ(At(fourth).y, VaultSceneManager::ENTRANCE_FLOOR_Y);
}

TEST_F(VaultSceneTest, TimeInTheBackgroundFillsThePowerRoomAndShortensRunningJobs) {
  ASSERT_NE(EnterVault(), nullptr);
  // The job in room 5 has 60 seconds left, less than the 100 spent in the background below, so the
  // pause alone uses it up.
  Sql("UPDATE vaults SET level = 10; "
      "INSERT INTO vault_rooms VALUES (" + Account() + ", 5, 'Player01', strftime('%s','now') + 60);");
  VaultSceneManager* vm = EnterVault();
  ASSERT_NE(vm, nullptr);
  VaultRoom* power = Room(vm, 1);
  VaultRoom* kitchen = Room(vm, 5);
  // Clears what the snapshot and the first frames brought in, so the power worked out below
  // depends on the pause and one timer call.
  vm->Time_power = 0;
  vm->CanGetPower_server = 0;
  power->SetIsHaveProduct(false);
  ASSERT_TRUE(CountdownShown(kitchen));

  // A return without a pause would count the whole uptime: it changes nothing.
  vm->HandleResume(5000);
  EXPECT_EQ(vm->Time_power, 0);
  // Both calls take a time in seconds, and their difference, 1100 - 1000 = 100, is added to the
  // power time and taken off the running jobs.
  vm->HandlePause(1000);
  vm->HandleResume(1100);
  EXPECT_EQ(vm->BackgroundTimes, 100);
  EXPECT_EQ(vm->Time_power, 100);
  // 60 seconds less 100 leave about -40; the bound allows one second of difference between the
  // clocks.
  EXPECT_LE(kitchen->countdown->CountdownTime(), -39);

  // Level 10 makes 700 an hour: 101 s give 19, above 10, so the product shows.
  vm->PowerTimer();
  EXPECT_EQ(vm->CurCanGetPower(), 19);
  EXPECT_TRUE(power->IsHaveProduct());
  EXPECT_TRUE(CountdownShown(power));
  // In the power room the label shows the amount waiting and not a time.
  EXPECT_EQ(CountdownText(power), "19");
  // 70 frames are a little over one second, enough for the one tick that notices the count is
  // below zero.
  StepFrames(70, STEP);
  EXPECT_FALSE(CountdownShown(kitchen)) << "the shortened job ends at its next tick";
  EXPECT_TRUE(kitchen->IsHaveProduct());
  // Far more than the room can hold, so the result must be the level's limit and not the sum.
  vm->CanGetPower_server = 10000;
  vm->PowerTimer();
  EXPECT_EQ(vm->CurCanGetPower(), 4000) << "never above the level's volume";
}

// Adds the language parameter in a class of its own, so the other vault tests are not run once for
// each language.
class VaultScreenshotTest : public VaultSceneTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(VaultScreenshotTest, TheShelterIsDrawnWithReadableLabels) {
  ASSERT_NE(EnterVault(), nullptr);
  // Rooms 3 and 4 are open and idle, and room 5 has a job of 95 seconds, so the picture shows
  // rooms with and without a countdown.
  Sql("UPDATE vaults SET level = 2, electric = 400, heart = 35; "
      "INSERT INTO vault_rooms VALUES (" + Account() + ", 3, '', 0); "
      "INSERT INTO vault_rooms VALUES (" + Account() + ", 4, '', 0); "
      "INSERT INTO vault_rooms VALUES (" + Account() + ", 5, 'Player01', strftime('%s','now') + 95);");
  // The language is switched before the scene is loaded again, so its labels are made in that
  // language. It is set both in the text lookup and in the player's record.
  QuillframeFacade::I18N().SwitchLanguage(GetParam());
  VoManger::instance().appVo->SetLanguage(GetParam());
  AttachFrame();
  // The first entry's messages are dropped, so a placeholder warning found below belongs to the
  // scene being drawn.
  mLog->Clear();
  VaultSceneManager* vm = EnterVault();
  ASSERT_NE(vm, nullptr);
  StepFrames(60, STEP);
  EXPECT_FALSE(mLog->Contains(eng::LogType::Warning, "placeholder")) << mLog->Dump();
  EXPECT_EQ(eng::GameObject::Find("VaultScene/VaultUI/TopBar/Title")->GetComponent<eng::Text>()->text(),
            QuillframeFacade::I18N().GetText("Vault_Title"));
  eng::GameObject* name = eng::GameObject::Find("VaultScene/SceneObj/Shelter/Rooms/Room1/Name/Text");
  ASSERT_NE(name, nullptr);
  // The room names are drawn in the scene by a TextRenderer, while the title above is a Text of
  // the interface; both ways of drawing text are checked.
  EXPECT_EQ(name->GetComponent<eng::TextRenderer>()->text(), QuillframeFacade::I18N().GetText("Room_1"));
  Shoot(std::string("vault-") + GetParam());
  // The lower floors, dragged into view.
  vm->SceneObj->transform().SetPosition({vm->x_min, vm->y_max, 0.0f});
  StepFrames(2, STEP);
  Shoot(std::string("vault-lower-") + GetParam());
}

// The parameter is part of each picture's file name, so the two runs don't overwrite each other's
// pictures.
INSTANTIATE_TEST_SUITE_P(Languages, VaultScreenshotTest, ::testing::Values("EN_US", "ZH_CN"));

}  // namespace
