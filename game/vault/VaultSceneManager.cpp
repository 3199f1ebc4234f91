/*
 * Builds the vault scene from the server's reply and then runs it. Start hooks up the gestures and
 * requests the data, and HandleServerData fills globals, storehouse, workers and rooms in an order
 * where later steps read what earlier ones set. From then on HandleStartWorkCommand sends idle
 * workers to rooms, and PowerTimer keeps working out the power that can be collected. Rooms share
 * state with it: IsSwiping lets them ignore the tap of a pan, and BackgroundTimes shortens their
 * countdowns after a pause.
 */
#include "game/vault/VaultSceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/GestureEvent.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/VaultPowerConfig.h"
#include "game/data/config/VaultRules.h"
#include "game/framework/QFDialogManger.h"
#include "game/net/GameNetworkLoading.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/scenes/objects/SoundManger.h"
#include "game/vault/Countdown.h"
#include "game/vault/VaultData.h"
#include "game/vault/VaultGlobal.h"
#include "game/vault/VaultNetWork.h"
#include "game/vault/VaultPropManager.h"
#include "game/vault/VaultRoom.h"
#include "game/vault/VaultRoomManager.h"
#include "game/vault/VaultUI.h"
#include "game/vault/VaultWorkerAI.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr float SHELTER_WIDTH = 44.0f;   // scene units
constexpr float SHELTER_HEIGHT = 24.0f;  // scene units
constexpr const char* NETWORK_LOADING_OBJECT = "NetworkLoading";

eng::Vector3 LocalOf(const eng::Handle<eng::GameObject>& object) {
  return object ? object->transform().localPosition() : eng::Vector3{};
}

}  // namespace

VaultSceneManager::VaultSceneManager() = default;
// Defaulted here, where the protobuf message owned by serverData is a complete type, as unique_ptr
// needs to delete it.
VaultSceneManager::~VaultSceneManager() = default;

// A missing loading object or icon counts as not loading, so taps and panning still work without
// one.
bool VaultSceneManager::NetworkLoading() const {
  const GameNetworkLoading* loading = NetworkLoadingUI.get();
  const eng::GameObject* icon = loading ? loading->loadingIcon.get() : nullptr;
  return icon != nullptr && icon->activeSelf();
}

void VaultSceneManager::SetCurCanGetPower(int32_t value) {
  // Stored before the label is looked up, so the amount is right even when there is no label.
  curCanGetPower = value;
  VaultRoom* power = PowerRoom.get();
  Countdown* label = power ? power->countdown.get() : nullptr;
  if (label == nullptr) return;
  // 10 hides the label, 11 shows it.
  const bool shown = value > 10;
  label->gameObject().SetActive(shown);
  if (shown && label->text_countdown) label->text_countdown->SetText(std::to_string(value));
}

void VaultSceneManager::Awake() {
  if (SoundManger::instance() == nullptr) {
    if (auto prefab = eng::Resources::Load<eng::Prefab>("Prefab/Sound/SoundManger")) eng::Instantiate(*prefab);
  }
  // Used when there is no main camera: a 16:9 view with half height 5.
  float s = 5.0f, w = 16.0f, h = 9.0f;
  if (eng::Camera* camera = eng::Camera::main()) {
    s = camera->orthographicSize();
    w = static_cast<float>(camera->pixelWidth());
    // At least 1, as the height is a divisor below.
    h = static_cast<float>(std::max(camera->pixelHeight(), 1));
  }
  // The scene may move by half the difference between view and shelter. With the fallback view, 2
  // * 5 * 16 / 9 is about 17.8 wide, so x runs about 13.1 each way; y runs (24 - 10) / 2 = 7 each
  // way.
  const float bx = std::fabs((2.0f * s * w / h - SHELTER_WIDTH) * 0.5f);
  const float by = std::fabs((2.0f * s - SHELTER_HEIGHT) * 0.5f);
  x_min = -bx;
  x_max = bx;
  y_min = -by;
  y_max = by;
  if (SceneObj) SceneObj->transform().SetPosition({x_max, y_min, 0.0f});
}

