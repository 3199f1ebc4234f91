#pragma once

#include "game/framework/QFMediatorBasic.h"

#include <memory>
#include <vector>

class ItemVo;
namespace pb {
class OpenBoxNewResponse;
}

// Rules of the treasure boxes between runs: the game server draws what a box
// holds (command 1021); the info dialog shows it and, when it closes, the
// contents are taken into the account. A skill item whose skill is at its
// highest level is paid in coins instead (reported with command 1023).
// Made once at boot and kept for the life of the process.
class TreasureBoxListDialogMediator : public QFMediatorBasic {
 public:
  using ItemVoList = std::vector<std::shared_ptr<ItemVo>>;

  // Seconds between the floating messages of one box.
  static constexpr float FLY_MSG_GAP_SECONDS = 0.7f;
  // A refused opening or reward ("Error_07" with the reply's status).
  static constexpr const char* REFUSED_TEXT_KEY = "Error_07";

  TreasureBoxListDialogMediator() = default;

  void RegisterEvent() override;

  // Sends the open request when a box waits; the count changes on the reply.
  void OnReceiveOpenTreasureBoxEvent();
  // A reply with a status other than 0 is a refusal: no box is used and
  // nothing is shown but the error.
  static void OnReceiveOpenTreasureBoxResult(const pb::OpenBoxNewResponse& reply);
  // The intake of the opened box's list; entries of maxed skills are turned
  // into coins in place. Saves.
  void OnReceiveGainTreasureBoxReward(const ItemVoList& list);
  static void TakeReward(const ItemVoList& list);

  // True for a skill id whose skill the account holds at its highest level.
  static bool IsMaxedSkill(const std::string& metaID);

  // Not called by any event or button: a box drawn from the local drop table.
  static void OnOpenTreasureBoxLocal();

 private:
  static void ShowBox(ItemVoList list);
};
