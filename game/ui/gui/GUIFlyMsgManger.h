#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>

namespace eng {
class GameObject;
class Prefab;
}  // namespace eng

// Floating messages of a scene's interface. Errors ("m4") show at once in
// red; common messages ("m5") queue 0.4 s apart on scaled game time (at once
// while a dialog pauses the game, still pushing the queue); messages with
// their own delay ("m6") keep exactly that delay outside the queue.
class GUIFlyMsgManger : public eng::Component {
 public:
  static constexpr float FLY_GAP = 0.4f;

  // Template settings: "FlyMsgPrefab" (resource path of the message
  // template), "flyMsgStartPH" (path of the start place holder).
  std::shared_ptr<eng::Prefab> FlyMsgPrefab;
  eng::Handle<eng::GameObject> flyMsgStartPH;

  void OnReceiveShowErrorMsg(const std::string& text);
  void OnReceiveShowCommonMsg(const std::string& text);
  void OnReceiveFlyMsgWithDelay(const std::string& text, float delay);
  void DoFlyMsg(const std::string& text, bool isError);

  float minFlyTime() const { return mMinFlyTime; }

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Start() override;

 private:
  class GUIFlyMsg* TakeMessage();

  float mMinFlyTime = -1.0f;
};
