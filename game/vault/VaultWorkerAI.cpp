/*
 * Drives one vault character, either a player's character (Type 1) or an NPC, through walking,
 * waiting, working and queueing. The Move methods fill moveList with waypoints and start the walk;
 * Step, run from Update, consumes them and calls Arrive at the last one. Command says why the
 * character walks and decides what Arrive does, while workerState picks the animation and which
 * part of Step runs. Two coroutines start the idle wanders and the walks during work. Places in
 * the hiring line and saved needs go through VaultSceneManager, which Start looks up.
 */
#include "game/vault/VaultWorkerAI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/GestureEvent.h"
#include "engine/input/TapReceiver.h"
#include "game/data/config/VaultPowerConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFTimeScale.h"
#include "game/vault/VaultGlobal.h"
#include "game/vault/VaultRoom.h"
#include "game/vault/VaultSceneManager.h"

#include <cmath>
#include <functional>
#include <string_view>

namespace {

constexpr std::string_view TRIGGERS[] = {
    "playIdelTrigger",    "playWalkTrigger",    "playWorkingWalkTrigger", "playVaultWorkTrigger",
    "playWorking1Trigger", "playWorking2Trigger", "playWorking3Trigger",
};
constexpr const char* CODE_ROOT = "CodeRoot";

}  // namespace

// The manager is found by its object's name, so vm stays empty if CodeRoot does not exist yet;
// taps are then ignored and MoveBack starts no walk.
void VaultWorkerAI::Start() {
  animator = gameObject().GetComponent<eng::Animator>();
  if (eng::Animator* a = animator.get()) a->SetTrigger("playIdelTrigger");
  if (eng::GameObject* root = eng::GameObject::Find(CODE_ROOT)) vm = root->GetComponent<VaultSceneManager>();
  auto* tap = gameObject().GetComponent<eng::TapReceiver>();
  if (tap == nullptr) tap = gameObject().AddComponent<eng::TapReceiver>();
  tap->onTap = [this](const eng::GestureEvent& gesture) { OnTouch(gesture); };
}

void VaultWorkerAI::SetWorkerState(int32_t value) {
  if (value == workerState) return;
  eng::Animator* a = animator.get();
  if (a) {
    // A trigger still pending from an earlier state could otherwise fire later and override the
    // new animation.
    for (std::string_view trigger : TRIGGERS) a->ResetTrigger(trigger);
  }
  // Stored even when there is no animator, because Step depends on the state to move the
  // character.
  workerState = value;
  if (a == nullptr) return;
  const bool player = Type == 1;
  switch (value) {
    case STATE_IDLE:
      a->SetTrigger("playIdelTrigger");
      break;
    case STATE_WALKING:
      a->SetTrigger(player ? "playWalkTrigger" : "playWorkingWalkTrigger");
      break;
    case STATE_WORKING:
      if (player) {
        a->SetTrigger("playVaultWorkTrigger");
      } else {
        static constexpr std::string_view WORKS[] = {"playWorking1Trigger", "playWorking2Trigger",
                                                     "playWorking3Trigger", "playIdelTrigger"};
        a->SetTrigger(WORKS[eng::Random::Range(0, 4)]);
      }
      break;
    default:
      break;
  }
}

// Mirrors the character through its x scale and sets the walking direction. From x 2 to a target
// at 5, dir and vdir.x are both 1; on an equal x it faces right with vdir.x 0.
void VaultWorkerAI::FaceTarget() {
  const eng::Vector3 at = transform().localPosition();
  dir = TargetPos.x < at.x ? -1 : 1;
  transform().SetLocalScale({static_cast<float>(dir), 1.0f, 1.0f});
  const float dx = TargetPos.x - at.x;
  vdir = {dx > 0.0f ? 1.0f : dx < 0.0f ? -1.0f : 0.0f, 0.0f, 0.0f};
}

// Takes the next waypoint from the back of moveList and uses only its x, so a leg stays at the
// current height. With an empty list the target is the present position, and the next Step counts
// as arrival.
void VaultWorkerAI::Move() {
  const eng::Vector3 at = transform().localPosition();
  if (!moveList.empty()) {
    TargetPos = {moveList.back().x, at.y, at.z};
    moveList.pop_back();
  } else {
    TargetPos = at;
  }
  FaceTarget();
  SetWorkerState(STATE_WALKING);
}

// Command and workRoom change even when room is null, but then no new walk starts. On another
// floor the route goes by the stairwell: from (2, 10) to a room at (8, 5) with a random offset of
// 1, the character walks to x -6.005 at height 10, steps over to height 2.89, then walks to x 9.
void VaultWorkerAI::Move(VaultRoom* room, WorkerCommand command) {
  workRoom = room;
  Command = command;
  moveList.clear();
  if (room == nullptr) return;
  const eng::Vector3 roomAt = room->transform().localPosition();
  const float goalX = room->GetRandomMovePos().x + roomAt.x;
  _moveFloor = room->Floor;
  const eng::Vector3 at = transform().localPosition();
  const float stairX = vm ? vm->StateRoomX : -6.005f;
  if (room->Floor == floor) {
    moveList.push_back({goalX, at.y, 0.0f});
  } else {
    const float standY = roomAt.y + VaultSceneManager::ROOM_STAND_OFFSET_Y;
    // Walked from the back: own stairwell, the room's stairwell, the spot.
    moveList.push_back({goalX, standY, 0.0f});
    moveList.push_back({stairX, standY, 0.0f});
    moveList.push_back({stairX, at.y, 0.0f});
  }
  Move();
}

