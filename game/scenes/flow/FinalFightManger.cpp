#include "game/scenes/flow/FinalFightManger.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/res/PrefabFields.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/GameRunServices.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/GameLogicUtils.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/scenes/flow/FinalFightDropZombieProxy.h"
#include "game/scenes/objects/SoundManger.h"

#include <string>

const std::vector<FinalFightManger::DropLine>& FinalFightManger::Timetable() {
  static const std::vector<DropLine> table = {
      {"FZ001", 0, 4, 1},   {"FZ002", 10, 4, 1},  {"FZ001", 15, 4, 1},  {"FZ003", 30, 4, 2},  {"FZ002", 35, 4, 1},
      {"FZ003", 50, 3, 2},  {"FZ002", 55, 3, 1},  {"FZ004", 60, 4, 2},  {"FZ006", 75, 3, 2},  {"FZ001", 80, 4, 2},
      {"FZ010", 85, 3, 2},  {"FZ002", 90, 4, 2},  {"FZ012", 105, 4, 2}, {"FZ005", 110, 3, 2}, {"FZ011", 115, 3, 2},
      {"FZ006", 120, 3, 2}, {"FZ001", 135, 3, 2}, {"FZ013", 140, 3, 1}, {"FZ010", 145, 2, 2}, {"FZ011", 155, 3, 2},
      {"FZ005", 160, 2, 2}, {"FZ014", 165, 2, 1}, {"FZ005", 170, 2, 2}, {"FZ012", 170, 2, 1},
  };
  return table;
}

FinalFightManger::FinalFightManger() = default;
FinalFightManger::~FinalFightManger() = default;

void FinalFightManger::OnEnable() {
  mIsTick = false;
  mAllDropProxyList.clear();
  for (const DropLine& line : Timetable()) {
    mAllDropProxyList.push_back(std::make_unique<FinalFightDropZombieProxy>(
        dropZombieAreas, line.templateID, line.eachDropNum, line.startDropTime, line.dropGap, DROP_TIMES));
  }
  if (mIsListening) return;
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NotifyConfig::FINAL_FIGHT_START, this, &FinalFightManger::OnFinalFightStart);
  bus.AddListener(NotifyConfig::IN_GAME_NOTIFY_PLAYER_DIED, this, &FinalFightManger::OnPlayerDied);
  mIsListening = true;
}

void FinalFightManger::OnFinalFightStart() {
  if (SoundManger* sound = SoundManger::instance()) sound->SwitchBgMusic(SoundManger::BG::InGameBoss);
  GameLogicUtils::CreateZomieCommingEffectOnScene();
  mIsTick = true;
  mStartTime = eng::Time::time();
  VoManger::instance().blackBoard->isDuringFinalFight = true;
  Invoke([this] { OnTimeUp(); }, GlobalConfig::FINAL_FIGHT_COUNT_DOWN_TIME);
}

void FinalFightManger::Update() {
  if (!mIsTick) return;
  const float t = eng::Time::time() - mStartTime;
  for (const auto& proxy : mAllDropProxyList) proxy->TickDrop(t);
}

void FinalFightManger::OnTimeUp() {
  mIsTick = false;
  VoManger::instance().blackBoard->isDuringFinalFight = false;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::FINAL_FIGHT_END);
  const GameVo* game = VoManger::instance().gameVo.get();
  if (const auto& send = GameRunServices::Get().customEvent) {
    send(GAME_FINISH_EVENT, {{"Day", std::to_string(game ? game->date.day : 0)}});
  }
}

void FinalFightManger::OnPlayerDied() {
  // The time-up stays pending: the lose dialog stops game time and the next
  // scene change ends this scene.
  mAllDropProxyList.clear();
  mIsTick = false;
}

void FinalFightManger::RemoveListeners() {
  if (!mIsListening) return;
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.RemoveListener(NotifyConfig::FINAL_FIGHT_START, this, &FinalFightManger::OnFinalFightStart);
  bus.RemoveListener(NotifyConfig::IN_GAME_NOTIFY_PLAYER_DIED, this, &FinalFightManger::OnPlayerDied);
  mIsListening = false;
}

void FinalFightManger::OnDestroy() {
  mAllDropProxyList.clear();
  mIsTick = false;
  if (auto& blackBoard = VoManger::instance().blackBoard) blackBoard->isDuringFinalFight = false;
  RemoveListeners();
}

void FinalFightManger::ReadFields(const eng::PrefabFields& fields) {
  const eng::PrefabFields areas = fields.Child("dropZombieAreas");
  dropZombieAreas.clear();
  for (int i = 0; i < MAX_AREAS; ++i) {
    const std::string key = std::to_string(i);
    if (!areas.Has(key)) continue;
    if (auto* area = areas.FindComponent<eng::Collider2D>(key, "Collider2D")) dropZombieAreas.emplace_back(area);
  }
}
