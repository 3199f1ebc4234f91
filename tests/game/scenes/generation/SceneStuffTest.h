/*
 * Common ground for the scene tests: SetUp fills VoManger with a minimal set of records and hooks
 * the log, and the helpers then reach the building, run frames and search the logged lines. A
 * derived fixture with its own SetUp or TearDown has to call these as well.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Runtime.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A fresh process whose map has a current building, a quiet console that
// keeps the log lines, and frames of 1/60 s.
class SceneStuffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before the hook and the records, so that both belong to the fresh state.
    eng::ResetProcess();
    eng::Log::SetConsoleEnabled(false);
    mHook = eng::Log::AddHook([this](const std::string& text, const std::string&, eng::LogType) {
      logLines.push_back(text);
    });
    VoManger& vo = VoManger::instance();
    vo.gameVo = std::make_shared<GameVo>();
    vo.playerVo = std::make_shared<PlayerVo>();
    vo.mapVo = std::make_shared<MapVo>();
    vo.mapVo->currentEnterBuildVo = std::make_shared<BuildingVo>();
  }
  void TearDown() override {
    // The hook captures this, so it has to go before the fixture and its logLines do.
    eng::Log::RemoveHook(mHook);
    eng::ResetProcess();
    eng::Log::SetConsoleEnabled(true);
  }

  // Looked up on each call, so it follows a test that puts another building in place.
  static BuildingVo& Building() { return *VoManger::instance().mapVo->currentEnterBuildVo; }
  static void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) eng::Runtime::instance().Step(1.0 / 60.0);
  }
  bool Logged(const std::string& text) const {
    for (const std::string& line : logLines) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<std::string> logLines;

 private:
  int mHook = 0;
};
