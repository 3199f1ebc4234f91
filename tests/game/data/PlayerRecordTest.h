/*
 * Support for the player record tests: a listener that counts bus events, and a fixture that
 * supplies a player with its item table and hooks. The fixture's hooks return or count in its own
 * members, so a test steers the record code by setting runClockSecond and observes it through
 * recalcuateCalls. EventLog counts deliveries from its construction on, while Pending looks at the
 * queue without subscribing.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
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
#include <vector>

// Counts the deliveries of bus events, in the order they arrive.
class EventLog {
 public:
  explicit EventLog(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      auto counter = std::make_unique<Counter>(name, mDelivered);
      // The bus gets a raw pointer. The Counter lives on the heap, so its address stays the same
      // when the unique_ptr moves into mCounters and when that vector grows.
      QuillframeFacade::NOTIFY().AddListener(name, counter.get(), &Counter::On);
      mCounters.push_back(std::move(counter));
    }
  }
  // Deliveries so far of name.
  int Count(const std::string& name) const {
    int n = 0;
    for (const std::string& delivered : mDelivered) n += delivered == name ? 1 : 0;
    return n;
  }
  const std::vector<std::string>& delivered() const { return mDelivered; }
  static bool Pending(const std::string& name) { return QuillframeFacade::NOTIFY().IsLaterBroadcastPending(name); }
  // Ends the frame, delivering what was deferred.
  static void EndFrame() { zs::test::StepFrames(1); }

 private:
  // On has no parameter that tells which event arrived, so there is one Counter per name, and all
  // of them append to the same list.
  struct Counter {
    Counter(std::string n, std::vector<std::string>& log) : name(std::move(n)), delivered(&log) {}
    void On() { delivered->push_back(name); }
    std::string name;
    std::vector<std::string>* delivered;
  };

  std::vector<std::string> mDelivered;
  std::vector<std::unique_ptr<Counter>> mCounters;
};

// Every player-record test starts and ends as a fresh process, with the item
// table of the records fixtures loaded and the player's hooks pointing at
// `player`.
class PlayerRecordTest : public ::testing::Test {
 protected:
  using Json = nlohmann::ordered_json;

  void SetUp() override {
    NewProcess();
    // Remembers the console setting before switching it off, so that TearDown can put it back.
    mConsoleWas = eng::Log::consoleEnabled();
    eng::Log::SetConsoleEnabled(false);
    {
      zs::test::LogCapture quiet;
      MetaItemConfig::instance().Initialize(ReadFixture("PlayerItemConfig.json"));
    }
    // The lambdas capture this fixture and are usable only while it lives.
    PlayerVo::SetHooks({
        .currentPlayerVo = [this] { return &player; },
        .runClockSecond = [this] { return runClockSecond; },
        .recalcuatePlayerBasicProperty = [this] { ++recalcuateCalls; },
    });
  }
  void TearDown() override {
    NewProcess();
    eng::Log::SetConsoleEnabled(mConsoleWas);
  }

  static void NewProcess() {
    eng::ResetProcess();
  }

  static std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(ZS_TEST_FIXTURES) + "/records/" + name, std::ios::binary);
    // An ASSERT can't be used in a function that returns a value, so a file that doesn't open is
    // reported here and the function goes on with empty text.
    EXPECT_TRUE(in) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // A stack put into the bag directly, without events.
  std::shared_ptr<ItemVo> PutInBag(const std::string& metaID, int num, int durability) {
    auto vo = std::make_shared<ItemVo>();
    vo->metaID = metaID;
    vo->num = num;
    vo->durability = durability;
    // The bag and the caller share one object, so a test can still read the count after the bag
    // has dropped the stack.
    player.bagList.push_back(vo);
    return vo;
  }

  PlayerVo player;
  int runClockSecond = 0;
  // The hook only counts; it doesn't change the maxima.
  int recalcuateCalls = 0;

 private:
  bool mConsoleWas = true;
};
