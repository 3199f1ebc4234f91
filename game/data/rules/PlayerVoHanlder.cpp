/*
 * Applies item gains, item use, coin gains and equipment bonuses to the records held by
 * VoManger::instance(). Both item gains run through GainItemWithMsg, which fills the bag and then
 * announces it; both ways of using an item run through UseItem, which takes the items first and
 * then hands each effect to ChangePlayerPropertyByEffect. The two Sub methods only remove items.
 * RecalcuatePlayerBasicProperty stands apart and rebuilds the stat maxima from the base values and
 * the equipment. Table values pass through WholeAmount before they reach a stat, and the sums made
 * here are held to the int range.
 */
#include "game/data/rules/PlayerVoHanlder.h"

#include "engine/core/Log.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaItem.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerProperty.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Ids for GetFlyMsgString, which makes the language keys "FlyMsg_02" and "FlyMsg_15" of them.
constexpr const char* FLY_MSG_GAIN = "02";
constexpr const char* FLY_MSG_EXTRA_GAIN = "15";

// Widened before the sign change, because the lowest int has no positive counterpart: -2147483648
// becomes 2147483648.
long long Magnitude(int n) { return n < 0 ? -static_cast<long long>(n) : n; }

int SaturatedInt(long long v) {
  return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A table value as a whole stat amount: truncated toward zero and held to the
// int range; nothing for NaN or an infinity, which no stat can take.
std::optional<int> WholeAmount(double value) {
  // An empty result lets callers tell an unusable value from a real 0. They log and skip it.
  if (!std::isfinite(value)) return std::nullopt;
  // 7.9 becomes 7 and -7.9 becomes -7. The clamp must come before the cast, as casting a double
  // outside the int range is undefined; a double holds both int limits exactly.
  const double whole = std::clamp(std::trunc(value), static_cast<double>(std::numeric_limits<int>::min()),
                                  static_cast<double>(std::numeric_limits<int>::max()));
  return static_cast<int>(whole);
}

int32_t SaturatedAdd(int32_t a, int b) { return SaturatedInt(static_cast<long long>(a) + b); }

std::string Text(const std::string& key) { return QuillframeFacade::I18N().GetText(key); }

}  // namespace

// Starts from the base maxima, not the current ones, which already contain equipment bonuses;
// starting from those would add the bonuses again on each recalculation.
PlayerVoHanlder::PropertyCalculateData::PropertyCalculateData(const PlayerProperty& property)
    : maxBlood(property.baseMaxBlood),
      maxHungry(property.baseMaxHungry),
      maxEnergy(property.baseMaxEnergy),
      maxWeight(property.baseMaxWeight) {}

void PlayerVoHanlder::GainItem(const std::string& metaID, int num) {
  // The delay is not read when isDelayed is false.
  GainItemWithMsg(metaID, num, GetFlyMsgString(FLY_MSG_GAIN), false, 0.0f);
}

void PlayerVoHanlder::ExtraGainItem(const std::string& metaID, int num, float delay) {
  GainItemWithMsg(metaID, num, GetFlyMsgString(FLY_MSG_EXTRA_GAIN), true, delay);
}

void PlayerVoHanlder::GainItemWithMsg(const std::string& metaID, int num, const std::string& flyMsgID,
                                      bool isDelayed, float delay) {
  // Checked before anything changes, so an unknown id leaves the bag alone and shows no message.
  const MetaItem* row = MetaItemConfig::instance().GetMetaItemByID(metaID);
  if (row == nullptr) {
    // A stack without a row would have no weight, effects or durability.
    eng::Log::Error("PlayerVoHanlder: no item row for " + metaID + ", nothing gained");
    return;
  }
  // The same absolute count goes into the bag and the message: -3 adds 3 and reports 3.
  const int n = SaturatedInt(Magnitude(num));
  VoManger::instance().playerVo->AddItemVoNumInBag(metaID, n, row->durability);

  // The item name is itself a language text: id "1001" is looked up as "1001_Name". It fills
  // "{0}", the count fills "{1}".
  const std::string text = RuleText::FormatIndexed(Text(flyMsgID), {Text(metaID + GetNameString()), std::to_string(n)});
  if (isDelayed) {
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::UICOMMON_SHOW_FLY_MSG_WITH_DELAY, text, delay);
  } else {
    QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::UICOMMON_SHOW_FLY_MSG, text);
  }
}

