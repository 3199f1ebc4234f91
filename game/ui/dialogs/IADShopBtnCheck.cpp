/*
 * Keeps one mark in step with the shop's video offer: Start launches a loop that refreshes at once
 * and then after each wait, and the static RefreshMark also serves InGameShopBtn.
 */
#include "game/ui/dialogs/IADShopBtnCheck.h"

#include "engine/core/Coroutine.h"
#include "engine/res/PrefabFields.h"
#include "game/data/records/BlackBoardVo.h"
#include "game/data/records/VoManger.h"
#include "game/ui/dialogs/ShopUi.h"

void IADShopBtnCheck::Start() { StartCoroutine(RefreshLoop()); }

eng::Coroutine IADShopBtnCheck::RefreshLoop() {
  for (;;) {
    Refresh();
    co_await eng::WaitForSeconds{REFRESH_SECONDS};
  }
}

void IADShopBtnCheck::Refresh() { RefreshMark(freeDiamondGo); }

void IADShopBtnCheck::RefreshMark(const eng::Handle<eng::GameObject>& mark) {
  BlackBoardVo* board = VoManger::instance().blackBoard.get();
  // Without a board the mark keeps its current state.
  if (!board) return;
  // Must come before the flag is read, or the mark would show the outcome of an earlier check.
  board->CheckIADVideoRewardStatus();
  ShopUi::SetActive(mark, board->isCanShowGainDiamondVideoReward);
}

void IADShopBtnCheck::ReadFields(const eng::PrefabFields& fields) { freeDiamondGo = ShopUi::Object(fields, "freeDiamondGo"); }