void VaultSceneManager::Start() {
  mInstance = this;
  // The busy icon and the dialog root are the scene's shared services.
  if (!NetworkLoadingUI) {
    if (eng::GameObject* loading = eng::GameObject::Find(NETWORK_LOADING_OBJECT))
      NetworkLoadingUI = loading->GetComponent<GameNetworkLoading>();
  }
  if (!dialogRoot) {
    if (QFDialogManger* dialogs = QFDialogManger::instance()) dialogRoot = &dialogs->gameObject();
  }
  using eng::GestureType;
  auto add = [this](GestureType type, void (VaultSceneManager::*handler)(const eng::GestureEvent&)) {
    // The listeners capture this directly, so their ids are kept for OnDestroy to remove them.
    mGestureIds.push_back(
        eng::Gestures::AddListener(type, [this, handler](const eng::GestureEvent& g) { (this->*handler)(g); }));
  };
  add(GestureType::Swipe, &VaultSceneManager::On_Swipe);
  add(GestureType::Drag, &VaultSceneManager::On_Swipe);
  add(GestureType::DragStart, &VaultSceneManager::On_DragStart);
  add(GestureType::DragEnd, &VaultSceneManager::On_DragEnd);
  add(GestureType::Release, &VaultSceneManager::OnClickOnScreen);
  add(GestureType::Press, &VaultSceneManager::OnClickOnScreen_down);
  if (eng::Button* back = mBackBtn.get()) {
    eng::Handle<VaultSceneManager> self(this);
    back->onClick.AddListener([self] {
      if (VaultSceneManager* manager = self.get()) manager->ReturnWellcome();
    });
  }
  RequestServerData();
  // PowerTimer counts each call as one second, so the interval has to stay 1.
  InvokeRepeating([this] { PowerTimer(); }, 1.0f, 1.0f, eng::TimeBase::Scaled, "PowerTimer");
}

// Without this, a gesture after the scene has closed would call into a destroyed manager.
void VaultSceneManager::OnDestroy() {
  for (int id : mGestureIds) eng::Gestures::RemoveListener(id);
  mGestureIds.clear();
}

void VaultSceneManager::RequestServerData() {
  eng::Handle<VaultSceneManager> self(this);
  VaultNetWork::instance().VaultDataRequest([self](const pb::HomeInfoResponse& reply) {
    VaultSceneManager* manager = self.get();
    if (manager == nullptr) return;
    // The reply is copied because the coroutine goes on reading it after this callback has
    // returned.
    manager->serverData = std::make_unique<pb::HomeInfoResponse>(reply);
    manager->StartCoroutine(manager->HandleServerData());
  });
}

