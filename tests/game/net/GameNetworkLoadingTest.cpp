/*
 * Drives the busy icon component from outside, by broadcasting on the shared notification bus, and
 * judges it by whether the icon is active and by how many listeners the bus holds. The fixture's
 * scene supplies one component and the fixture adds one counting listener per notification, so the
 * listener counts start at two.
 */
#include "game/net/GameNetworkLoading.h"

#include "engine/core/GameObject.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "tests/game/net/NetRequestTest.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

namespace {

using net_test::NetRequestTest;

// The fixture's scene carries the template "NetworkLoading" with its icon.
class GameNetworkLoadingTest : public NetRequestTest {
 protected:
  static void Broadcast(const char* name) { QuillframeFacade::NOTIFY().Broadcast(name); }
};

TEST_F(GameNetworkLoadingTest, IconIsHiddenOnWakeAndFollowsEveryShowAndHide) {
  EXPECT_FALSE(IsBusyIconShown());
  Broadcast(NotifyConfig::SHOW_NETWORK_LOADING);
  EXPECT_TRUE(IsBusyIconShown());
  Broadcast(NotifyConfig::HIDE_NETWORK_LOADING);
  EXPECT_FALSE(IsBusyIconShown());
  // No count: one hide after two shows hides it.
  Broadcast(NotifyConfig::SHOW_NETWORK_LOADING);
  Broadcast(NotifyConfig::SHOW_NETWORK_LOADING);
  Broadcast(NotifyConfig::HIDE_NETWORK_LOADING);
  EXPECT_FALSE(IsBusyIconShown());
  // A hide with nothing shown must leave the icon hidden and not flip it.
  Broadcast(NotifyConfig::HIDE_NETWORK_LOADING);
  EXPECT_FALSE(IsBusyIconShown());
}

TEST_F(GameNetworkLoadingTest, DestroyedComponentLeavesTheBus) {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  // The fixture counts the broadcasts with one listener of its own.
  EXPECT_EQ(bus.GetListenerCount(NotifyConfig::SHOW_NETWORK_LOADING), 2);
  EXPECT_EQ(bus.GetListenerCount(NotifyConfig::HIDE_NETWORK_LOADING), 2);
  eng::Destroy(eng::GameObject::Find("NetworkLoading"));
  // The counts are read after a frame has run, so that the destruction has gone through by then.
  zs::test::StepFrames(1);
  EXPECT_EQ(bus.GetListenerCount(NotifyConfig::SHOW_NETWORK_LOADING), 1);
  EXPECT_EQ(bus.GetListenerCount(NotifyConfig::HIDE_NETWORK_LOADING), 1);
  Broadcast(NotifyConfig::SHOW_NETWORK_LOADING);  // reaches nobody gone
}

TEST_F(GameNetworkLoadingTest, WithoutAnIconItOnlyListens) {
  eng::GameObject* holder = eng::GameObject::Create("BareLoading");
  holder->AddComponent<GameNetworkLoading>();
  Broadcast(NotifyConfig::SHOW_NETWORK_LOADING);
  Broadcast(NotifyConfig::HIDE_NETWORK_LOADING);
  // Three listeners are the fixture's counter, the scene's own component and the one added here,
  // so a holder without an icon still subscribes.
  EXPECT_EQ(QuillframeFacade::NOTIFY().GetListenerCount(NotifyConfig::SHOW_NETWORK_LOADING), 3);
}

}  // namespace
