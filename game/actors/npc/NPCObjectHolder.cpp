/*
 * Sets up a human NPC on top of the zombie holder: weapon, record, friend-or-foe tag and button
 * bar. DoInitialize attaches the weapon first, then runs the zombie setup, and only a living actor
 * goes on to get its tag, bar and listener. After that, each ON_NPC_ACTOR_VO_CHANGE notice
 * recomputes the tag until DoOnDestroy removes the listener. NPCAttackProxy reads the weapon
 * record and the muzzle anchors from here.
 */
#include "game/actors/npc/NPCObjectHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/npc/INPCInteractiveBar.h"
#include "game/actors/zombie/ZombieSceneHooks.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaActorInfo.h"
#include "game/data/config/MetaWeaponInfo.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/NPCActorVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"

namespace {

// Searches depth first and does not test the root itself. A match nested under an earlier child
// wins over a direct child that comes later, so duplicate names depend on the order of children.
eng::Transform* FindDeep(const eng::Transform& root, std::string_view name) {
  for (eng::Transform* child : root.children()) {
    if (child->gameObject().name() == name) return child;
    if (eng::Transform* found = FindDeep(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

NPCObjectHolder::NPCObjectHolder() = default;
NPCObjectHolder::~NPCObjectHolder() = default;

void NPCObjectHolder::ReadFields(const eng::PrefabFields& fields) {
  ZombieObjectHolder::ReadFields(fields);
  isAlwaysGoodGuy = fields.GetBool("isAlwaysGoodGuy", isAlwaysGoodGuy);
  const std::string weapon = fields.GetString("weaponMeta");
  // An empty field leaves weaponMeta as it was, and DoInitialize removes an actor that ends up
  // without a weapon.
  if (!weapon.empty()) weaponMeta = QFResource::Current().GetRes<MetaWeaponInfo>(weapon);
}

void NPCObjectHolder::DoInitialize() {
  if (!weaponMeta || !weaponMeta->WeaponPrefab) {
    eng::Log::Error("NPC without its weapon, removed: " + gameObject().name());
    DestroyActor();
    return;
  }
  eng::Transform* anchor = FindDeep(transform(), WEAPON_ANCHOR);
  // Without a "weapon" node the weapon hangs on the actor's own transform, and the zeroed local
  // position below puts it exactly on its parent.
  eng::GameObject* weapon = eng::Instantiate(*weaponMeta->WeaponPrefab, anchor != nullptr ? anchor : &transform());
  if (weapon != nullptr) {
    weapon->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    weaponObject = weapon;
    // Only shooting weapons need these anchors. Any that is not found stays empty, and
    // NPCAttackProxy then uses the actor's position instead.
    if (weaponMeta->isShootBullet()) {
      bulletOutPH = FindDeep(weapon->transform(), "bulletOutPH");
      sparkPH = FindDeep(weapon->transform(), "sparkPH");
      shellPH = FindDeep(weapon->transform(), "shellPH");
    }
  }
  // Leaving here keeps mIsListeningNpc false, so DoOnDestroy will not remove a listener that was
  // never added.
  if (!InitializeZombie() || IsDead()) return;
  RefreshNPCInfluence();
  if (eng::GameObject* node = followNode.get()) {
    if (eng::Transform* barNode = node->transform().Find(INPCInteractiveBar::NODE_NAME)) {
      for (eng::Component* component : barNode->gameObject().GetComponents<eng::Component>()) {
        // INPCInteractiveBar is not a component type, so each component is tested by cast and the
        // first match is taken. The component is what gets stored, and interactiveBar() casts it
        // back when needed.
        if (auto* bar = dynamic_cast<INPCInteractiveBar*>(component)) {
          mInteractiveBar = component;
          bar->Initialize(std::dynamic_pointer_cast<NPCActorVo>(mVo));
          break;
        }
      }
    }
  }
  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::ON_NPC_ACTOR_VO_CHANGE, this,
                                         &NPCObjectHolder::RefreshNPCInfluence);
  mIsListeningNpc = true;
}

std::shared_ptr<ActorVo> NPCObjectHolder::CreateNewVo(const std::string& uid) {
  auto record = std::make_shared<NPCActorVo>();
  // Without a meta row the record keeps its own default blood.
  if (mMeta != nullptr) record->blood = mMeta->blood;
  record->UID = uid;
  record->posV3 = transform().position();
  record->localScaleV3 = {1.0f, 1.0f, 1.0f};
  record->prefabID = metaID;
  record->npcMetaID = metaID;
  record->InitNpcTradeList();
  // Registered last, once the record's fields are filled in.
  RegisterVo(record);
  return record;
}

void NPCObjectHolder::RefreshNPCInfluence() {
  const char* good = GlobalConfig::TagName(GlobalConfig::ALL_TAG::GoodGuy);
  const char* bad = GlobalConfig::TagName(GlobalConfig::ALL_TAG::BadGuy);
  if (isAlwaysGoodGuy) {
    gameObject().SetTag(good);
    return;
  }
  const auto& game = VoManger::instance().gameVo;
  const auto* npc = dynamic_cast<const NPCActorVo*>(mVo.get());
  // One NPC death is tolerated; from the second on, every NPC without isAlwaysGoodGuy turns bad.
  // An NPC whose record has isAttackPlayer set is bad regardless of the count, and a missing game
  // record counts as no deaths.
  const bool hostile = (game && game->npcDeadNum > 1) || (npc != nullptr && npc->isAttackPlayer);
  gameObject().SetTag(hostile ? bad : good);
}

void NPCObjectHolder::Interactive(eng::GameObject* user) {
  (void)user;
  const auto& board = VoManger::instance().blackBoard;
  // During the final fight a tap does nothing: neither the bar nor the scene hook is called.
  if (board && board->isDuringFinalFight) return;
  if (INPCInteractiveBar* bar = interactiveBar()) bar->Show();
  // Called even when the NPC has no bar of its own.
  ZombieSceneHooks::ShowNpcBar(gameObject());
}

INPCInteractiveBar* NPCObjectHolder::interactiveBar() const {
  return dynamic_cast<INPCInteractiveBar*>(mInteractiveBar.get());
}

void NPCObjectHolder::DoOnDestroy() {
  ZombieObjectHolder::DoOnDestroy();
  if (!mIsListeningNpc) return;
  mIsListeningNpc = false;
  // The listener was added with this pointer, so it has to go before the holder does, or a later
  // broadcast would call into a destroyed object.
  QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::ON_NPC_ACTOR_VO_CHANGE, this,
                                            &NPCObjectHolder::RefreshNPCInfluence);
}
