// Draws the shop, treasure-box, daily-reward, offer and sign-in dialogs into
// PNG files of the build folder, in English and in Chinese.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameLoginLogic.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/ui/dialogs/ShopComponents.h"
#include "tests/game/ui/InventoryUiTest.h"
#include "tests/game/ui/DialogScreenshotTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using ui_test::InventoryUiTest;

// Fills the player's record once and then opens one dialog after another, taking a picture of each
// before it is closed. The language is the test parameter.
class ShopScreenshots : public ui_test::DialogScreenshotTest<InventoryUiTest> {
 protected:
  void SetUp() override {
    DialogScreenshotTest::SetUp();
    // The record and the components below are only set up if the base class got through its own
    // SetUp.
    if (HasFatalFailure()) return;
    RegisterShopComponents();
    AppVo& app = *VoManger::instance().appVo;
    // The values give the dialogs something to draw: boxes to open, a check-in reward that is
    // ready on day seven, two unlocked items, and one purchase counted against the limit of
    // ShopItem001.
    app.coins = 2450;
    app.diamond = 120;
    app.boxNum = 3;
    app.checkInDays = 7;
    app.unlockItemArray = {"Item4006", "Item2003"};
    BuyShopItemTimeVo bought;
    bought.shopMetaID = "ShopItem001";
    bought.num = 1;
    VoManger::instance().gameVo->buyShopItemTimeVoList = {bought};
  }

  // Looks the dialog up by its asset name and files the picture under the given name. Closing it
  // right away keeps it out of the next picture.
  void ShotAndClose(const std::string& asset, const std::string& name) {
    mShots->ShotAndClose(FindShown(asset), name, 2);
  }
};

TEST_P(ShopScreenshots, ShopBoxesDailyRewardOffersAndSignIn) {
  // The shop is opened as inside a run, since the supply tab would be missing from the pictures
  // otherwise. Each tab gives a picture of its own, such as shop-buji.
  for (const char* tab : {"buji", "tuzhi", "zuanshi"}) {
    Manager().PopDialog(DialogConfig::PREFAB_SHOP_DIALOG, true, std::string(tab));
    ShotAndClose(DialogConfig::PREFAB_SHOP_DIALOG, std::string("shop-") + tab);
  }
  Manager().PopDialog(DialogConfig::PREFAB_TREASURE_BOX_LIST_DIALOG);
  ShotAndClose(DialogConfig::PREFAB_TREASURE_BOX_LIST_DIALOG, "treasure-box-list");

  std::vector<std::shared_ptr<ItemVo>> box;
  // The first entry spells out std::pair so that the plain braces of the others take on the same
  // type.
  for (auto [id, n] : {std::pair{"Item7001", 200}, {"Item7002", 10}, {"Skill03", 4}, {"Item6002", 1}}) {
    auto vo = ItemVo::GetNewOne(id);
    vo->num = n;
    box.push_back(vo);
  }
  Manager().PopDialog(DialogConfig::PREFAB_TREASURE_BOX_INFO_DIALOG, box);
  ShotAndClose(DialogConfig::PREFAB_TREASURE_BOX_INFO_DIALOG, "treasure-box-info");

  Manager().PopDialog(DialogConfig::PREFAB_DAILY_REWARD_DIALOG);
  ShotAndClose(DialogConfig::PREFAB_DAILY_REWARD_DIALOG, "daily-reward");

  // The day has to be set before the offer dialog opens, as the picture is meant to show the offer
  // of day two.
  VoManger::instance().gameVo->date.day = 2;
  Manager().PopDialog(DialogConfig::PREFAB_PROMOTE_SHOP_DIALOG);
  ShotAndClose(DialogConfig::PREFAB_PROMOTE_SHOP_DIALOG, "promote-day-2");

  Manager().PopDialog(DialogConfig::PREFAB_OTHER_GAME_DIALOG);
  ShotAndClose(DialogConfig::PREFAB_OTHER_GAME_DIALOG, "other-game");
  Manager().PopDialog(DialogConfig::PREFAB_ASK_VOTE_DIALOG);
  ShotAndClose(DialogConfig::PREFAB_ASK_VOTE_DIALOG, "ask-vote");

  pb::GameLoginResponse notice;
  notice.set_status(1);
  // The parameter is a C string, so it is compared with a std::string to compare the characters,
  // not the addresses. Each language gets a notice in its own script, which also tries the fonts.
  notice.set_notice(GetParam() == std::string(GlobalConfig::I18N_ZH) ? "新版本已发布，请下载更新后继续游戏。"
                                                                     : "A new version is out. Please download it to go on playing.");
  notice.set_link("https://example.org/download");
  // The handler is empty because this dialog is only drawn and nothing goes on from it. The same
  // holds for the empty function given to the next dialog.
  Manager().PopDialog(DialogConfig::PREFAB_SERVER_INFO_DIALOG, notice, GameLoginLogic::LoginReplyHandler());
  ShotAndClose(DialogConfig::PREFAB_SERVER_INFO_DIALOG, "server-info");

  Manager().PopDialog(DialogConfig::PREFAB_DURING_LOGIN_DIALOG, std::function<void()>());
  ShotAndClose(DialogConfig::PREFAB_DURING_LOGIN_DIALOG, "during-login");
  Manager().PopDialog(DialogConfig::PREFAB_GAME_CENTER_LOGIN_DIALOG);
  ShotAndClose(DialogConfig::PREFAB_GAME_CENTER_LOGIN_DIALOG, "game-center-login");
  // One check at the end covers the error log of the whole round, and the dump names what went
  // wrong if any dialog logged an error.
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 0) << mLog->Dump();
}

// The first two letters name the test, EN for EN_US and ZH for ZH_CN. GoogleTest needs these names
// to be unique, so a second variant of a language would need a longer name.
INSTANTIATE_TEST_SUITE_P(Languages, ShopScreenshots, ::testing::Values("EN_US", "ZH_CN"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

}  // namespace
