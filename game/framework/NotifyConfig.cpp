/*
 * Pairs each event name with the handler type for its argument list, so a signature can be looked
 * up from the name alone. The pairs live in one table built on first use and not changed
 * afterwards. GetHandlerType searches that table and GetAllNames copies its names, so the two
 * cannot disagree. Row order matters, because it becomes the order of the names returned.
 */
#include "game/framework/NotifyConfig.h"

#include <algorithm>
#include <utility>

namespace {

using Type = QFNotification::HandlerType;

// Owns neither member: name views a string constant of NotifyConfig and type points at a shared
// type object. Both must last as long as the static table.
struct Row {
  std::string_view name;
  const Type* type;
};

// Gives the address of the type object for an argument list: Args<std::string, float>() for two
// arguments, Args<>() for none. Rows keep this pointer, so Of must return a reference to an object
// that persists.
template <class... A>
const Type* Args() {
  return &Type::Of<A...>();
}

// A new event needs a row here as well as its constant. Without one, GetHandlerType gives null for
// it and GetAllNames leaves it out.
const std::vector<Row>& Table() {
  using N = NotifyConfig;
  // Being a function-local static, the table is built during the first call, so it does not depend
  // on the initialisation order of other source files.
  static const std::vector<Row> rows = {
      {N::SHOW_NETWORK_LOADING, Args<>()},
      {N::HIDE_NETWORK_LOADING, Args<>()},
      {N::BIG_MAP_FOG_VO_CHANGE, Args<>()},
      {N::UICOMMON_SHOW_ERROR_MSG, Args<std::string>()},
      {N::UICOMMON_SHOW_FLY_MSG, Args<std::string>()},
      {N::UICOMMON_SHOW_FLY_MSG_WITH_DELAY, Args<std::string, float>()},
      {N::GUI_DISABLE_TOUCH, Args<>()},
      {N::GUI_ENABLE_TOUCH, Args<>()},
      {N::GUI_MOVIE_COVER_SHOW, Args<>()},
      {N::GUI_MOVIE_COVER_HIDE, Args<>()},
      {N::GUI_SHOW_SLEEP_EFFECT, Args<>()},
      {N::DURING_LOGIN_FINISH, Args<>()},
      {N::FINAL_FIGHT_START, Args<>()},
      {N::FINAL_FIGHT_END, Args<>()},
      {N::USE_ITEM_IN_GAME_UI, Args<std::string>()},
      {N::PLAYER_ENTER_SEARCH_COMMAND, Args<N::SceneObjectArg>()},
      {N::PLAYER_QUIT_SEARCH_COMMAND, Args<>()},
      {N::PLAYER_ENTER_ATTACK_COMMAND, Args<N::SceneObjectArg>()},
      {N::PLAYER_QUIT_ATTACK_COMMAND, Args<>()},
      {N::GAME_TAP_ON_ENEMEY, Args<N::SceneObjectArg>()},
      {N::GAME_TAP_ON_EXPLORE_ITEM, Args<N::SceneObjectArg>()},
      {N::GAME_TAP_ON_FLOOR, Args<eng::Vector2>()},
      {N::GAME_TAP_UI_WEAPON_ICON, Args<int>()},
      {N::GAME_TAP_UI_ITEM_ICON, Args<int>()},
      {N::GAME_SCENE_QUIT, Args<>()},
      {N::OPEN_ROOM_DOOR, Args<eng::Vector3>()},
      {N::CALL_TO_MOVE_SAFE_HOUSE, Args<>()},
      {N::CALL_TO_HANDLE_PLAYER_DIED, Args<>()},
      {N::IN_GAME_NOTIFY_PLAYER_DIED, Args<>()},
      {N::CALL_TO_HANDLE_REBORN_IN_SAFE_HOUSE, Args<>()},
      {N::CALL_TO_HANDLE_GAME_OVER, Args<>()},
      {N::CALL_TO_HANDLE_SHARD_SUCCEED, Args<>()},
      {N::BOSS_MOVE_DURING_PLAYER_IN_SCENE, Args<int>()},
      {N::BOSS_ARRIVED_AT_PLAYER_SCENE, Args<>()},
      {N::SHOW_INTERPHONE_TIPS, Args<std::string>()},
      {N::BOX_SEARCH_PROPERTY_CHANGE, Args<>()},
      {N::MISSION_HISTORY_VO_CHANGE, Args<>()},
      {N::PLAYER_VO_PROPERTY_CHANGE, Args<>()},
      {N::PLAYER_VO_PROPERTY_VALUE_ADD, Args<>()},
      {N::PLAYER_VO_BAG_LIST_CHANGE, Args<>()},
      {N::PLAYER_VO_USE_WEAPON_CHANGE, Args<>()},
      {N::PLAYER_VO_WEAR_ITEM_LIST_CHANGE, Args<>()},
      {N::GAME_VO_WORKSHOP_LEVEL_CHANGE, Args<>()},
      {N::GAME_VO_GARDEN_VO_CHANGE, Args<>()},
      {N::CHEST_VO_CHANGE, Args<>()},
      {N::BUILDING_VO_SAFE_HOUSE_CHANGE, Args<>()},
      {N::OUT_GAME_TREASURE_BOX_VO_CHANGE, Args<>()},
      {N::OUT_GAME_VO_CHANGE, Args<>()},
      {N::BUFF_VO_NUM_CHANGE, Args<>()},
      {N::SHOP_DIALOG_BUY_BUJI, Args<std::string>()},
      {N::SHOP_DIALOG_BUY_TUZHI, Args<std::string>()},
      {N::SHOP_DIALOG_REFRESH_UI, Args<>()},
      {N::CHOICE_HERO_UNLOCK_HERO, Args<std::string>()},
      {N::OPEN_DIALOG_ELEVATOR_CHOICE_FLOOR, Args<>()},
      {N::ELEVATOR_CHOICE_FLOOR_CLICK_OKBTN, Args<>()},
      {N::BAG_DIALOG_CLICK_CHANGE_WEAR_ITEM, Args<N::PlayerWearItemArg, N::ItemVoArg>()},
      {N::BAG_DIALOG_CLICK_ITEM_CELLRENDER_CHANNGE_WEAR, Args<N::ItemVoArg>()},
      {N::WORKSHOP_DIALOG_CLICK_LEVEL_UP_BTN, Args<std::string>()},
      {N::WORKSHOP_DIALOG_CLICK_COMBINE_BTN, Args<std::string>()},
      {N::WORKSHOP_DIALOG_CLICK_SLEEP_BTN, Args<int>()},
      {N::GARDEN_DIALOG_CLICK_FIX_BTN, Args<int>()},
      {N::GARDEN_DIALOG_CLICK_PLANT_BTN, Args<int, N::MetaItemArg>()},
      {N::GARDEN_DIALOG_CLICK_SPEED_UP_BTN, Args<int>()},
      {N::GARDEN_DIALOG_CLICK_HARVEST_BTN, Args<int>()},
      {N::SWITCH_ITEM_DIALOG_CLICK_BAG_ITEM, Args<N::ItemVoArg, N::ChestVoArg>()},
      {N::CHEST_DIALOG_CLOSE, Args<>()},
      {N::SWITCH_ITEM_DIALOG_CLICK_SEARCH_CHEST_ITEM, Args<N::ItemVoArg, N::ChestVoArg>()},
      {N::SWITCH_ITEM_DIALOG_CLICK_PICKUP_ALL_BTN, Args<N::ChestVoArg>()},
      {N::SWITCH_ITEM_DIALOG_CLICK_SAVE_ALL_BTN, Args<N::ChestVoArg>()},
      {N::CLICK_TO_OPEN_TREASURE_BOX, Args<>()},
      {N::CHOICE_TOOLS_DIALOG_CLICK_LEFT_ICON, Args<int>()},
      {N::CHOICE_TOOLS_DIALOG_CLICK_EQUIP_BTN, Args<std::string>()},
      {N::CHOICE_TOOLS_DIALOG_CLICK_DEMOUNT_BTN, Args<std::string>()},
      {N::CHOICE_TOOLS_DIALOG_CLICK_BUY_BTN, Args<std::string>()},
      {N::ON_NPC_DEAD, Args<>()},
      {N::CONFIRM_TO_ATTACK_NPC, Args<N::NPCActorVoArg>()},
      {N::ON_NPC_ACTOR_VO_CHANGE, Args<>()},
      {N::CONFIRM_TRADE_WITH_NPC, Args<N::NPCActorVoArg, N::TradeItemDataListArg, N::TradeItemDataListArg>()},
      {N::CHOICE_SKILL_DIALOG_CHOICE_ONE_SKILL, Args<std::string>()},
      {N::CHOICE_SKILL_DIALOG_UPDATE_ONE_SKILL, Args<std::string>()},
      {N::CHOICE_SKILL_DIALOG_ON_CHANGE, Args<>()},
      {N::GAIN_TREASURE_BOX_TURN_CHIP_REWARD, Args<N::ItemVoListArg>()},
  };
  return rows;
}

}  // namespace

// Compares text, not pointers, so an equal string from any source matches. "m28" finds the
// CALL_TO_HANDLE_PLAYER_DIED row and gives the no-argument type; "m52" reaches the end and gives
// null. The search is linear and the first match wins, so a repeated name would hide the later
// row.
const QFNotification::HandlerType* NotifyConfig::GetHandlerType(std::string_view name) {
  const auto& rows = Table();
  auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.name == name; });
  return it == rows.end() ? nullptr : it->type;
}

const std::vector<std::string_view>& NotifyConfig::GetAllNames() {
  // The lambda runs on the first call only; later calls return the same vector. Its views point at
  // string literals, so they stay valid for the whole run.
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const Row& row : Table()) out.push_back(row.name);
    return out;
  }();
  return names;
}
