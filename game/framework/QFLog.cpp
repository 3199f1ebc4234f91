/*
 * Collects log lines into one rich-text string and copies it to a label each frame. Lines arrive
 * from the static writes, which go through mInstance, and from the engine log hook added in Start;
 * both end in AddLine, which counts them and starts the text over at the limit. OnDestroy removes
 * the hook.
 */
#include "game/framework/QFLog.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

eng::Handle<QFLog> QFLog::mInstance;

void QFLog::Log(const std::string& msg) {
  if (QFLog* panel = mInstance.get()) panel->AddLine(msg);
}

void QFLog::Log(const std::string& msg, const std::string& color) {
  if (QFLog* panel = mInstance.get()) panel->AddLine(msg, color);
}

void QFLog::Warring(const std::string& msg) { Log(msg, "yellow"); }

void QFLog::Error(const std::string& msg) { Log(msg, "red"); }

void QFLog::Start() {
  // The hook and the click listener hold a handle, not this, and do nothing once it reads null.
  eng::Handle<QFLog> self(this);
  mLogHook = eng::Log::AddHook([self](const std::string& text, const std::string& stackTrace, eng::LogType type) {
    if (QFLog* panel = self.get()) panel->HandleLog(text, stackTrace, type);
  });
  mInstance = this;
  // Being static, the reset hook is constructed once, however many panels start.
  static eng::ProcessResetHook processReset([] { mInstance.reset(); });
  processReset.Arm();
  AddLine("QFLog init complete");
  if (eng::Button* button = showHideBtn.get()) {
    button->onClick.AddListener([self] {
      if (QFLog* panel = self.get()) panel->OnClickShowHideLog();
    });
  }
  eng::DontDestroyOnLoad(&gameObject());
}

void QFLog::LateUpdate() {
  if (eng::Text* label = logPanel.get()) label->SetText(mLogMsg);
}

void QFLog::OnDestroy() {
  if (mLogHook != 0) eng::Log::RemoveHook(mLogHook);
  // Zero marks the hook as removed, so it is not removed twice.
  mLogHook = 0;
}

void QFLog::OnClickShowHideLog() {
  // The flag starts false, so the first click shows the panel.
  mIsDuringShow = !mIsDuringShow;
  if (eng::GameObject* panel = logGo.get()) panel->SetActive(mIsDuringShow);
}

void QFLog::HandleLog(const std::string& text, const std::string& stackTrace, eng::LogType type) {
  switch (type) {
    case eng::LogType::Error:
      AddLine(text, "red");
      // Our engine's lines mostly carry no stack trace: then the text alone.
      if (!stackTrace.empty()) AddLine(stackTrace, "red");
      break;
    case eng::LogType::Warning:
      AddLine(text, "yellow");
      break;
    case eng::LogType::Info:
      AddLine(text);
      break;
  }
}

void QFLog::AddLine(const std::string& msg, const std::string& color) {
  AddLine("<color=" + color + ">" + msg + "</color>");
}

void QFLog::AddLine(const std::string& line) {
  ++mCurrentLogNum;
  if (mCurrentLogNum < maxLogNum) {
    mLogMsg += line;
    mLogMsg += '\n';
    return;
  }
  mLogMsg = line + "\n";
  mCurrentLogNum = 1;
}

void QFLog::ReadFields(const eng::PrefabFields& fields) {
  // Fields that are absent leave the current values in place.
  if (fields.Has("logGo")) logGo = fields.FindObject("logGo");
  if (fields.Has("logPanel")) logPanel = fields.FindComponent<eng::Text>("logPanel", "Text");
  if (fields.Has("showHideBtn")) showHideBtn = fields.FindComponent<eng::Button>("showHideBtn", "Button");
  maxLogNum = fields.GetInt("maxLogNum", maxLogNum);
}
