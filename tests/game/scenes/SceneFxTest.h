/*
 * Provides a fixture that resets the process around a test, supplies the game records and gives
 * helpers to set the game clock and step frames.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Runtime.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"

#include <gtest/gtest.h>

#include <memory>

// A fresh process with a run record and a player record, a quiet console and
// frames of 1/60 s.
class SceneFxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ResetProcess();
    eng::Log::SetConsoleEnabled(false);
    VoManger& vo = VoManger::instance();
    vo.gameVo = std::make_shared<GameVo>();
    vo.playerVo = std::make_shared<PlayerVo>();
  }
  void TearDown() override {
    eng::ResetProcess();
    eng::Log::SetConsoleEnabled(true);
  }

  // Dereferences gameVo, so it needs the record that SetUp creates.
  static GameDateTime& Clock() { return VoManger::instance().gameVo->date; }
  static void SetClock(int hour, int minute) {
    Clock().secondFromStart = hour * GameDateTime::HOUS_SECOND + minute * GameDateTime::MIN_SECOND;
    // The seconds are written directly, so the date is recalculated from them before a test reads
    // it.
    Clock().Recalculate();
  }
  static void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) eng::Runtime::instance().Step(1.0 / 60.0);
  }
};
