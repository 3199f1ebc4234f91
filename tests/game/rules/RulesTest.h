/*
 * Gives rules tests a fresh process to run in and a record of the notifications they cause.
 * RulesTest resets the process, points the data path at a temporary folder, loads the fixture
 * tables and texts and wires the player hooks; TearDown resets again before it puts the old path
 * and console setting back. The static helpers write into the player record held by VoManger, the
 * same one the hooks hand to the rules. A BusRecorder listens for as long as it lives and keeps
 * what arrives in one list, while EndFrame lets deferred messages arrive first.
 */
#pragma once

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/res/Resources.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaNpcConfig.h"
#include "game/data/config/MetaPrefabPath.h"
#include "game/data/config/MetaSkillConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/GameLogicUtils.h"
#include "game/data/rules/PlayerVoHanlder.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFUUID.h"
#include "game/framework/QuillframeFacade.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace rules_test {

// A missing fixture records a failure but does not stop the caller, because EXPECT_TRUE is not
// fatal: the function goes on and returns an empty string.
inline std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(ZS_TEST_FIXTURES) + "/rules/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// What reached the bus, in arrival order: "m38", "m5:Got Scrap x4",
// "m6:Lucky! ...@0.3".
class BusRecorder {
 public:
  BusRecorder() {
    QFNotification& bus = QuillframeFacade::NOTIFY();
    for (const char* name : {NotifyConfig::PLAYER_VO_PROPERTY_CHANGE, NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE,
                             NotifyConfig::OUT_GAME_VO_CHANGE, NotifyConfig::SHOP_DIALOG_REFRESH_UI,
                             NotifyConfig::ON_NPC_ACTOR_VO_CHANGE, NotifyConfig::BUFF_VO_NUM_CHANGE}) {
      // The bus gets a raw pointer, so each Plain sits behind a unique_ptr: its address stays the
      // same while mPlain grows, and the destructor can name the same object again.
      auto counter = std::make_unique<Plain>(name, mSeen);
      bus.AddListener(name, counter.get(), &Plain::On);
      mPlain.push_back(std::move(counter));
    }
    bus.AddListener(NotifyConfig::UICOMMON_SHOW_FLY_MSG, this, &BusRecorder::OnFlyMsg);
    bus.AddListener(NotifyConfig::UICOMMON_SHOW_FLY_MSG_WITH_DELAY, this, &BusRecorder::OnDelayedFlyMsg);
  }
  // Undoes each AddListener with the same name, object and method. A recorder local to a test body
  // is destroyed before TearDown, so it leaves the bus before the process is reset.
  ~BusRecorder() {
    QFNotification& bus = QuillframeFacade::NOTIFY();
    for (const auto& counter : mPlain) bus.RemoveListener(counter->name, counter.get(), &Plain::On);
    bus.RemoveListener(NotifyConfig::UICOMMON_SHOW_FLY_MSG, this, &BusRecorder::OnFlyMsg);
    bus.RemoveListener(NotifyConfig::UICOMMON_SHOW_FLY_MSG_WITH_DELAY, this, &BusRecorder::OnDelayedFlyMsg);
  }
  BusRecorder(const BusRecorder&) = delete;
  BusRecorder& operator=(const BusRecorder&) = delete;

  const std::vector<std::string>& seen() const { return mSeen; }
  // Compares whole entries, so "m5:Got Scrap" does not count "m5:Got Scrap x4".
  int Count(const std::string& entry) const {
    int n = 0;
    for (const std::string& s : mSeen) n += s == entry ? 1 : 0;
    return n;
  }
  void Clear() { mSeen.clear(); }

 private:
  // On takes no arguments and cannot tell which event called it, so there is one object per event
  // to supply the name. They share the recorder's list, which keeps the order across events.
  struct Plain {
    Plain(std::string n, std::vector<std::string>& s) : name(std::move(n)), seen(&s) {}
    void On() { seen->push_back(name); }
    std::string name;
    std::vector<std::string>* seen;
  };
  void OnFlyMsg(const std::string& text) { mSeen.push_back(std::string("m5:") + text); }
  void OnDelayedFlyMsg(const std::string& text, float delay) {
    std::ostringstream entry;
    // The stream's default format applies to the delay: 0.3f is written as "@0.3", but 1.0f as
    // "@1".
    entry << "m6:" << text << "@" << delay;
    mSeen.push_back(entry.str());
  }

  std::vector<std::string> mSeen;
  std::vector<std::unique_ptr<Plain>> mPlain;
};