void PlayerVoHanlder::GainCoins(int num) {
  VoManger& data = VoManger::instance();
  // Changed before the broadcasts are queued and before Save, so both the listeners and the save
  // see the new balance.
  data.appVo->coins = SaturatedInt(static_cast<long long>(data.appVo->coins) + num);
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.LaterBroadcast(NotifyConfig::SHOP_DIALOG_REFRESH_UI);
  bus.LaterBroadcast(NotifyConfig::OUT_GAME_VO_CHANGE);
  // The coins have an item id of their own, so their name comes from the same kind of key as an
  // item's. The message gets num with its sign: a gain of -50 is passed on as "-50".
  const std::string coinName = Text(std::string(GlobalConfig::COINS_META_ID) + GetNameString());
  bus.LaterBroadcast(NotifyConfig::UICOMMON_SHOW_FLY_MSG,
                     RuleText::FormatIndexed(Text(GetFlyMsgString(FLY_MSG_GAIN)), {coinName, std::to_string(num)}));
  data.Save();
}

PlayerVoHanlder::USE_ITEM_RESULT PlayerVoHanlder::UseItem(const std::shared_ptr<ItemVo>& vo, int num) {
  if (!vo) {
    eng::Log::Error("UtUjamNGGRBTvcMT");
    return USE_ITEM_RESULT::INVALID_ARGUMENT;
  }
  const long long n = Magnitude(num);
  // Compared in long long, before anything is taken, so a request that cannot be met in full takes
  // nothing.
  if (vo->num < n) {
    eng::Log::Error(fmt::format("aMbmkjiGRszKlUld,{0},{1},{2}", vo->metaID, vo->num, n));
    return USE_ITEM_RESULT::NOT_ENOUGH;
  }
  if (n == 0) {
    // Using none must not hand out the effects for free.
    eng::Log::Warning("PlayerVoHanlder: using 0 of " + vo->metaID + " changes nothing");
    return USE_ITEM_RESULT::NOT_ENOUGH;
  }
  // Kept before the stack may leave the bag: the row stays valid either way.
  const MetaItem* row = vo->meta();
  VoManger::instance().playerVo->SubItemVoNumInBag(vo, SaturatedInt(n));
  // The items are already gone at this point: a stack without a row is used up without effects and
  // still reports USED.
  if (row == nullptr) return USE_ITEM_RESULT::USED;
  // Runs once per effect, not per item: using 3 of an item that gives 10 blood adds 10, not 30.
  for (const MetaItemEffect& effect : row->effect) {
    ChangePlayerPropertyByEffect(static_cast<int>(effect.type), effect.value);
  }
  return USE_ITEM_RESULT::USED;
}

// Works in two passes: the first switch turns the value into a whole amount, the second adds it to
// the stat. The check for an unusable value sits between them, once for all types.
void PlayerVoHanlder::ChangePlayerPropertyByEffect(int type, float value) {
  using TYPE = MetaItemEffect::ITEM_EFFECT_TYPE;
  VoManger& data = VoManger::instance();
  PlayerProperty& property = data.playerVo->property;

  std::optional<int> amount;
  switch (static_cast<TYPE>(type)) {
    case TYPE::ADD_BLOOD:
    case TYPE::ADD_ENERGY:
      amount = WholeAmount(value);
      break;
    case TYPE::ADD_HUNGRY: {
      // Single precision throughout, as the eat skill was tuned with it.
      const float factor = static_cast<float>(data.gameVo->skillEatExtraGainPercent) * 0.01f + 1.0f;
      // With a skill of 20 percent the factor is 1.2, so a value of 12 becomes 14.4 and adds 14.
      // floor differs from plain truncation below zero: -2.5 gives -3.
      const float raised = factor * value;
      amount = WholeAmount(std::floor(raised));
      break;
    }
    default:
      eng::Log::Warning(fmt::format("NrGnHghMbPOkZWQm:{}", type));
      return;
  }
  if (!amount) {
    eng::Log::Warning(fmt::format("PlayerVoHanlder: effect {} has no usable value ({}), skipped", type, value));
    return;
  }
  switch (static_cast<TYPE>(type)) {
    case TYPE::ADD_BLOOD:
      property.AddBlood(*amount);
      break;
    case TYPE::ADD_HUNGRY:
      property.AddHungry(*amount);
      break;
    // Can only be ADD_ENERGY, as the first switch has returned for other types. A new type must be
    // added to both switches.
    default:
      property.AddEnergy(*amount);
      break;
  }
}

