/*
 * Fills the component registry with the weapon classes, one call per class, each under a string
 * equal to its class name.
 */
#include "game/actors/weapon/WeaponTypes.h"

#include "engine/res/ComponentRegistry.h"
#include "game/actors/weapon/Grenade.h"
#include "game/actors/weapon/GunBullet.h"
#include "game/actors/weapon/MolotovBullet.h"
#include "game/actors/weapon/MolotovBulletGroup.h"
#include "game/actors/weapon/MolotovFire.h"
#include "game/actors/weapon/RGPGunBullet.h"
#include "game/actors/weapon/RoadBlock.h"
#include "game/actors/weapon/ShotGunBullet.h"
#include "game/actors/weapon/ThrowableItemGlowStick.h"
#include "game/actors/weapon/ThrowableItemMolotov.h"
#include "game/actors/weapon/ThrowableItemStab.h"

// Has to run before a template that uses one of these names is built, since the registry knows a
// name only once it is registered.
void RegisterWeaponTypes() {
  using eng::ComponentRegistry;
  // Templates refer to the string and not to the class, so renaming a class must leave its string
  // alone unless the templates change too. A new component needs its own call here.
  ComponentRegistry::Register<GunBullet>("GunBullet");
  ComponentRegistry::Register<ShotGunBullet>("ShotGunBullet");
  ComponentRegistry::Register<RGPGunBullet>("RGPGunBullet");
  ComponentRegistry::Register<Grenade>("Grenade");
  ComponentRegistry::Register<ThrowableItemGlowStick>("ThrowableItemGlowStick");
  ComponentRegistry::Register<ThrowableItemMolotov>("ThrowableItemMolotov");
  ComponentRegistry::Register<MolotovBulletGroup>("MolotovBulletGroup");
  ComponentRegistry::Register<MolotovBullet>("MolotovBullet");
  ComponentRegistry::Register<MolotovFire>("MolotovFire");
  ComponentRegistry::Register<ThrowableItemStab>("ThrowableItemStab");
  ComponentRegistry::Register<RoadBlock>("RoadBlock");
}