void VaultWorkerAI::OnlyMove(eng::Vector3 point) {
  Command = WorkerCommand::onlyMove;
  moveList.assign(1, point);
  Move();
}

void VaultWorkerAI::MoveBackPowerRoom() {
  VaultSceneManager* manager = vm.get();
  Move(manager ? manager->PowerRoom.get() : nullptr, WorkerCommand::goAwait);
}

// GetWaitInLinePos sets Command to goBack or goAway here, depending on whether the line has room.
// The waypoints are pushed in reverse: own stairwell, entrance stairwell, then the line or exit.
void VaultWorkerAI::MoveBack() {
  _moveFloor = 0;
  moveList.clear();
  VaultSceneManager* manager = vm.get();
  if (manager == nullptr) return;
  const eng::Vector3 line = manager->GetWaitInLinePos(Command);
  const eng::Vector3 at = transform().localPosition();
  moveList.push_back(line);
  moveList.push_back({manager->StateRoomX, VaultSceneManager::ENTRANCE_FLOOR_Y, 0.0f});
  moveList.push_back({manager->StateRoomX, at.y, 0.0f});
  Move();
}

void VaultWorkerAI::RandomWalkForAwait() {
  // One pending wander at a time.
  if (mAwaitRoutine != 0) StopCoroutine(mAwaitRoutine);
  mAwaitRoutine = StartCoroutine(randomWalkForAwait());
}

void VaultWorkerAI::RandomWalkForWork(int32_t seconds) {
  WaitSeconds_work = seconds;
  if (seconds != 0) {
    if (mWorkRoutine != 0) StopCoroutine(mWorkRoutine);
    mWorkRoutine = StartCoroutine(randomWalkForWork());
  } else {
    randomWalk_work();
  }
}

// The id is cleared after the wait so that a later call does not stop a finished coroutine.
// Command is checked again because the character may have been sent elsewhere meanwhile.
eng::Coroutine VaultWorkerAI::randomWalkForAwait() {
  co_await eng::WaitForSeconds{eng::Random::Range(3.0f, 15.0f)};
  mAwaitRoutine = 0;
  if (Command != WorkerCommand::goAwait) co_return;
  const eng::Vector3 at = transform().localPosition();
  const float roomX = workRoom ? workRoom->transform().localPosition().x : at.x;
  moveList.assign(1, {roomX + eng::Random::Range(-5.0f, 5.0f), at.y, 0.0f});
  Move();
}

eng::Coroutine VaultWorkerAI::randomWalkForWork() {
  co_await eng::WaitForSeconds{eng::Random::Range(5.0f, 15.0f)};
  mWorkRoutine = 0;
  randomWalk_work();
}

// Arrive handles the end of this walk as goWork again, so the character keeps moving about the
// room while the job lasts. A changed Command or a lost room ends that cycle.
void VaultWorkerAI::randomWalk_work() {
  if (Command != WorkerCommand::goWork) return;
  VaultRoom* room = workRoom.get();
  if (room == nullptr) return;
  const eng::Vector3 at = transform().localPosition();
  moveList.assign(1, {room->GetRandomMovePos().x + room->transform().localPosition().x, at.y, 0.0f});
  Move();
}

void VaultWorkerAI::Update() { Step(eng::Time::deltaTime()); }