PlayerVoHanlder::USE_ITEM_RESULT PlayerVoHanlder::UseNoDurabilityItem(const std::string& metaID, int num) {
  // A missing stack reaches UseItem as null and comes back as INVALID_ARGUMENT.
  return UseItem(VoManger::instance().playerVo->GetBagNoDurabilityItemVoByMetaID(metaID), num);
}

void PlayerVoHanlder::SubNoDurabilityItem(const std::string& metaID, int num) {
  PlayerVo& player = *VoManger::instance().playerVo;
  const std::shared_ptr<ItemVo> stack = player.GetBagNoDurabilityItemVoByMetaID(metaID);
  if (stack && stack->num > 0) player.SubItemVoNumInBag(stack, num);
}

// The durability picks the stack, since weapons with the same id can differ in wear. To remove
// several, call it once for each.
void PlayerVoHanlder::SubDurabilityItem(const std::string& metaID, int durability) {
  PlayerVo& player = *VoManger::instance().playerVo;
  const std::shared_ptr<ItemVo> stack = player.GetBagDurabilityItemVo(metaID, durability);
  if (stack && stack->num > 0) player.SubItemVoNumInBag(stack, 1);
}

// Repeating this with the same equipment gives the same maxima, because nothing is carried over
// from the last result.
void PlayerVoHanlder::RecalcuatePlayerBasicProperty() {
  using TYPE = MetaItemEffect::ITEM_EFFECT_TYPE;
  PlayerVo& player = *VoManger::instance().playerVo;
  PropertyCalculateData data(player.property);

  for (const std::shared_ptr<ItemVo>& slot : player.equipmentList) {
    if (!slot) continue;
    const MetaItem* row = MetaItemConfig::instance().GetMetaItemByID(slot->metaID);
    if (row == nullptr) continue;
    for (const MetaItemEffect& effect : row->effect) {
      // Stays null for effects that do not raise a maximum, such as food effects; those are passed
      // over.
      int32_t* target = nullptr;
      switch (effect.type) {
        case TYPE::ADD_MAX_BLOOD:
          target = &data.maxBlood;
          break;
        case TYPE::ADD_MAX_HUNGRY:
          target = &data.maxHungry;
          break;
        case TYPE::ADD_MAX_ENERGY:
          target = &data.maxEnergy;
          break;
        case TYPE::ADD_MAX_WEIGHT:
          target = &data.maxWeight;
          break;
        default:
          break;
      }
      if (target == nullptr) continue;
      // Each effect is truncated on its own, so two effects of 2.5 add 4, not 5.
      const std::optional<int> amount = WholeAmount(effect.value);
      if (!amount) {
        eng::Log::Warning(fmt::format("PlayerVoHanlder: {} has an effect without a usable value, skipped", row->ID));
        continue;
      }
      *target = SaturatedAdd(*target, *amount);
    }
  }

  // A maximum below 0 (equipment that takes more than the base) would drag
  // the current value negative; 0 is the floor of every stat.
  for (int32_t* max : {&data.maxBlood, &data.maxHungry, &data.maxEnergy, &data.maxWeight}) {
    // Tested after all equipment is summed, so a passing negative does no harm: a base of 100 with
    // -130 and +50 ends at 20, while -130 alone gives -30 and is taken as 0.
    if (*max < 0) {
      eng::Log::Warning(fmt::format("PlayerVoHanlder: a stat maximum of {} from the equipment is taken as 0", *max));
      *max = 0;
    }
  }
  player.property.SetMaxBlood(data.maxBlood);
  player.property.SetMaxEnergy(data.maxEnergy);
  player.property.SetMaxHungry(data.maxHungry);
  player.property.SetMaxWeight(data.maxWeight);
}
