/*
 * Runs each continuation inside the call itself and ignores the other arguments. The caller's
 * change has therefore already happened when the operation returns, unlike with a handler that
 * waits for a reply.
 */
#include "game/net/NoneServerVerifyHandler.h"

namespace {

// An empty continuation is skipped, since calling an empty std::function throws
// std::bad_function_call.
void Run(const IServerVerifyHandler::FinishCallback& finishCallback) {
  if (finishCallback) finishCallback();
}

}  // namespace

void NoneServerVerifyHandler::OnReborn(int, FinishCallback finishCallback) { Run(finishCallback); }

void NoneServerVerifyHandler::OnBuyShopItemWithDiamon(const std::string&, FinishCallback finishCallback) {
  Run(finishCallback);
}

void NoneServerVerifyHandler::OnBuyOutGameItemWithCoins(const std::string&, FinishCallback finishCallback) {
  Run(finishCallback);
}

void NoneServerVerifyHandler::OnOpenTreasureBox(const ItemVoList&, FinishCallback finishCallback) {
  Run(finishCallback);
}

void NoneServerVerifyHandler::OnGameStart(const ItemVoList&, FinishCallback finishCallback) { Run(finishCallback); }

void NoneServerVerifyHandler::OnGameFinish(int, int, int, FinishCallback finishCallback) { Run(finishCallback); }

void NoneServerVerifyHandler::OnADGainDiamon(FinishCallback finishCallback) { Run(finishCallback); }

void NoneServerVerifyHandler::OnShareGainBox(FinishCallback finishCallback) { Run(finishCallback); }