// Applies the saved state. The power level comes first: room unlocking, NPC needs and the number
// of NPCs are all read from it. Workers are created before the room entries, which look them up by
// id.
eng::Coroutine VaultSceneManager::HandleServerData() {
  if (!serverData) co_return;
  const pb::HomeInfoResponse& data = *serverData;
  VaultGlobal::PowerLevel = static_cast<int32_t>(data.level());
  VaultGlobal::BoxLevel = static_cast<int32_t>(data.box());
  if (VaultData* counters = Vault_Data.get()) {
    counters->SetPower(static_cast<int32_t>(data.electric()));
    counters->SetHeart(static_cast<int32_t>(data.heart()));
  }
  std::vector<const pb::Item*> items;
  for (const pb::Item& item : data.warehouse()) items.push_back(&item);
  VaultPropManager::instance().Init(items);
  if (VaultRoomManager* rooms = RoomManager.get()) rooms->UpdataRoom();
  VaultPowerConfig::instance().UpdataNPCNeed(VaultGlobal::PowerLevel);
  InitRole({data.player().begin(), data.player().end()});
  InitNpc({data.waiting().begin(), data.waiting().end()});
  // VaultRoom::Start clears the work and product flags, so the room entries are applied only once
  // the frame has ended.
  co_await eng::WaitForEndOfFrame{};

  for (const pb::RoomData& entry : data.room()) {
    VaultRoom* room = RoomManager ? RoomManager->GetRoom(static_cast<int32_t>(entry.id())) : nullptr;
    if (room == nullptr) continue;
    // A room the server lists is open, even if its entry names no worker and no finished job.
    room->SetLockState(VaultRoom::LOCK_OPEN);
    if (!entry.npc().empty()) {
      const bool player = entry.npc().find("Player") != std::string::npos;
      // The id decides the list: one containing "Player" is looked up among the players, any other
      // among the NPCs.
      VaultWorkerAI* worker = FindWorker(player ? RoleList : WorkerList, entry.npc());
      // With no such worker the room stays open but its job is not shown.
      if (worker == nullptr) continue;
      const eng::Vector3 roomAt = room->transform().localPosition();
      worker->workRoom = room;
      // Placed straight into the room instead of walking from the entrance; floor must be set
      // along with the position so that the two agree.
      worker->transform().SetLocalPosition({roomAt.x, roomAt.y + ROOM_STAND_OFFSET_Y, 0.0f});
      worker->floor = room->Floor;
      worker->Command = WorkerCommand::goWork;
      worker->SetWorkerState(VaultWorkerAI::STATE_WORKING);
      worker->RandomWalkForWork(1);
      room->SetIsWorking(true);
      room->SetIsHaveProduct(false);
      if (Countdown* label = room->countdown.get()) {
        label->gameObject().SetActive(true);
        // Counts the time the server has left. StartWork would not do here: it needs an order and
        // starts from the full configured time.
        label->StartCountdown(static_cast<int32_t>(entry.countdown()));
      }
    } else if (entry.status() == 1) {
      // The job ended before the scene was opened: nobody is working and the product waits.
      room->SetIsWorking(false);
      room->SetIsHaveProduct(true);
      if (Countdown* label = room->countdown.get()) {
        label->gameObject().SetActive(true);
        label->StartCountdown(0);
      }
    }
  }
  InitNPCWaitline();
  LoadNPCDataFromLocal();
  CanGetPower_server = static_cast<int32_t>(data.curr_electric());
  // Any amount above 0 shows the product here, while PowerTimer only shows it above 10.
  if (CanGetPower_server > 0 && PowerRoom) PowerRoom->SetIsHaveProduct(true);
}

VaultWorkerAI* VaultSceneManager::FindWorker(const WorkerMap& list, const std::string& id) const {
  for (const auto& [key, worker] : list) {
    if (key == id) return worker.get();
  }
  return nullptr;
}

// Puts the players into the power room, waiting, up to 5 units either side of its centre so that
// they don't all stand on one spot. A player whose template is missing is left out of RoleList.
void VaultSceneManager::InitRole(const std::vector<std::string>& players) {
  VaultRoom* power = PowerRoom.get();
  for (const std::string& id : players) {
    VaultWorkerAI* worker = CreatWorker(1, id);
    if (worker == nullptr) continue;
    worker->workRoom = power;
    worker->Command = WorkerCommand::goAwait;
    if (power) {
      const eng::Vector3 at = power->transform().localPosition();
      worker->transform().SetLocalPosition(
          {at.x + eng::Random::Range(-5.0f, 5.0f), at.y + ROOM_STAND_OFFSET_Y, 0.0f});
      worker->floor = power->Floor;
    }
    worker->RandomWalkForAwait();
    RoleList.emplace_back(id, worker);
  }
}

// Creates NPCs 1 to count, but only those the server lists as waiting are moved to the rest room.
void VaultSceneManager::InitNpc(const std::vector<std::string>& waiting) {
  const int32_t count = VaultPowerConfig::instance().GetCanUseUPCNum(VaultGlobal::PowerLevel);
  VaultRoom* rest = RestRoom.get();
  for (int32_t n = 1; n <= count; ++n) {
    VaultWorkerAI* worker = CreateNpc(n);
    if (worker == nullptr) continue;
    // An NPC not on the list is still in WorkerList and stays at the begin point where CreatWorker
    // put it.
    if (std::find(waiting.begin(), waiting.end(), worker->WorkerID) == waiting.end()) continue;
    worker->workRoom = rest;
    worker->Command = WorkerCommand::goAwait;
    if (rest) {
      const eng::Vector3 at = rest->transform().localPosition();
      worker->transform().SetLocalPosition(
          {at.x + eng::Random::Range(-5.0f, 5.0f), at.y + ROOM_STAND_OFFSET_Y, 0.0f});
      worker->floor = rest->Floor;
    }
    worker->RandomWalkForAwait();
  }
}

