#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <memory>

namespace eng {
class GameObject;
class Image;
class Tween;
}  // namespace eng
enum class EnFlyType : int32_t;

// The vault overlay: flies a power, heart or coin icon to its counter.
class VaultUI : public eng::Component {
 public:
  eng::Handle<eng::Image> Img_fly;
  eng::Handle<eng::GameObject> Obj_power;
  eng::Handle<eng::GameObject> Obj_heart;
  eng::Handle<eng::GameObject> Obj_coin;

  // start: a screen point.
  void Startfly(EnFlyType flyType, eng::Vector3 start);

  void ReadFields(const eng::PrefabFields& fields) override;

 private:
  std::shared_ptr<eng::Tween> _tweener;
};
