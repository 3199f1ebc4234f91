#pragma once

#include "engine/core/Handle.h"
#include "game/scenes/fx/QFExplosion2DChild.h"

#include <memory>
#include <string>

namespace eng {
class Collision2D;
class GameObject;
class Prefab;
}  // namespace eng

// One fire fragment of a MolotovBulletGroup. It does not fade out at rest:
// the first time it touches a "Wall" it lights a fire patch there and reports
// to its group. One that touches no wall within TIME_OUT seconds of game time
// after its launch goes out and reports, so the group always returns to its
// pool.
//
// Template field: "FirePrefab" (template path of a fire patch with a MolotovFire).
class MolotovBullet : public QFExplosion2DChild {
 public:
  static constexpr float TIME_OUT = 4.0f;

  void ReadFields(const eng::PrefabFields& fields) override;
  void OnRestore() override;

  // Called by the group as it explodes.
  void Launch(eng::GameObject* by, const std::string& fireTag);

  std::shared_ptr<eng::Prefab> FirePrefab;
  eng::Handle<eng::GameObject> attacker;

 protected:
  void CheckExplodeFinish() override {}
  void OnCollisionEnter2D(const eng::Collision2D& collision) override;

 private:
  // Lights a fire (when asked), reports to the group and stops; once per use.
  void Finish(bool lightFire);

  std::string mFireTag;
};
