/*
 * Turns broadcasts into pooled floating messages. The error and common handlers meet in DoFlyMsg,
 * which works out the delay from mMinFlyTime, the earliest start for the next queued message.
 * TakeMessage supplies and places the object, and GUIFlyMsg then runs the flight by itself.
 */
#include "game/ui/gui/GUIFlyMsgManger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "game/framework/GeneralUtils.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/gui/GUIFlyMsg.h"

#include <algorithm>

void GUIFlyMsgManger::Start() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NotifyConfig::UICOMMON_SHOW_ERROR_MSG, this, &GUIFlyMsgManger::OnReceiveShowErrorMsg);
  bus.AddListener(NotifyConfig::UICOMMON_SHOW_FLY_MSG, this, &GUIFlyMsgManger::OnReceiveShowCommonMsg);
  bus.AddListener(NotifyConfig::UICOMMON_SHOW_FLY_MSG_WITH_DELAY, this, &GUIFlyMsgManger::OnReceiveFlyMsgWithDelay);
}

void GUIFlyMsgManger::OnReceiveShowErrorMsg(const std::string& text) { DoFlyMsg(text, true); }

void GUIFlyMsgManger::OnReceiveShowCommonMsg(const std::string& text) { DoFlyMsg(text, false); }

void GUIFlyMsgManger::OnReceiveFlyMsgWithDelay(const std::string& text, float delay) {
  if (GUIFlyMsg* msg = TakeMessage()) msg->ShowMsg(text, false, delay);
}

void GUIFlyMsgManger::DoFlyMsg(const std::string& text, bool isError) {
  const float now = eng::Time::time();
  // Read the delay before moving the queue on, or a message would wait for its own gap. At time 10
  // with an empty queue the first gets 0 and sets 10.4; a second in the same frame gets 0.4 and
  // sets 10.8. Errors leave the queue alone.
  const float delay = std::max(mMinFlyTime - now, 0.0f);
  if (!isError) mMinFlyTime = std::max(now, mMinFlyTime) + FLY_GAP;
  GUIFlyMsg* msg = TakeMessage();
  if (!msg) return;
  // In a pause the clock stands still while the queue keeps growing, so computed delays would get
  // longer with each message.
  if (isError || eng::Time::timeScale() == 0.0f) {
    msg->ShowMsg(text, isError, 0.0f);
  } else {
    msg->ShowMsg(text, false, delay);
  }
}

GUIFlyMsg* GUIFlyMsgManger::TakeMessage() {
  eng::GameObject* object = GeneralUtils::QFCloneFromPool(FlyMsgPrefab);
  if (!object) return nullptr;
  auto* msg = object->GetComponent<GUIFlyMsg>();
  // The unusable clone goes back to the pool, and callers treat null as nothing to show.
  if (!msg) {
    eng::Log::Error("GUIFlyMsgManger: the message template has no GUIFlyMsg");
    GeneralUtils::QFRecylseToPool(object, true);
    return nullptr;
  }
  // Parent first, then the world position: ShowFlyMsg takes the resulting local position as the
  // start of the rise.
  object->transform().SetParent(&transform(), false);
  object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  if (eng::GameObject* start = flyMsgStartPH.get()) object->transform().SetPosition(start->transform().position());
  return msg;
}

void GUIFlyMsgManger::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("FlyMsgPrefab")) {
    const std::string path = fields.GetString("FlyMsgPrefab");
    FlyMsgPrefab = QuillframeFacade::RES().GetRes<eng::Prefab>(path);
    if (!FlyMsgPrefab) eng::Log::Error(fields.context() + ": no message template at \"" + path + "\"");
  }
  if (fields.Has("flyMsgStartPH")) flyMsgStartPH = fields.FindObject("flyMsgStartPH");
}
