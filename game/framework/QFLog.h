#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace eng {
class Button;
class Text;
enum class LogType;
}  // namespace eng

// An on-screen log panel for testing on a device. The panel that starts
// mirrors every line of the engine log from then on, keeps the recent lines
// as rich text with colour tags and shows them in its label every frame; its
// object survives scene loads. The static writes go to the last panel that
// started and do nothing when there is none.
class QFLog : public eng::Component {
 public:
  // Template settings.
  eng::Handle<eng::GameObject> logGo;  // shown and hidden by OnClickShowHideLog
  eng::Handle<eng::Text> logPanel;     // shows the lines
  eng::Handle<eng::Button> showHideBtn;  // clicks call OnClickShowHideLog
  int maxLogNum = 100;  // lines after which the text starts over

  static void Log(const std::string& msg);
  // The line in a <color=...> tag ("red", "#RRGGBB", ...).
  static void Log(const std::string& msg, const std::string& color);
  static void Warring(const std::string& msg);
  static void Error(const std::string& msg);

  // Flips between shown and hidden; logGo is active exactly when shown.
  void OnClickShowHideLog();

  // The panel the static writes go to; null when none has started.
  static QFLog* instance() { return mInstance.get(); }
  const std::string& logMsg() const { return mLogMsg; }
  int currentLogNum() const { return mCurrentLogNum; }
  bool isDuringShow() const { return mIsDuringShow; }

  // "logGo", "logPanel", "showHideBtn" (object paths), "maxLogNum".
  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void AddLine(const std::string& line);
  void AddLine(const std::string& msg, const std::string& color);
  void HandleLog(const std::string& text, const std::string& stackTrace, eng::LogType type);

  static eng::Handle<QFLog> mInstance;

  std::string mLogMsg;  // lines, each ended by "\n"
  int mCurrentLogNum = 0;  // lines since the text last started over
  bool mIsDuringShow = false;
  int mLogHook = 0;  // 0: not hooked
};
