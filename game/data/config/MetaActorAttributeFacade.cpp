/*
 * Holds the table of movement and perception values for heroes, NPCs, zombies and bosses, and
 * finds a row by id. The first instance() call builds the facade, whose constructor fills the list
 * through Add; GetMetaByID then scans that list. A process reset destroys the facade, and the next
 * instance() call builds a new one, so row pointers must not be kept across a reset.
 */
#include "game/data/config/MetaActorAttributeFacade.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

#include <algorithm>
#include <initializer_list>
#include <string>

std::unique_ptr<MetaActorAttributeFacade> MetaActorAttributeFacade::mInstance;

namespace {

// Rows are filled by position, so the member order here is the column order of the table below.
// All five are floats, so swapped numbers would still compile. Z005, for example, has speed 2.8,
// test range 0.29, unlimited chase, view 2 and attack range 1.5.
struct Values {
  float moveSpeed;
  float hitPhysicTestRange;
  float chaseRange;
  float viewRange;
  float attackRange;
};

void Add(std::vector<MetaActorAttributeData>& list, std::initializer_list<const char*> ids, Values v) {
  for (const char* id : ids) {
    MetaActorAttributeData row;
    row.metaID = id;
    row.originalFaceTo = MetaActorAttributeData::RIGHT;
    row.moveSpeed = v.moveSpeed;
    row.hitPhysicTestRange = v.hitPhysicTestRange;
    row.chaseRange = v.chaseRange;
    row.viewRange = v.viewRange;
    row.attackRange = v.attackRange;
    list.push_back(std::move(row));
  }
}

}  // namespace

MetaActorAttributeFacade& MetaActorAttributeFacade::instance() {
  if (!mInstance) {
    mInstance.reset(new MetaActorAttributeFacade());
    static eng::ProcessResetHook processReset([] { mInstance.reset(); });
    // Armed once for each facade built, since the reset leaves mInstance null and the next call
    // enters this block again.
    processReset.Arm();
  }
  return *mInstance;
}

