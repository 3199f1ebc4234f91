// A fight in a building with the in-scene HUD over it: zombies close in on
// the player, who lands hits (blood bars and floating numbers over the
// zombies), in English and in Chinese, at 16:9 and 4:3, into PNGs in the
// build folder.
#include "engine/core/Color.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/HitInfoData.h"
#include "game/framework/FrameworkComponents.h"
#include "game/framework/I18NLanguage.h"
#include "game/framework/QFI18NManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/hud/ActorTipsBar.h"
#include "game/ui/hud/HudComponents.h"
#include "tests/game/actors/zombie/ZombieTestFixture.h"
#include "tests/support/HeadlessFrame.h"
#include "tests/support/ScreenshotFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace zombie_test {
namespace {

constexpr const char* WEAPON_ID = "Item4001";

// Reads the texts under the "I18N" key. A missing file, broken JSON, an absent key or a text that
// is not a string throws, so the test fails here instead of drawing a HUD without texts.
QFI18NManger::TextTable Table(const char* file) {
  std::ifstream in(std::filesystem::path(ZS_BINARY_DIR) / "content" / "bundles" / "gameconfigs" / file);
  const nlohmann::json json = nlohmann::json::parse(in);
  QFI18NManger::TextTable out;
  for (const auto& [key, text] : json.at("I18N").items()) out[key] = text.get<std::string>();
  return out;
}

class HudFightScreenshotTest : public ZombieTest {
 protected:
  // Hands the hit straight to the holder, without an attacker or a weapon, so value and critical
  // flag are exactly what the caller chose. A value of 0 counts as a miss.
  static void Hit(eng::GameObject* zombie, int value, bool critical) {
    auto hit = std::make_shared<HitInfoData>();
    hit->attackValue = value;
    hit->isCriticalHit = critical;
    Holder(zombie)->OnReceiveHitInfo(hit);
  }
  // Runs the whole scene for one picture. The order matters: device, texts and component types
  // first, then the records the HUD shows, then the actors, and the HUD last. A failed ASSERT
  // leaves this function, and as the tests do nothing after calling it, no later step runs on a
  // null object.
  void Fight(int width, int height, const char* language, const char* table, const std::string& name) {
    std::string error;
    const auto frame = zs::test::HeadlessFrame::Create(width, height, &error);
    ASSERT_NE(frame, nullptr) << error;
    QuillframeFacade::I18N().SetTextDic(Table(table), language);
    I18NLanguage::Set(language);
    RegisterFrameworkComponents();
    RegisterHudComponents();

    VoManger& vo = VoManger::instance();
    PlayerProperty& p = vo.playerVo->property;
    p.maxBlood = 200;
    p.currentBlood = 46;
    p.maxHungry = 300;
    p.currentHungry = 212;
    p.maxEnergy = 300;
    p.currentEnergy = 87;
    p.maxWeight = 100;
    // Two full days plus 15:42, that is 172800 + 54000 + 2520 = 229320 seconds. Recalculate has to
    // follow, since the seconds are written directly into the field.
    vo.gameVo->date.secondFromStart = 86400 * 2 + 15 * 3600 + 42 * 60;
    vo.gameVo->date.Recalculate();
    // The second buff takes a time 5400 seconds ahead of the game clock, 229320 + 5400 = 234720,
    // so the clock must be set before this line.
    vo.playerVo->buffVoList = {BuffVo("Buff001"), BuffVo("Buff003", vo.gameVo->date.secondFromStart + 5400, 7200)};
    auto food = ItemVo::GetNewOne("Item3001");
    food->num = 4;
    vo.playerVo->bagList.push_back(food);
    vo.playerVo->useableItemList[0] = food;
    auto weapon = ItemVo::GetNewOne(WEAPON_ID);
    if (weapon) {
      // Multiplying first matters: 3 / 5 on its own is 0 in integer arithmetic and would wipe out
      // the durability. A durability of 100 becomes 60.
      weapon->durability = weapon->durability * 3 / 5;
      vo.playerVo->bagList.push_back(weapon);
      vo.playerVo->weaponList[0] = weapon;
      vo.playerVo->selectWeaponIndex = 0;
    }

    SideCamera(2.4f, 3.6f, eng::Color::FromBytes(0x34, 0x3a, 0x48));
    Block("Ground", "Untagged", "PhysicStaicBlock", 0.0f, -0.1f, 30.0f, 0.2f);
    Line(-9, -0.3f, 9, -0.3f, 0.6f, eng::Color::FromBytes(0x4a, 0x4f, 0x5a));
    Line(-9, 0.25f, 9, 0.25f, 0.08f, eng::Color::FromBytes(0x26, 0x2b, 0x36));
    Line(-9, 5.3f, 9, 5.3f, 0.5f, eng::Color::FromBytes(0x26, 0x2b, 0x36));

    auto survivor = eng::Resources::Load<eng::Prefab>("Prefab/Actor/Demo/DemoSurvivor");
    ASSERT_NE(survivor, nullptr) << mLog->Dump();
    eng::GameObject* player = eng::Instantiate(*survivor, {0.2f, 0.0f, 0.0f}, {});
    player->SetTag("GoodGuy");
    player->SetLayer(eng::LayerMask::NameToLayer("Actor"));
    auto* box = player->AddComponent<eng::BoxCollider2D>();
    box->SetSize({0.5f, 1.7f});
    // Half the height of 1.7 is 0.85, so this offset puts the bottom of the box at the actor's
    // origin, level with its feet.
    box->SetOffset({0.0f, 0.85f});
    // Enough blood that the zombies' attacks do not end the fight before the picture is taken.
    player->AddComponent<HitTarget>()->blood = 1000000;

    // Keeps the order of the list below, which the hits rely on: 0 stands at -2.4, 1 at -4.3, 2 at
    // 2.9 and 3 at 4.8.
    std::vector<eng::GameObject*> zombies;
    for (const auto& [path, x] : {std::pair{"Prefab/Actor/Zombie/Z001", -2.4f}, std::pair{"Prefab/Actor/Zombie/Z004", -4.3f},
                                  std::pair{"Prefab/Actor/Zombie/Z006", 2.9f}, std::pair{"Prefab/Actor/Zombie/Z012", 4.8f}}) {
      eng::GameObject* z = Spawn(path, x, 0.0f);
      ASSERT_NE(z, nullptr) << path;
      zombies.push_back(z);
    }
    auto hud = eng::Resources::Load<eng::Prefab>("Prefab/UI/SceneHud");
    ASSERT_NE(hud, nullptr) << mLog->Dump();
    eng::GameObject* hudObject = eng::Instantiate(*hud);
    ASSERT_NE(hudObject, nullptr) << mLog->Dump();
    // The demo survivor stands in for the player the bubble follows.
    hudObject->GetComponentInChildren<ActorTipsBar>()->followTarget = player;

    // 40 frames let the zombies close in before the first hits. When the picture is taken the
    // first pair of hits is 6 + 8 = 14 frames old and the second pair 8, so the floating numbers
    // are caught at two stages. Between them the four hits cover a normal hit, a miss and a
    // critical one. Changing a frame count changes what the picture shows.
    Frames(40);
    Hit(zombies[0], 18, false);
    Hit(zombies[2], 0, false);
    Frames(6);
    Hit(zombies[1], 35, true);
    Hit(zombies[3], 12, false);
    Frames(8);

    zs::test::SaveScreenshot(frame->device(), name + ".png", 10000, &*mLog);
    // No pixels are compared here; what is checked is that no warning mentioning a placeholder was
    // logged while the scene was loaded and drawn.
    EXPECT_FALSE(mLog->Contains(eng::LogType::Warning, "placeholder")) << mLog->Dump();
  }
};

// Language and table file are separate arguments and must match, or the HUD gets the texts of one
// language under the code of the other. The last argument names the PNG, so it has to differ
// between tests or one picture overwrites another.
TEST_F(HudFightScreenshotTest, EnglishWide) { Fight(1280, 720, GlobalConfig::I18N_EN, "I18N_EN_US.json", "hud-fight-en"); }
TEST_F(HudFightScreenshotTest, ChineseWide) { Fight(1280, 720, GlobalConfig::I18N_ZH, "I18N_ZH_CN.json", "hud-fight-zh"); }
TEST_F(HudFightScreenshotTest, EnglishFourByThree) {
  // 960 by 720 is 4:3, against 16:9 for 1280 by 720; the height stays the same, so the HUD loses
  // width alone.
  Fight(960, 720, GlobalConfig::I18N_EN, "I18N_EN_US.json", "hud-fight-en-4x3");
}

}  // namespace
}  // namespace zombie_test
