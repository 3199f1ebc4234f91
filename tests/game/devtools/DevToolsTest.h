#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A fresh process with the built content, the shipped tables and English
// texts, the game's components, scenes and services as at start-up, records
// of a run whose current building is a fresh one, and the developer setting
// as the test asks.
class DevToolsTest : public ::testing::Test {
 protected:
  void TearDown() override;

  // Call first in each test.
  void Start(bool developerTools);

  // The shipped texts and fonts of "EN_US" or "ZH_CN".
  static void UseLanguage(const std::string& language);
  static void Frame(int count = 1);
  // Steps frames until done() or the frame budget is spent; done() at the end.
  static bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);
  void Load(const std::string& scene, int frames = 3);

  // Every object of every loaded scene and of the persistent one, inactive included.
  static std::vector<eng::GameObject*> AllRoots();
  template <class T>
  static std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (eng::GameObject* root : AllRoots()) {
      for (T* c : root->GetComponentsInChildren<T>(true)) found.push_back(c);
    }
    return found;
  }
  // The log lines that begin with prefix, in order.
  std::vector<std::string> LinesStartingWith(const std::string& prefix) const;

  std::optional<zs::test::LogCapture> mLog;

 private:
  std::filesystem::path mTemp;
  std::filesystem::path mDataWas;
};