VaultWorkerAI* VaultSceneManager::CreateNpc(int32_t n) {
  const std::string id = NpcIdOf(n);
  VaultWorkerAI* worker = CreatWorker(2, id);
  if (worker) WorkerList.emplace_back(id, worker);
  return worker;
}

std::string VaultSceneManager::NpcIdOf(int32_t n) { return VaultRules::NpcWorkerId(n); }

// Makes a character from its template and puts it at the begin point on floor 0. Type 1 is a
// player, whose template name carries a prefix; type 2 is an NPC, whose id is the template name.
// The caller gets null on failure and must add the worker to a list itself.
VaultWorkerAI* VaultSceneManager::CreatWorker(int32_t type, const std::string& id) {
  const std::string path = type == 1 ? "Prefab/Vault/PlayerCharacter_vault_" + id : "Prefab/Vault/" + id;
  auto prefab = eng::Resources::Load<eng::Prefab>(path);
  if (!prefab) {
    eng::Log::Warning("Vault character template missing: " + path);
    return nullptr;
  }
  eng::GameObject* object = eng::Instantiate(*prefab, SceneSubObj ? &SceneSubObj->transform() : nullptr);
  VaultWorkerAI* worker = object ? object->GetComponent<VaultWorkerAI>() : nullptr;
  if (worker == nullptr) {
    // A template without the worker component would otherwise leave a stray object in the scene.
    if (object) eng::Destroy(object);
    return nullptr;
  }
  worker->Type = type;
  worker->WorkerID = id;
  worker->vm = this;
  const eng::Vector3 begin = LocalOf(BeginPosObj);
  object->transform().SetLocalPosition({begin.x, begin.y, 0.0f});
  worker->floor = 0;
  return worker;
}

// Finds a free worker, NPCs before players and in list order. An NPC is free only when told to
// wait; a player is also free when it has no command yet.
VaultWorkerAI* VaultSceneManager::GetNoWork() const {
  for (const auto& [id, handle] : WorkerList) {
    VaultWorkerAI* worker = handle.get();
    if (worker && worker->Command == WorkerCommand::goAwait) return worker;
  }
  for (const auto& [id, handle] : RoleList) {
    VaultWorkerAI* worker = handle.get();
    if (worker && (worker->Command == WorkerCommand::none || worker->Command == WorkerCommand::goAwait)) return worker;
  }
  return nullptr;
}

void VaultSceneManager::HandleStartWorkCommand(VaultRoom* room, WorkerCommand command) {
  VaultWorkerAI* worker = GetNoWork();
  if (worker == nullptr) return;
  // Ordered only once a worker is found, and before it sets off: StartWork ignores an arrival
  // without an order, and an order without a worker would be taken up by some later arrival.
  if (room && command == WorkerCommand::goWork) room->OrderJob();
  worker->Move(room, command);
}

void VaultSceneManager::UpgradePower() { StartCoroutine(upgradePower()); }

// Adds what a higher power level brings. VaultGlobal::PowerLevel must already hold the new level,
// as the NPC count, needs and unlockable rooms are read from it.
eng::Coroutine VaultSceneManager::upgradePower() {
  const int32_t target = VaultPowerConfig::instance().GetCanUseUPCNum(VaultGlobal::PowerLevel);
  const int32_t have = static_cast<int32_t>(WorkerList.size());
  // With 3 NPCs and a target of 5 this creates numbers 4 and 5; with no increase it does nothing.
  for (int32_t i = 1; i <= target - have; ++i) CreateNpc(have + i);
  VaultPowerConfig::instance().UpdataNPCNeed(VaultGlobal::PowerLevel);
  if (RoomManager) RoomManager->UpdataRoom();
  co_await eng::WaitForSeconds{1.0f};
  WaitInLine();
}

