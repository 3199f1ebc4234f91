// Shop purchases against the real game server: a blueprint paid in coins is
// charged and recorded by the server, so a later login keeps it.
#include "engine/core/GameObject.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaShopItem.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/GameLoginLogic.h"
#include "game/net/GamePingProxy.h"
#include "game/net/SyncGameConfigLogicProxy.h"
#include "game/ui/dialogs/ShopDialogMediator.h"
#include "tests/e2e/ServerNetTest.h"
#include "tests/support/StepFrames.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using e2e::ServerNetTest;
using zs::test::StepUntil;

// Limit for each wait below; a server that never answers then fails the test instead of hanging
// it.
constexpr double CAP_SECONDS = 60.0;
constexpr const char* BLUEPRINT_ROW = "ShopItem009";

// A ping that never finishes: isDone stays false and time stays at -1, so the step after it can't
// rest on a measured ping.
class SilentPing final : public GamePingProxy::IPing {
 public:
  bool isDone() const override { return false; }
  double time() const override { return -1.0; }
};

class ShopServerTest : public ServerNetTest {
 protected:
  // Ping, configuration sync and login, as a new process of the game does them.
  bool Login() {
    // Each counter is raised by one step's callback. The waits also end when the retry dialog
    // opens, so a failed step returns false at once and does not sit out the cap.
    int pinged = 0, synced = 0, loggedIn = 0;
    GamePingProxy::SetPingStarter([](const std::string&, int, double) { return std::make_unique<SilentPing>(); });
    eng::GameObject::Create("StartupChain")->AddComponent<GamePingProxy>()->StartPing([&] { ++pinged; });
    // The wait is also true when the dialog ended it, so the counter is checked again to tell
    // success from failure.
    if (!StepUntil([&] { return pinged > 0 || IsRetryDialogOpen(); }, CAP_SECONDS) || pinged == 0) return false;
    SyncGameConfigLogicProxy::Create()->StartSync([&] { ++synced; });
    if (!StepUntil([&] { return synced > 0 || IsRetryDialogOpen(); }, CAP_SECONDS) || synced == 0) return false;
    GameLoginLogic::instance().SetLogincFinishCallback([&] { ++loggedIn; });
    GameLoginLogic::instance().DoLoginLogic();
    return StepUntil([&] { return loggedIn > 0 || IsRetryDialogOpen(); }, CAP_SECONDS) && loggedIn > 0;
  }
  // Reads the pointer anew on each call, so a use after NewProcess sees the record that is current
  // then.
  static AppVo& App() { return *VoManger::instance().appVo; }
  static bool HasUnlock(const std::string& itemId) {
    const auto& unlocked = App().unlockItemArray;
    return std::find(unlocked.begin(), unlocked.end(), itemId) != unlocked.end();
  }
};

TEST_F(ShopServerTest, ACoinBlueprintIsChargedByTheServerAndSurvivesTheNextLogin) {
  ASSERT_TRUE(Login());
  const MetaShopItem* row = MetaItemConfig::instance().GetMetaShopItemByID(BLUEPRINT_ROW);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->buyType, MetaShopItem::BUY_TYPE_COINS);
  // The price stands in this field even for a row paid in coins; the check above makes sure that
  // coins are the currency.
  const int price = row->diamondCostNum;
  const std::string unlocked = row->unlockMetaID;  // the tables are read again by the next process
  ASSERT_EQ(App().coins, NEW_ACCOUNT_COINS);
  ASSERT_GE(App().coins, price);

  ShopDialogMediator shop;
  // The purchase is started by a broadcast, so the mediator has to be listening before it is sent.
  shop.RegisterEvent();
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::SHOP_DIALOG_BUY_TUZHI, std::string(BLUEPRINT_ROW));
  EXPECT_EQ(App().coins, NEW_ACCOUNT_COINS) << "nothing changes before the server acknowledges";
  EXPECT_FALSE(HasUnlock(unlocked));
  // An empty list means the request is finished. The dialog ends the wait too, and the next check
  // tells the two apart.
  ASSERT_TRUE(StepUntil([] { return GameHttpRequestProxy::GetAllRequestHolderList().empty() || IsRetryDialogOpen(); },
                        CAP_SECONDS));
  ASSERT_FALSE(IsRetryDialogOpen()) << LastRetryText();
  EXPECT_EQ(App().coins, NEW_ACCOUNT_COINS - price);
  EXPECT_TRUE(HasUnlock(unlocked));

  // An owned blueprint is not bought again.
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::SHOP_DIALOG_BUY_TUZHI, std::string(BLUEPRINT_ROW));
  // No frame has been stepped since the broadcast, so an empty list means that no request was
  // queued, not that one was already answered.
  EXPECT_TRUE(GameHttpRequestProxy::GetAllRequestHolderList().empty());
  EXPECT_EQ(App().coins, NEW_ACCOUNT_COINS - price);

  // Drops the state in memory while the server keeps running, so the reduced coins and the unlock
  // have to come back through the login.
  NewProcess();
  ASSERT_TRUE(Login());
  EXPECT_EQ(App().coins, NEW_ACCOUNT_COINS - price);
  EXPECT_TRUE(HasUnlock(unlocked));
}

}  // namespace
