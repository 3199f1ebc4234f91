/*
 * Lists by hand the ids, drop keys, language keys and format argument counts that the game's code
 * uses by name. Game() starts from an empty object, lets AddRows fill the table rows and
 * AddLanguageKeys the texts, and returns the result by value. The two helpers write to different
 * members, so their order does not matter. Nothing here looks at the loaded tables; the lists must
 * be kept in step with the game code by hand, and each reason given is meant to be shown in a
 * finding.
 */
#include "tools/config-check/ConfigCodeNeeds.h"

#include <string_view>

#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaSceneGenerateBuildingInfo.h"
#include "game/data/config/MetaWorkshopConfig.h"

namespace {

using Named = ConfigCodeNeeds::Named;
using KeyGroup = ConfigCodeNeeds::KeyGroup;

// Appends to the list, so several calls can add to the same table with a different reason each.
// Each id gets its own copy of the text.
void AddAll(std::vector<Named>& out, std::initializer_list<std::string_view> ids, const std::string& why) {
  for (std::string_view id : ids) out.push_back({std::string(id), why});
}

// "<prefix>01" .. "<prefix><last>" with two digits.
std::vector<std::string> Numbered(const std::string& prefix, int first, int last, int digits) {
  std::vector<std::string> keys;
  for (int i = first; i <= last; ++i) {
    const std::string number = std::to_string(i);
    std::string key = prefix;
    // Pads with zeros up to the requested width: with digits 2, 1 becomes "01" and 15 stays "15";
    // with digits 1 nothing is padded. The size test also keeps the unsigned subtraction from
    // wrapping when a number is longer than the width, and such a number is written in full.
    if (static_cast<int>(number.size()) < digits) key.append(static_cast<size_t>(digits) - number.size(), '0');
    keys.push_back(key.append(number));
  }
  return keys;
}

// Keys are grouped by the place that shows them, because a group carries a single reason for all
// its keys. A key that the game builds from a stem and a suffix is spelled out here in full.
void AddLanguageKeys(ConfigCodeNeeds& needs) {
  auto& groups = needs.languageKeys;
  groups.push_back({"button captions",
                    {"Button_AlreadyChoice", "Button_Choice", "Button_Fix", "Button_Go", "Button_Levelup",
                     "Button_Make", "Button_Making", "Button_NotGain", "Button_OK", "Button_Retry", "Button_Use"}});
  groups.push_back({"shared words of labels",
                    {"Common_Blood", "Common_Diamond", "Common_Energy", "Common_Hour", "Common_Hungry", "Common_Miss",
                     "Common_grade", "Common_minute", "Common_power"}});
  groups.push_back({"the version label of the title screen", {"Config_Version"}});
  // Both ends are included, so this gives the 15 keys "CGTalk_Msg01" to "CGTalk_Msg15".
  groups.push_back({"the opening film's subtitles", Numbered("CGTalk_Msg", 1, 15, 2)});
  groups.push_back({"the daily reward dialog", Numbered("DailyReward_", 1, 8, 2)});
  groups.push_back(
      {"dialog texts",
       {"Dialog_BuildingInfo_02", "Dialog_BuildingInfo_04",   "Dialog_BuildingInfo_05", "Dialog_ChestList_01",
        "Dialog_ChoiceFloor_02",  "Dialog_ChoiceSkill_01",    "Dialog_DuringLogin_01",  "Dialog_DuringLogin_02",
        "Dialog_FixWorkshop_01",  "Dialog_Lose_07",           "Dialog_Lose_12",         "Dialog_Lose_13",
        "Dialog_Lose_14",         "Dialog_MissionHistory_02", "Dialog_OpenChest_02",    "Dialog_Shop_03",
        "Dialog_TradeNPC_01",     "Dialog_TradeNPC_04",       "Dialog_TradeNPC_05",     "Dialog_TradeNPC_06",
        "Dialog_TradeNPC_08",     "Dialog_TradeNPC_09",       "Dialog_TradeNPC_10",     "Dialog_WorkShop_02",
        "Dialog_WorkShop_03",     "Dialog_WorkShop_04",       "Dialog_WorkShop_06",     "Dialog_WorkShop_07",
        "Dialog_WorkShop_08",     "GardenHarvestDialog_01"}});
  // "Error_07" is also the network failure text of the start-up, shown
  // before the bundle arrives (the start-up keeps its own copy).
  groups.push_back({"error messages",
                    {"Error_01", "Error_02", "Error_04", "Error_05", "Error_07", "Error_08", "Error_09", "Error_10",
                     "Error_11", "Error_12", "Error_13", "Error_14", "Error_15"}});
  // "FlyMsg_15" is the extra-gain message ("FlyMsg_" + "15").
  groups.push_back({"floating messages",
                    {"FlyMsg_01", "FlyMsg_02", "FlyMsg_03", "FlyMsg_06", "FlyMsg_07", "FlyMsg_08", "FlyMsg_09",
                     "FlyMsg_10", "FlyMsg_11", "FlyMsg_12", "FlyMsg_14", "FlyMsg_15"}});
  // These numbers have no leading zero: "GameFinishTalk_1" to "GameFinishTalk_5".
  groups.push_back({"the end story", Numbered("GameFinishTalk_", 1, 5, 1)});
  groups.push_back({"the leaderboard", {"Leaderboard_03", "Leaderboard_DefaultName"}});
  // One tip per loading picture, "LoadingTips_" + picture index; the number
  // of pictures is set on the loading scene, so only the first is certain.
  groups.push_back({"the loading scene's tip", {"LoadingTips_0"}});
  groups.push_back(
      {"message boxes",
       {"Msg_AttackNPC", "Msg_ConfirmBuy_Actor", "Msg_ConfirmBuy_BuJi", "Msg_ConfirmBuy_Reborn", "Msg_ConfirmBuy_TuZhi",
        "Msg_Confrim_FinalFight", "Msg_Confrim_GoWelcome", "Msg_Exit", "Msg_MoveSafeHouse", "Msg_ShowAD"}});
  groups.push_back({"the player status tip", Numbered("PlayerStatus_", 1, 8, 1)});
  // Each tip rule draws one of three lines: stem + "_0" .. "_2".
  KeyGroup tips{"the player's tips bubble", {}};
  for (const char* stem : {"ActorTips_Blood", "ActorTips_Hungry", "ActorTips_Energy", "ActorTips_Weight",
                           "ActorTips_BossNear", "ActorTips_BossArrived"}) {
    // Six stems with three lines each give 18 keys, from "ActorTips_Blood_0" to
    // "ActorTips_BossArrived_2". A rule that draws from more lines needs a higher bound here.
    for (int n = 0; n < 3; ++n) tips.keys.push_back(std::string(stem) + "_" + std::to_string(n));
  }
  groups.push_back(std::move(tips));
  // The offer of game days 2 and 3: "PromoteShopDialog_Title_" / "_Desc_" + day.
  groups.push_back({"the supply offer dialog",
                    {"PromoteShopDialog_Title_2", "PromoteShopDialog_Title_3", "PromoteShopDialog_Desc_2",
                     "PromoteShopDialog_Desc_3"}});
  groups.push_back({"the shared picture's text", {"ShareMsg_02"}});
  groups.push_back({"the vault's dialogs", {"Tip_02", "Tip_04", "Tip_14"}});
  // Built from the id constant that AddRows also lists as an item, so a changed id moves the row
  // and its language key together.
  groups.push_back({"the coins line of gift rewards", {std::string(GlobalConfig::COINS_META_ID) + "_Name"}});
  KeyGroup buffs{"the buff info dialog (id + \"_Name\", \"_Desc\")", {}};
  for (const char* buff : {GlobalConfig::BUFF_ID_NO_SLEEP, GlobalConfig::BUFF_ID_IN_NIGHT,
                           GlobalConfig::BUFF_ID_NO_ENERGY, GlobalConfig::BUFF_NPC_KILLER}) {
    // Each buff needs both texts, so the four ids give eight keys.
    buffs.keys.push_back(std::string(buff) + "_Name");
    buffs.keys.push_back(std::string(buff) + "_Desc");
  }
  groups.push_back(std::move(buffs));
  KeyGroup workshops{"the workshop dialogs (type + \"_Name\", \"_Desc\", \"_FixDesc\")", {}};
  for (const char* type : {MetaWorkshopConfig::WORKSHOP_TYPE_TOOL, MetaWorkshopConfig::WORKSHOP_TYPE_BED,
                           MetaWorkshopConfig::WORKSHOP_TYPE_FOOD, MetaWorkshopConfig::WORKSHOP_TYPE_GARDEN}) {
    // Four workshop types with three suffixes give 12 keys; a new type has to be added to the
    // outer list to have its texts included.
    for (const char* suffix : {"_Name", "_Desc", "_FixDesc"}) workshops.keys.push_back(std::string(type) + suffix);
  }
  groups.push_back(std::move(workshops));

  // Each key here also stands in one of the groups above, which asks for its presence; this list
  // adds how many arguments the text receives. A count of 3 allows {0}, {1} and {2}. When a call
  // in the game passes more or fewer arguments, its count has to change too. The assignment
  // replaces the list rather than adding to it.
  needs.formatKeys = {
      {"Error_07", 1},
      {"FlyMsg_02", 2},
      {"FlyMsg_15", 2},
      {"Msg_ConfirmBuy_Reborn", 1},
      {"Dialog_BuildingInfo_02", 1},
      {"Dialog_ChoiceFloor_02", 1},
      {"Dialog_FixWorkshop_01", 1},
      {"Dialog_MissionHistory_02", 3},
      {"Dialog_OpenChest_02", 1},
      {"Dialog_TradeNPC_01", 1},
      {"Dialog_WorkShop_02", 2},
      {"Dialog_WorkShop_03", 2},
      {"Dialog_WorkShop_06", 1},
      {"Dialog_WorkShop_07", 2},
      {"Dialog_WorkShop_08", 1},
      {"GardenHarvestDialog_01", 3},
      {"Leaderboard_03", 3},
      {"Tip_02", 1},
      {"Tip_04", 1},
      {"Common_grade", 1},
  };
}

// Fills the lists of table rows. One id can go into several lists when the game uses it in several
// roles, and each list then gets its own entry with the reason.
void AddRows(ConfigCodeNeeds& needs) {
  AddAll(needs.items, {GlobalConfig::COINS_META_ID, GlobalConfig::DIAMOND_META_ID}, "rewards standing for currencies");
  AddAll(needs.items, {GlobalConfig::FERTILIZER_META_ID}, "the garden's fertiliser");
  AddAll(needs.items, {"Item4011", "Item1013"}, "the starting bag of hero 1");
  AddAll(needs.items, {"Item4015"}, "the daily reward's blueprint");

  AddAll(needs.shopRows, {GlobalConfig::CHARACTER_REDGIRL_SHOP_META_ID, GlobalConfig::CHARACTER_COACH_SHOP_META_ID},
         "the hero unlocks");
  AddAll(needs.shopRows, {"ShopItem002", "ShopItem003"}, "the supply offer of days 2 and 3");

  AddAll(needs.skills, {GlobalConfig::DEFAULT_SKILL_META_ID}, "the default skill");

  AddAll(needs.dialogues,
         {GlobalConfig::BIG_MAP_DIALOGUE_ID_01, GlobalConfig::BIG_MAP_DIALOGUE_ID_02,
          GlobalConfig::BIG_MAP_DIALOGUE_ID_03, GlobalConfig::BIG_MAP_DIALOGUE_ID_04,
          GlobalConfig::BIG_MAP_DIALOGUE_ID_05, GlobalConfig::BIG_MAP_DIALOGUE_ID_06},
         "the world map's day talks");
  AddAll(needs.dialogues, {"Dialogue004"}, "the tutorial talk");
  AddAll(needs.dialogues, {"Dialogue010"}, "the talk before the final fight");

  // Taken straight from the game's constant, so a mission added there is included without a change
  // here.
  for (const char* id : GlobalConfig::FINAL_MISSION_IDS) needs.missionItems.push_back({id, "the final fight's entry"});

  // Random NPC spots take these ids and fall back to "NPC01"; the id is also
  // the NPC's object template name.
  std::vector<std::string> npcs = {"NPC01"};
  for (const char* id : {"NPC02", "NPC03", "NPC04", "NPC05", "NPC06", "NPC07", "NPC08", "NPC12", "NPC14", "NPC18"}) {
    npcs.push_back(id);
  }
  // The 11 ids go into three lists each, because a spot needs the NPC row, the actor row and the
  // object template under the same id.
  for (const std::string& id : npcs) {
    needs.npcs.push_back({id, "random NPC spots"});
    needs.actors.push_back({id, "random NPC spots"});
    needs.prefabNames.push_back({id, "random NPC spots"});
  }
  // Map bosses, by the day they wake; each is an actor, its own object
  // template and the key of its chest's drop table.
  for (const char* id :
       {"B005", "B003", "B006", "B002", "B007", "B001", "B004", "B001a", "B005a", "B003a", "B002a", "B004a"}) {
    // Here the drop key is the bare boss id, such as "B005", with no building type in front.
    needs.actors.push_back({id, "the world map's bosses"});
    needs.prefabNames.push_back({id, "the world map's bosses"});
    needs.dropKeys.push_back({id, "the chest of a dead boss"});
  }
  for (const char* id : {"Z022", "Z007", "Z008", "Z009", "Z015", "Z016", "Z017"}) {
    needs.actors.push_back({id, "the bosses' zombie waves"});
    needs.prefabNames.push_back({id, "the bosses' zombie waves"});
  }
  // Only the object templates are listed for these ids; no actor row is asked for.
  for (const char* id :
       {"FZ001", "FZ002", "FZ003", "FZ004", "FZ005", "FZ006", "FZ010", "FZ011", "FZ012", "FZ013", "FZ014"}) {
    needs.prefabNames.push_back({id, "the final fight's timetable"});
  }
  AddAll(needs.prefabNames, {"DoorLeft", "RoomBlock", "ActiveMissionItem"}, "the building generator");

  // ConfigCodeNeeds::streetBuildingID holds the same id as its default. The two are separate
  // values, so renaming the row means changing both.
  AddAll(needs.buildings, {"Street"}, "street encounters");
  AddAll(needs.buildings, {"Tutorial"}, "the tutorial building");
  using TYPE = MetaSceneGenerateBuildingInfo::BUILDING_TYPE;
  // These two go into typedBuildings instead of buildings because the kind of the row matters as
  // well as its id. The cast is needed since the field holds a plain int32_t.
  needs.typedBuildings.push_back({"SafeHouse", static_cast<int32_t>(TYPE::SAFE_HOUSE), "the map's safe houses"});
  needs.typedBuildings.push_back({"NPC", static_cast<int32_t>(TYPE::NPC_BUILDING), "the map's NPC buildings"});

  // ConfigCheckContext::Room finds this pair under "Lift_1".
  needs.roomPieces.push_back({"Lift", 1, "the lift column of random buildings"});

  // These are complete keys, used as they stand, unlike the kinds below.
  AddAll(needs.dropKeys, {"SkillExtraGain"}, "the chest skill's extra gain");
  AddAll(needs.dropKeys, {"IADGameReward"}, "the safe house television's reward");
  AddAll(needs.dropKeys, {"NewOutChestDrop"}, "treasure boxes opened between runs");

  // SceneChestBox.CHEST_TYPE and SceneZombieDiedChest.ZombieDropKey member names.
  needs.chestKinds = {"Box1",        "Box2",        "Box3",       "FoodBox1",   "FoodBox2",
                      "FoodBox3",    "WeaponBox1",  "WeaponBox2", "WeaponBox3", "MedicalBox1",
                      "MedicalBox2", "MedicalBox3", "TrashCan",   "Closestool", "NewGuid"};
  // These are suffixes too: ConfigDropKeyCheck puts each building id and an underscore in front,
  // so "B001" here asks for keys like "Street_B001", not for the boss key "B001" above. With the
  // 15 chest kinds, each building row needs 18 drop tables, so one more kind here asks for one
  // more table per building.
  needs.zombieDropKinds = {"ZombieDrop1", "B001", "B002"};
}

}  // namespace

ConfigCodeNeeds ConfigCodeNeeds::Game() {
  ConfigCodeNeeds needs;
  AddRows(needs);
  AddLanguageKeys(needs);
  return needs;
}