// Works the amount out anew from the total seconds, so fractions are not lost: at 1800 an hour one
// second gives 0 and two give 1. At 3600 an hour, 30 seconds and 5 from the server make 35.
void VaultSceneManager::PowerTimer() {
  Time_power += 1;
  const PowerLevelItem* row = VaultPowerConfig::instance().GetPowerLevelItenm(VaultGlobal::PowerLevel);
  const float output = row ? static_cast<float>(row->output) : 0.0f;
  const int32_t collectable =
      static_cast<int32_t>(std::floor(output / 3600.0f * static_cast<float>(Time_power))) + CanGetPower_server;
  SetCurCanGetPower(collectable);
  // A volume of 20 would cut those 35 down to 20. Without a config row there is no cap, and only
  // the server's amount counts.
  if (row && CurCanGetPower() > row->volume) SetCurCanGetPower(row->volume);
  if (CurCanGetPower() > 10 && PowerRoom) PowerRoom->SetIsHaveProduct(true);
}

void VaultSceneManager::OnApplicationPause(bool paused) {
  const int32_t now = static_cast<int32_t>(eng::Time::realtimeSinceStartup());
  if (paused) {
    HandlePause(now);
  } else {
    HandleResume(now);
  }
}

// Notes when the pause began; mPaused lets HandleResume tell a real return from one without a
// pause.
void VaultSceneManager::HandlePause(int32_t realSeconds) {
  BackgroundTimes = 0;
  cutBackgroundTime = realSeconds;
  mPaused = true;
}

void VaultSceneManager::HandleResume(int32_t realSeconds) {
  // A return without a pause would count the whole uptime as background.
  if (!mPaused) return;
  mPaused = false;
  // Whole seconds, never negative.
  BackgroundTimes = std::max(realSeconds - cutBackgroundTime, 0);
  // Away for 60 seconds, the power yield gains 60 seconds and each running countdown loses 60.
  // BackgroundTimes has to be set before the rooms are told, since they read it from here.
  Time_power += BackgroundTimes;
  if (RoomManager) RoomManager->HandleReturnFromBackground();
}

void VaultSceneManager::On_DragStart(const eng::GestureEvent& gesture) {
  if (NetworkLoading() || !SceneObj) return;
  // Holds the distance from the scene object to the touch, not a camera position; On_Swipe
  // subtracts it so the scene does not jump to the finger.
  cam_oldPos = gesture.worldPosition - SceneObj->transform().position();
}

void VaultSceneManager::On_Swipe(const eng::GestureEvent& gesture) {
  // An open dialog also blocks panning, and then IsSwiping is not set.
  if (NetworkLoading() || isHaveShowUI() || !SceneObj) return;
  IsSwiping = true;
  // With the scene at x 3 and the drag begun at 5, the offset is 2; moving to 9 puts the scene at
  // 7, then the limits apply.
  const eng::Vector3 p = gesture.worldPosition - cam_oldPos;
  SceneObj->transform().SetPosition({std::clamp(p.x, x_min, x_max), std::clamp(p.y, y_min, y_max), p.z});
}

void VaultSceneManager::On_DragEnd(const eng::GestureEvent&) {}

namespace {

// Looks only at the direct parent, so a tap collider must be an immediate child of its room.
VaultRoom* RoomOfCollider(const eng::Collider2D* collider) {
  const eng::Transform* parent = collider->gameObject().transform().parent();
  return parent ? parent->gameObject().GetComponent<VaultRoom>() : nullptr;
}

}  // namespace

void VaultSceneManager::OnClickOnScreen_down(const eng::GestureEvent& gesture) {
  // A new touch: no tap of an earlier drag is still to come (a drag here
  // never ends in a tap), so nothing is left to swallow.
  IsSwiping = false;
  for (eng::Collider2D* collider : eng::Physics2D::OverlapPointAll({gesture.worldPosition.x, gesture.worldPosition.y})) {
    if (VaultRoom* room = RoomOfCollider(collider)) curClickRoom = room;
  }
}

