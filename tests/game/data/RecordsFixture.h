#pragma once

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaNpcConfig.h"
#include "game/data/records/ItemVo.h"
#include "game/framework/I18NLanguage.h"
#include "game/framework/QFUUID.h"
#include "game/framework/QuillframeFacade.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

// Helpers of the account and building-object record tests.
namespace records_test {

using Json = nlohmann::ordered_json;

inline std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(ZS_TEST_FIXTURES) + "/records/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Counts the deliveries of one bus event. Make it after the test's process
// reset (in the test body or SetUp): the reset wipes the bus.
class EventCounter {
 public:
  explicit EventCounter(std::string name) : mName(std::move(name)) {
    QuillframeFacade::NOTIFY().AddListener(mName, this, &EventCounter::On);
  }
  EventCounter(const EventCounter&) = delete;
  EventCounter& operator=(const EventCounter&) = delete;

  int count() const { return mCount; }
  bool pending() const { return QuillframeFacade::NOTIFY().IsLaterBroadcastPending(mName); }

 private:
  void On() { ++mCount; }

  std::string mName;
  int mCount = 0;
};

// Ends the frame, delivering what was deferred.
inline void EndFrame() { zs::test::StepFrames(1); }

// write -> read into a fresh record -> write.
template <class T>
std::string RewrittenText(const T& record) {
  T fresh;
  fresh.FromJsonObject(record.ToJsonObject());
  return fresh.ToJsonObject().dump();
}

// Every test starts and ends as a fresh process with a quiet console, and
// the item and NPC tables of the records fixtures loaded.
class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NewProcess();
    mConsoleWas = eng::Log::consoleEnabled();
    eng::Log::SetConsoleEnabled(false);
    zs::test::LogCapture quiet;
    MetaItemConfig::instance().Initialize(ReadFixture("StuffItemConfig.json"));
    MetaNpcConfig::instance().Initialize(ReadFixture("StuffNpcConfig.json"));
  }
  void TearDown() override {
    NewProcess();
    eng::Log::SetConsoleEnabled(mConsoleWas);
  }

  static std::shared_ptr<ItemVo> Stack(const std::string& metaID, int num, int durability = 0) {
    auto vo = std::make_shared<ItemVo>();
    vo->metaID = metaID;
    vo->num = num;
    vo->durability = durability;
    return vo;
  }

 private:
  static void NewProcess() {
    eng::ResetProcess();
  }

  bool mConsoleWas = true;
};

}  // namespace records_test