// Ends the frame, delivering what was deferred.
inline void EndFrame() { zs::test::StepFrames(1); }

// Every rules test starts and ends as a fresh process: the rules fixtures'
// item, skill and template tables, their texts, a data folder of its own and
// the player hooks the data root installs, with the maxima rule in place.
class RulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mDataWas = eng::Application::persistentDataPath();
    // The process id keeps parallel runs apart and the test name keeps tests apart. The folder is
    // emptied before use because ids are reused and an aborted run can leave files behind.
    mData = std::filesystem::temp_directory_path() /
            ("zs-rules-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(mData);
    std::filesystem::create_directories(mData);
    eng::Application::SetPersistentDataPath(mData);
    NewProcess();
    mConsoleWas = eng::Log::consoleEnabled();
    eng::Log::SetConsoleEnabled(false);
    {
      zs::test::LogCapture quiet;
      MetaItemConfig::instance().Initialize(ReadFixture("ItemConfig.json"));
      MetaSkillConfig::instance().Initialize(ReadFixture("SkillConfig.json"));
      MetaPrefabPath::instance().Initialize(ReadFixture("PrefabConfig.json"));
    }
    QFI18NManger::TextTable texts;
    const nlohmann::json textJson = nlohmann::json::parse(ReadFixture("Texts.json"));
    for (const auto& [key, value] : textJson.items()) {
      texts[key] = value.get<std::string>();
    }
    QuillframeFacade::I18N().SetTextDic(texts, GlobalConfig::I18N_EN);
    InstallPlayerHooks();
  }
  void TearDown() override {
    NewProcess();
    eng::Log::SetConsoleEnabled(mConsoleWas);
    eng::Application::SetPersistentDataPath(mDataWas);
    std::error_code ec;
    // The error_code overload does not throw, so a folder that cannot be removed does not fail the
    // test.
    std::filesystem::remove_all(mData, ec);
  }

  static void NewProcess() {
    eng::ResetProcess();
  }

  // As the data root wires the player record to the current run and the rules.
  static void InstallPlayerHooks() {
    VoManger::instance();
    // The lambdas capture nothing and ask VoManger at each call, so they follow a playerVo or
    // gameVo that is replaced during a test. runClockSecond dereferences gameVo, which must exist
    // by the time a rule reads the clock.
    PlayerVo::SetHooks({
        .currentPlayerVo = [] { return VoManger::instance().playerVo.get(); },
        .runClockSecond = [] { return VoManger::instance().gameVo->date.secondFromStart; },
        .recalcuatePlayerBasicProperty = &PlayerVoHanlder::RecalcuatePlayerBasicProperty,
    });
  }

  static PlayerVo& player() { return *VoManger::instance().playerVo; }
  static PlayerProperty& stats() { return VoManger::instance().playerVo->property; }

  // Base maxima and maxima of the start of a run, current values as given.
  static void SetStats(int blood, int hungry, int energy) {
    PlayerProperty& p = stats();
    p.baseMaxBlood = p.maxBlood = GlobalConfig::PLAYER_DEFAULT_BLOOD;
    p.baseMaxHungry = p.maxHungry = GlobalConfig::PLAYER_DEFAULT_HUNGRY;
    p.baseMaxEnergy = p.maxEnergy = GlobalConfig::PLAYER_DEFAULT_ENERGY;
    p.baseMaxWeight = p.maxWeight = GlobalConfig::PLAYER_DEFAULT_WEIGHT;
    p.currentBlood = blood;
    p.currentHungry = hungry;
    p.currentEnergy = energy;
  }

  // A stack put straight into the bag, without events.
  static std::shared_ptr<ItemVo> PutInBag(const std::string& metaID, int num, int durability = 0) {
    auto vo = ItemVo::GetNewOne(metaID);
    vo->num = num;
    vo->durability = durability;
    player().bagList.push_back(vo);
    return vo;
  }

  // Worn in an equipment slot, as the bag dialog puts it there.
  static std::shared_ptr<ItemVo> Wear(const std::string& metaID, int slot) {
    auto vo = PutInBag(metaID, 1);
    vo->SetIsWear(true);
    player().equipmentList[static_cast<std::size_t>(slot)] = vo;
    return vo;
  }

  const std::filesystem::path& dataFolder() const { return mData; }

 private:
  std::filesystem::path mData;
  std::filesystem::path mDataWas;
  bool mConsoleWas = true;
};

}  // namespace rules_test