void VaultSceneManager::OnClickOnScreen(const eng::GestureEvent& gesture) {
  for (eng::Collider2D* collider : eng::Physics2D::OverlapPointAll({gesture.worldPosition.x, gesture.worldPosition.y})) {
    VaultRoom* room = RoomOfCollider(collider);
    // Released over the pressed room: the flag stays, so that the room's own tap handler can still
    // swallow the tap.
    if (room != nullptr && room == curClickRoom.get()) return;
  }
  // Released elsewhere, so there is no tap on the pressed room to hold back.
  IsSwiping = false;
}

// Starts the flying picture from where the reward arose: the safe room for coins, the worker for
// hearts, the power room for power. If that source or the camera is missing, the animation still
// plays, from (0, 0).
void VaultSceneManager::PlayFlyAni(EnFlyType flyType, VaultWorkerAI* worker) {
  eng::Camera* camera = eng::Camera::main();
  eng::Vector3 start{};
  eng::Vector3 world{};
  bool has = true;
  if (flyType == EnFlyType::coin && SafeBoxRoom) {
    world = SafeBoxRoom->transform().position();
  } else if (flyType == EnFlyType::heart && worker) {
    world = worker->transform().position();
  } else if (flyType == EnFlyType::power && PowerRoom) {
    world = PowerRoom->transform().position();
  } else {
    has = false;
  }
  if (has && camera) {
    // On a screen 1080 high, a point at y 200 starts at 880.
    const eng::Vector3 screen = camera->WorldToScreenPoint(world);
    // Camera screen points count y down; the overlay's canvas counts up.
    start = {screen.x, static_cast<float>(camera->pixelHeight()) - screen.y, 0.0f};
  }
  if (VaultUI* ui = MainUI.get()) ui->Startfly(flyType, start);
}

void VaultSceneManager::ReturnWellcome() { eng::SceneManager::LoadScene(GlobalConfig::SCENE_WELCOME); }

// One active direct child of the dialog root counts as an open dialog; without a root there is
// none.
bool VaultSceneManager::isHaveShowUI() const {
  if (!dialogRoot) return false;
  for (const eng::Transform* child : dialogRoot->transform().children()) {
    if (child->gameObject().activeSelf()) return true;
  }
  return false;
}

void VaultSceneManager::ReadFields(const eng::PrefabFields& fields) {
  // A missing object key gives null. For dialogRoot this is expected: Start then takes the dialog
  // manager's object.
  auto object = [&](const char* key) -> eng::GameObject* { return fields.Has(key) ? fields.FindObject(key) : nullptr; };
  SceneObj = object("SceneObj");
  SceneSubObj = object("SceneSubObj");
  BeginPosObj = object("BeginPosObj");
  EnterPosObj = object("EnterPosObj");
  outPosObj = object("outPosObj");
  dialogRoot = object("dialogRoot");
  if (fields.Has("MainUI")) MainUI = fields.FindComponent<VaultUI>("MainUI", "VaultUI");
  if (fields.Has("Vault_Data")) Vault_Data = fields.FindComponent<VaultData>("Vault_Data", "VaultData");
  if (fields.Has("RoomManager")) RoomManager = fields.FindComponent<VaultRoomManager>("RoomManager", "VaultRoomManager");
  if (fields.Has("NetworkLoadingUI"))
    NetworkLoadingUI = fields.FindComponent<GameNetworkLoading>("NetworkLoadingUI", "GameNetworkLoading");
  if (fields.Has("RestRoom")) RestRoom = fields.FindComponent<VaultRoom>("RestRoom", "VaultRoom");
  if (fields.Has("PowerRoom")) PowerRoom = fields.FindComponent<VaultRoom>("PowerRoom", "VaultRoom");
  if (fields.Has("SafeBoxRoom")) SafeBoxRoom = fields.FindComponent<VaultRoom>("SafeBoxRoom", "VaultRoom");
  StateRoomX = fields.GetFloat("StateRoomX", StateRoomX);
  if (fields.Has("backBtn")) mBackBtn = fields.FindComponent<eng::Button>("backBtn", "Button");
}