MetaActorAttributeFacade::MetaActorAttributeFacade() {
  auto& l = mAllMetaList;
  // Matches the rows below: 3 heroes, 18 NPCs, 22 zombies, 14 final-fight zombies and 12 bosses.
  // The number only saves reallocations; a further row would still be stored.
  l.reserve(69);
  // Heroes.
  Add(l, {"Coach", "David"}, {2.5f, 0.45f, 0, 0, 0});
  Add(l, {"RedGril"}, {3, 0.45f, 0, 0, 0});
  // NPCs.
  Add(l, {"NPC01"}, {2.4f, 0.45f, 10, 5, 4});
  Add(l, {"NPC02", "NPC03", "NPC04", "NPC05", "NPC06", "NPC07"}, {2.4f, 0.45f, 10, 5, 1});
  Add(l, {"NPC08", "NPC09"}, {2.4f, 0.45f, 10, 5, 4});
  Add(l, {"NPC10", "NPC11", "NPC12", "NPC13", "NPC14"}, {2.4f, 0.45f, 10, 5, 1});
  Add(l, {"NPC15"}, {2.4f, 0.45f, 7, 5, 8});
  Add(l, {"NPC16", "NPC17", "NPC18"}, {2.4f, 0.45f, 10, 5, 1});
  // Zombies.
  Add(l, {"Z001"}, {1.5f, 0.45f, 10, 5, 1.5f});
  Add(l, {"Z002"}, {1.5f, 0.45f, 20, 5, 1.5f});
  Add(l, {"Z003"}, {1, 0.45f, 20, 5, 1.5f});
  Add(l, {"Z004"}, {0.5f, 0.45f, 20, 5, 1.5f});
  Add(l, {"Z005"}, {2.8f, 0.29f, -1, 2, 1.5f});
  Add(l, {"Z006"}, {3.2f, 0.45f, -1, 5, 1.5f});
  Add(l, {"Z007"}, {3, 0.45f, -1, 5, 1.5f});
  Add(l, {"Z008"}, {2, 0.45f, -1, 5, 1.5f});
  Add(l, {"Z009"}, {3.5f, 0.45f, -1, 5, 1.5f});
  Add(l, {"Z010"}, {1.7f, 0.45f, -1, 5, 1.5f});
  Add(l, {"Z011"}, {1.1f, 0.45f, 10, 10, 8});
  Add(l, {"Z012"}, {3, 0.45f, 20, 4, 1.5f});
  Add(l, {"Z013"}, {1, 0.45f, 20, 5, 1.5f});
  Add(l, {"Z014"}, {3, 0.45f, 20, 5, 1.5f});
  Add(l, {"Z015", "Z016", "Z017"}, {2.8f, 0.29f, -1, 2, 1.5f});
  Add(l, {"Z018"}, {1.8f, 0.45f, 15, 7, 5});
  Add(l, {"Z019", "Z020", "Z021"}, {1.2f, 0.45f, 10, 5, 1.6f});
  Add(l, {"Z022"}, {3.2f, 0.45f, -1, 5, 1.5f});
  // Final-fight zombies.
  Add(l, {"FZ001", "FZ002"}, {1.5f, 0.45f, -1, 20, 1.5f});
  // FZ001 to FZ014 repeat the speed, test range and attack range of the Z row with the same
  // number; chase is unlimited and view is 20 throughout.
  Add(l, {"FZ003"}, {1, 0.45f, -1, 20, 1.5f});
  Add(l, {"FZ004"}, {0.5f, 0.45f, -1, 20, 1.5f});
  Add(l, {"FZ005"}, {2.8f, 0.29f, -1, 20, 1.5f});
  Add(l, {"FZ006"}, {3.2f, 0.45f, -1, 20, 1.5f});
  Add(l, {"FZ007"}, {3, 0.45f, -1, 20, 1.5f});
  Add(l, {"FZ008"}, {2, 0.45f, -1, 20, 1.5f});
  Add(l, {"FZ009"}, {3.5f, 0.45f, -1, 20, 1.5f});
  Add(l, {"FZ010"}, {1.7f, 0.45f, -1, 20, 1.5f});
  Add(l, {"FZ011"}, {1.1f, 0.45f, -1, 20, 8});
  Add(l, {"FZ012"}, {3, 0.45f, -1, 20, 1.5f});
  Add(l, {"FZ013"}, {1, 0.45f, -1, 20, 1.5f});
  Add(l, {"FZ014"}, {3, 0.45f, -1, 20, 1.5f});
  // Bosses.
  Add(l, {"B001"}, {0.8f, 0.45f, -1, 20, 1.5f});
  Add(l, {"B002", "B003"}, {1.5f, 0.45f, -1, 20, 1.5f});
  Add(l, {"B004"}, {1.5f, 0.45f, -1, 20, 3});
  Add(l, {"B005", "B006"}, {1.5f, 0.45f, -1, 20, 1.5f});
  Add(l, {"B007"}, {1.9f, 0.45f, -1, 20, 1.8f});
  // The rows ending in "a" differ from their base boss only in speed, such as 0.8 to 0.9 for B001.
  Add(l, {"B001a"}, {0.9f, 0.45f, -1, 20, 1.5f});
  Add(l, {"B002a", "B003a"}, {1.7f, 0.45f, -1, 20, 1.5f});
  Add(l, {"B004a"}, {1.7f, 0.45f, -1, 20, 3});
  Add(l, {"B005a"}, {1.7f, 0.45f, -1, 20, 1.5f});
}

// The match is exact and case-sensitive. An unknown id logs an error and returns null, so callers
// must check the result.
const MetaActorAttributeData* MetaActorAttributeFacade::GetMetaByID(std::string_view id) const {
  auto it = std::find_if(mAllMetaList.begin(), mAllMetaList.end(),
                         [&](const MetaActorAttributeData& row) { return row.metaID == id; });
  if (it != mAllMetaList.end()) return &*it;
  eng::Log::Error("StfbOowPvguobNQb : " + std::string(id));
  return nullptr;
}
