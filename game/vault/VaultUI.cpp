/*
 * Flies a single shared icon from a given start point to the counter that matches its type,
 * shrinking it to half size on the way and hiding it on arrival. Startfly relies on the references
 * that ReadFields fills, and does nothing without the image. Since there is one image, only one
 * flight can be visible at a time.
 */
#include "game/vault/VaultUI.h"

#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/vault/VaultSceneManager.h"

void VaultUI::Startfly(EnFlyType flyType, eng::Vector3 start) {
  eng::Image* image = Img_fly.get();
  if (image == nullptr) return;
  eng::Vector3 target{};
  // A counter that is not set gives the origin as target, so the flight still runs and ends.
  auto targetOf = [](const eng::Handle<eng::GameObject>& object) {
    return object ? object->transform().position() : eng::Vector3{};
  };
  switch (flyType) {
    case EnFlyType::power:
      image->SetSpritePath("Img/Room/img_power");
      target = targetOf(Obj_power);
      break;
    case EnFlyType::heart:
      image->SetSpritePath("Img/Room/img_heart");
      target = targetOf(Obj_heart);
      break;
    case EnFlyType::coin:
      image->SetSpritePath("Img/Room/img_coin");
      target = targetOf(Obj_coin);
      break;
  }
  // A second fly takes the image over from its new start.
  eng::Tweens::Kill(eng::Handle<eng::Object>(&image->gameObject().transform()));
  eng::Transform& flying = image->gameObject().transform();
  image->gameObject().SetActive(true);
  flying.SetPosition(start);
  flying.SetLocalScale({1.0f, 1.0f, 1.0f});
  eng::Tweens::Scale(flying, eng::Vector3{0.5f, 0.5f, 1.0f}, 1.0f);
  // The callback holds a handle, not the raw pointer, because the image may be destroyed during
  // the one-second flight.
  eng::Handle<eng::Image> handle(image);
  _tweener = eng::Tweens::Move(flying, target, 1.0f)->SetEase(eng::Ease::OutCirc)->OnComplete([handle] {
    if (eng::Image* done = handle.get()) {
      done->gameObject().transform().SetLocalScale({1.0f, 1.0f, 1.0f});
      done->gameObject().SetActive(false);
    }
  });
}

// A field absent from the prefab data keeps the value it already has.
void VaultUI::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("Img_fly")) Img_fly = fields.FindComponent<eng::Image>("Img_fly", "Image");
  if (fields.Has("Obj_power")) Obj_power = fields.FindObject("Obj_power");
  if (fields.Has("Obj_heart")) Obj_heart = fields.FindObject("Obj_heart");
  if (fields.Has("Obj_coin")) Obj_coin = fields.FindObject("Obj_coin");
}
