/*
 * Registers the NPC's holder, hit and attack components under fixed strings; renaming one here
 * breaks the templates that use it.
 */
#include "game/actors/npc/NpcTypes.h"

#include "engine/res/ComponentRegistry.h"
#include "game/actors/npc/NPCAttackProxy.h"
#include "game/actors/npc/NPCBeatenProxy.h"
#include "game/actors/npc/NPCObjectHolder.h"

void RegisterNpcTypes() {
  eng::ComponentRegistry::Register<NPCObjectHolder>("NPCObjectHolder");
  eng::ComponentRegistry::Register<NPCBeatenProxy>("NPCBeatenProxy");
  eng::ComponentRegistry::Register<NPCAttackProxy>("NPCAttackProxy");
}
