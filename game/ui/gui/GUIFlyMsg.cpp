/*
 * Sets the label, then lets one tween drive the whole flight: its delay, the moment the message
 * appears, the rise and the switch-off at the end.
 */
#include "game/ui/gui/GUIFlyMsg.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

void GUIFlyMsg::ShowMsg(const std::string& text, bool isError, float delay) {
  if (eng::Text* label = msgTF.get()) label->SetText(isError ? "<color=red>" + text : text);
  ShowFlyMsg(delay);
}

void GUIFlyMsg::ShowFlyMsg(float delay) {
  mDelay = delay;
  SetVisible(false);
  eng::Transform& t = transform();
  // A reused object may still carry an earlier flight, which would pull it towards another end
  // point.
  eng::Tweens::Kill(eng::Handle<eng::Object>(&t));
  // The flight starts from the current place, so the caller must position the message first: y 100
  // ends at 150.
  eng::Vector3 end = t.localPosition();
  end.y += FLY_DISTANCE;
  eng::Handle<GUIFlyMsg> self(this);
  eng::Tweens::LocalMove(t, end, FLY_TIME)
      ->SetDelay(delay)
      ->SetUpdate(true)
      ->OnUpdate([self] {
        if (GUIFlyMsg* msg = self.get()) msg->SetVisible(true);
      })
      ->OnComplete([self] {
        if (GUIFlyMsg* msg = self.get()) msg->gameObject().SetActive(false);
      });
}

void GUIFlyMsg::SetVisible(bool visible) {
  // Only a repeated "show" is skipped. "Hide" always writes, because mVisible starts false while
  // the template's label may be opaque.
  if (visible == mVisible && visible) return;
  mVisible = visible;
  if (eng::GameObject* back = bg.get()) back->SetActive(visible);
  if (eng::Text* label = msgTF.get()) {
    eng::Color c = label->color();
    c.a = visible ? 1.0f : 0.0f;
    label->SetColor(c);
  }
}

void GUIFlyMsg::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("msgTF")) msgTF = fields.FindComponent<eng::Text>("msgTF", "Text");
  if (fields.Has("bg")) bg = fields.FindObject("bg");
}
