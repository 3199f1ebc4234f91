/*
 * Shared base for the resource tests. SetUp resets the process, points Resources at the fixture
 * folder, names one layer and hooks the log so that each line lands in mLines; TearDown undoes
 * this. Tests then query the recorded lines through Logged, CountOf and AllLines. A derived SetUp
 * has to call this one first.
 */
#pragma once

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Runtime.h"
#include "engine/res/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A clean runtime and resource cache per test, the fixture resources folder as
// root, and the log muted but recorded.
class ResTest : public ::testing::Test {
 protected:
  struct Line {
    eng::LogType type;
    std::string text;
  };

  static std::filesystem::path FixtureRoot() { return std::filesystem::path(ZS_TEST_FIXTURES) / "engine" / "Resources"; }

  void SetUp() override {
    // Comes first so that it cannot wipe the root, layer name and hook set below.
    eng::ResetProcess();
    eng::Resources::SetRoot(FixtureRoot());
    eng::LayerMask::ResetNames();
    eng::LayerMask::SetLayerName(ACTOR_LAYER, "ResTestActor");
    eng::Log::SetConsoleEnabled(false);
    mHook = eng::Log::AddHook([this](const std::string& text, const std::string&, eng::LogType type) {
      mLines.push_back({type, text});
    });
  }

  void TearDown() override {
    // The hook captures this, so it must be gone before the fixture is destroyed.
    eng::Log::RemoveHook(mHook);
    eng::Log::SetConsoleEnabled(true);
    eng::ResetProcess();
  }

  // A line of that type holding every one of the parts.
  bool Logged(eng::LogType type, std::initializer_list<std::string_view> parts) const {
    // Parts may appear in any order, but all in the same line.
    for (const Line& line : mLines) {
      if (line.type != type) continue;
      bool all = true;
      for (std::string_view part : parts) all = all && line.text.find(part) != std::string::npos;
      if (all) return true;
    }
    return false;
  }
  int CountOf(eng::LogType type) const {
    int n = 0;
    for (const Line& line : mLines) n += line.type == type ? 1 : 0;
    return n;
  }
  std::string AllLines() const {
    std::string out;
    for (const Line& line : mLines) out += line.text + "\n";
    return out;
  }

  static constexpr int ACTOR_LAYER = 9;
  // Tests clear this between table cases.
  std::vector<Line> mLines;

 private:
  int mHook = -1;
};