// One frame of behaviour. A working character only watches for the room's product, a walking one
// advances along its route, and an idle one does nothing until a new command or a coroutine moves
// it.
void VaultWorkerAI::Step(float dt) {
  if (workerState == STATE_WORKING) {
    VaultRoom* room = workRoom.get();
    if (room == nullptr || !room->IsHaveProduct()) return;
    // Cancelled before leaving, or the old timer could fire during a later job.
    if (mWorkRoutine != 0) StopCoroutine(mWorkRoutine);
    mWorkRoutine = 0;
    if (Type == 1) {
      MoveBackPowerRoom();
    } else {
      // The need is used up by the finished job, and saving it at once keeps a reload from
      // restoring it. Zero makes the next tap in the line draw a new one.
      NeedGroupID = 0;
      NeedGroupID_powerLevel = 0;
      if (VaultSceneManager* manager = vm.get()) manager->SaveNPCDataToLocal();
      MoveBack();
    }
    return;
  }
  if (workerState != STATE_WALKING) return;
  eng::Vector3 at = transform().localPosition();
  // On the last leg back the place is asked for again each frame, since others may have joined or
  // left the line. If it has filled up, Command turns into goAway and the target becomes the exit.
  if (Command == WorkerCommand::goBack && moveList.empty() && vm) {
    const eng::Vector3 line = vm->GetWaitInLinePos(Command);
    TargetPos = {line.x, at.y, at.z};
    FaceTarget();
  }
  if (std::fabs(at.x - TargetPos.x) <= ARRIVE_DISTANCE) {
    if (!moveList.empty()) {
      eng::Vector3 next = moveList.back();
      moveList.pop_back();
      // A height difference above 1 marks a change of floor. The floor number changes together
      // with the position, so a walk interrupted earlier still counts from the old floor.
      if (std::fabs(next.y - at.y) > 1.0f) {
        // The stairwell of another floor: step over at once.
        transform().SetLocalPosition({next.x, next.y, at.z});
        at = transform().localPosition();
        floor = _moveFloor;
        if (!moveList.empty()) {
          next = moveList.back();
          moveList.pop_back();
        }
      }
      TargetPos = {next.x, at.y, at.z};
      FaceTarget();
    } else {
      Arrive();
    }
  }
  // The frame began walking: step on, never past the target.
  vdir.y = 0.0f;
  at = transform().localPosition();
  const float step = vdir.x * dt * VaultGlobal::RoleMoveSpeed;
  const float left = TargetPos.x - at.x;
  float x = at.x + step;
  // Clamps an overshoot: at 4.9 with target 5 and a step of 0.2, x becomes 5 instead of 5.1.
  if ((step > 0.0f && step > left && left >= 0.0f) || (step < 0.0f && step < left && left <= 0.0f)) x = TargetPos.x;
  transform().SetLocalPosition({x, at.y, at.z});
}

void VaultWorkerAI::Arrive() {
  switch (Command) {
    case WorkerCommand::goAwait:
      SetWorkerState(STATE_IDLE);
      RandomWalkForAwait();
      break;
    case WorkerCommand::onlyMove:
      SetWorkerState(STATE_IDLE);
      // Back to none, which lets OnTouch accept taps on a character standing in the line.
      Command = WorkerCommand::none;
      break;
    case WorkerCommand::goWork: {
      const int32_t d = eng::Random::Range(0, 5);
      SetWorkerState(d == 0 ? STATE_IDLE : STATE_WORKING);
      if (VaultRoom* room = workRoom.get()) room->StartWork();
      RandomWalkForWork(d);
      break;
    }
    case WorkerCommand::goBack:
      dir = 1;
      transform().SetLocalScale({1.0f, 1.0f, 1.0f});
      floor = 0;
      SetWorkerState(STATE_IDLE);
      Command = WorkerCommand::none;
      IsWaitInLine = true;
      break;
    case WorkerCommand::goAway:
      floor = 0;
      SetWorkerState(STATE_IDLE);
      Command = WorkerCommand::none;
      // Called after Command is none, so this worker itself can be picked for a free place.
      if (VaultSceneManager* manager = vm.get()) manager->WaitInLine();
      break;
    default:
      SetWorkerState(STATE_IDLE);
      break;
  }
  vdir = {};
}

void VaultWorkerAI::OnTouch(const eng::GestureEvent&) {
  VaultSceneManager* manager = vm.get();
  if (manager == nullptr || manager->NetworkLoading()) return;
  // The tap that ends a swipe is swallowed and only clears the flag.
  if (manager->IsSwiping) {
    manager->IsSwiping = false;
    return;
  }
  if (!IsWaitInLine || Command != WorkerCommand::none) return;
  // The need is drawn once and saved with the current power level, so repeated taps show the same
  // need.
  if (NeedGroupID == 0) {
    NeedGroupID = VaultPowerConfig::instance().RandomGetNeedGroup();
    NeedGroupID_powerLevel = VaultGlobal::PowerLevel;
    manager->SaveNPCDataToLocal();
  }
  // The dialog may outlive the worker, so both callbacks hold a handle and check it.
  eng::Handle<VaultWorkerAI> self(this);
  std::function<void()> accept = [self] {
    VaultWorkerAI* worker = self.get();
    if (worker == nullptr || !worker->vm) return;
    // The flag is dropped before WaitInLine so the others move up, and Move sets goAwait first so
    // this worker is not picked again at once.
    worker->IsWaitInLine = false;
    worker->Move(worker->vm->RestRoom.get(), WorkerCommand::goAwait);
    worker->vm->WaitInLine();
  };
  std::function<void()> refuse = [self] {
    VaultWorkerAI* worker = self.get();
    if (worker == nullptr || !worker->vm) return;
    worker->IsWaitInLine = false;
    worker->Move(worker->vm->RestRoom.get(), WorkerCommand::goAway);
    worker->vm->WaitInLine();
  };
  if (QFDialogManger* dialogs = QFDialogManger::instance()) dialogs->PopDialog("VaultNpcNeedDialog", self, accept, refuse);
  QFTimeScale::instance().Resume();
}
