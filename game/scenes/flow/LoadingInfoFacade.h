#pragma once

#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

// The start-up status of the welcome scene. The display object (with a text
// in it) shows a short line for each step under way and hides once all is
// done. The status lines are built in, in both languages, since the first
// two come before the language tables arrive.
class LoadingInfoFacade {
 public:
  static constexpr int STATUS_START_PING_SERVER = 1;
  static constexpr int STATUS_START_LOAD_CONFIG = 2;
  static constexpr int STATUS_START_LOGIN_GC = 3;
  static constexpr int STATUS_ALL_FINISH = 4;

  static LoadingInfoFacade& instance();
  // Tests: a new process.
  static void ResetInstance();

  // Takes the display and hides it.
  void SetLoadingInfoDisplay(eng::GameObject* display);
  void OnLoadingStatusChange(int status);

  // The line of a status in a language ("ZH_CN" or any other for English);
  // empty for STATUS_ALL_FINISH and unknown values.
  static std::string StatusText(int status, const std::string& language);

  // Every status reported in this process, in order.
  const std::vector<int>& reportedStatus() const { return mReportedStatus; }

 private:
  static std::unique_ptr<LoadingInfoFacade> mInstance;

  eng::Handle<eng::GameObject> mDisplay;
  std::vector<int> mReportedStatus;
};
