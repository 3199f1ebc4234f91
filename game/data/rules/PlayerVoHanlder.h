#pragma once

#include <cstdint>
#include <memory>
#include <string>

class ItemVo;
class PlayerProperty;

// The rules that change the current run's player and account data the way
// the game's actions need it (VoManger::instance()). Item gains and bag
// payments take the absolute value of their count; coin gains are signed.
class PlayerVoHanlder {
 public:
  // The stat maxima while they are recomputed, starting from the base maxima.
  struct PropertyCalculateData {
    explicit PropertyCalculateData(const PlayerProperty& property);

    int32_t maxBlood = 0;
    int32_t maxHungry = 0;
    int32_t maxEnergy = 0;
    int32_t maxWeight = 0;
  };

  enum class USE_ITEM_RESULT {
    USED = 0,
    // Fewer held than asked for (or nothing asked for); nothing changed.
    NOT_ENOUGH = 1,
    // No stack: the calling action must stop.
    INVALID_ARGUMENT = 2,
  };

  // Adds |num| with the row's durability to the bag and shows "FlyMsg_02"
  // (name, count) at once. An id without an item row is refused (logged).
  static void GainItem(const std::string& metaID, int num);
  // The same with "FlyMsg_15", shown after delay seconds, so it follows the
  // message of the normal gain.
  static void ExtraGainItem(const std::string& metaID, int num, float delay);
  // Account coins += num (signed; callers check the balance before a
  // negative gain), the shop and account refresh and the fly message at the
  // end of the frame, then the save is written.
  static void GainCoins(int num);

  // Takes |num| from the stack, then applies each effect of its row once
  // (whatever the count). A caller stops its action on INVALID_ARGUMENT.
  [[nodiscard]] static USE_ITEM_RESULT UseItem(const std::shared_ptr<ItemVo>& vo, int num);
  // One food effect on the current stats: 1 blood, 2 hunger (raised by the
  // eating skill), 3 energy; other types are logged and change nothing.
  static void ChangePlayerPropertyByEffect(int type, float value);
  // UseItem on the first bag stack of metaID; INVALID_ARGUMENT without one.
  [[nodiscard]] static USE_ITEM_RESULT UseNoDurabilityItem(const std::string& metaID, int num);
  // Removes |num| from the first bag stack of metaID, without effects;
  // nothing without a stack holding some.
  static void SubNoDurabilityItem(const std::string& metaID, int num);
  // Removes one item of the stack of metaID with exactly that durability;
  // nothing without one.
  static void SubDurabilityItem(const std::string& metaID, int durability);

  // Blood, hunger, energy and weight maxima = base + the effects of the worn
  // equipment (slots 0 to 2 only), written through the stat setters.
  static void RecalcuatePlayerBasicProperty();

  // Language keys: "FlyMsg_" + id, and the suffix of an item's name key
  // (item id + "_Name").
  static std::string GetFlyMsgString(const std::string& id) { return "FlyMsg_" + id; }
  static std::string GetNameString() { return "_Name"; }

  PlayerVoHanlder() = delete;

 private:
  static void GainItemWithMsg(const std::string& metaID, int num, const std::string& flyMsgID, bool isDelayed,
                              float delay);
};
