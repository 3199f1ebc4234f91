// Draws the world map into PNGs in the build folder, in English and Chinese:
// the walk with its path line and a map boss, the boss's introduction, and a
// building's info dialog.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaSceneGenerateBuildingInfo.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/BigMapActorVo.h"
#include "game/data/records/ActorVo.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFDialogBasic.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFI18NManger.h"
#include "game/framework/QuillframeFacade.h"
#include "game/worldmap/BigMapLogicManger.h"
#include "game/worldmap/GenerateMapVoHelper.h"
#include "tests/game/worldmap/MapSceneTest.h"
#include "tests/support/HeadlessFrame.h"
#include "tests/support/ScreenshotFile.h"

#include <cstdlib>
#include <memory>
#include <string>

using worldmap_test::MapSceneTest;

namespace {

// Adds an off-screen render target to the map fixture, so the same scene that the round tests
// drive can be written out as images. Each language is one run of ShootMap, which saves five
// pictures from a single scene.
class MapScreenshotTest : public MapSceneTest {
 protected:
  void SetUp() override {
    // The frame is made after the base set-up and dropped before the base tear-down, so it lives
    // wholly inside the test's own process state.
    MapSceneTest::SetUp();
    std::string error;
    mFrame = zs::test::HeadlessFrame::Create(1280, 720, &error);
    // A fatal failure in SetUp makes googletest skip the test body but still run TearDown, where
    // resetting an empty mFrame does nothing.
    ASSERT_NE(mFrame, nullptr) << error;
  }
  void TearDown() override {
    mFrame.reset();
    MapSceneTest::TearDown();
  }

  // A generated map (fixed seed) on day 7 with the Brute four steps from the player.
  void MakeRun(const std::string& language) {
    // The fixture installs a scripted source, which would need each draw of the generator queued
    // by hand. Seeding only makes sense once that source is gone.
    eng::Random::ResetSource();
    VoManger& data = VoManger::instance();
    // The first seed from 7 on whose start lies well inside the map, so the view is not at an edge.
    for (uint32_t seed = 7; seed < 40; ++seed) {
      eng::Random::InitState(seed);
      // This replaces the fixture's empty 30 x 20 map, so it has to happen before the scene is
      // opened.
      data.mapVo = std::make_shared<MapVo>(GenerateMapVoHelper().GenerateMapVo(GlobalConfig::BIG_MAP_GROUP_NUM_X,
                                                                                GlobalConfig::BIG_MAP_GROUP_NUM_Y));
      const auto& at = data.mapVo->player;
      // A start at (8, 5) is taken and one at (22, 10) is passed over. If no seed fits, the map of
      // the last one, 39, stays in use.
      if (at.x >= 8 && at.x <= 21 && at.y >= 5 && at.y <= 14) break;
    }
    for (int dx = -3; dx <= 3; ++dx) ClearFogAround(data.mapVo->player.x + dx, data.mapVo->player.y);
    // Built by hand rather than with AddBossRecord, because that helper marks the introduction as
    // seen and the first picture needs it to play.
    auto boss = std::make_shared<BigMapActorVo>();
    boss->metaID = "B005";
    // With an accepted start, x is at least 8 and y at least 5, so the boss lands at (4, 3) or
    // beyond. The clamp to 0 matters only when the seed loop ran out.
    boss->x = std::max(data.mapVo->player.x - 4, 0);
    boss->y = std::max(data.mapVo->player.y - 2, 0);
    boss->bossVo->blood = 900;
    boss->bossVo->prefabID = "B005";
    data.mapVo->bossList.push_back(boss);
    data.gameVo->date.secondFromStart = 7 * GameDateTime::DAY_SECOND + 10 * GameDateTime::HOUS_SECOND;
    data.gameVo->date.Recalculate();
    data.gameVo->playerCharacterType = 1;
    data.appVo->SetLanguage(language);
    QuillframeFacade::I18N().SwitchLanguage(language);
  }

  void Shot(const std::string& name) { zs::test::SaveScreenshot(mFrame->device(), name + ".png", 20000, &*mLog); }

  // The pictures depend on each other's order: the introduction must end before the tap, and the
  // walk must be shot before a dialog covers the map. Waiting is done by stepping the game, not by
  // the wall clock.
  void ShootMap(const std::string& language, const std::string& suffix) {
    MakeRun(language);
    OpenMap();
    Seconds(3.5);
    Shot("worldmap-bossintro-" + suffix);
    Seconds(4.0);  // the introduction is over
    // A reference to the live record, so the distances measured further down start from wherever
    // that record puts the player by then.
    const auto& map = *VoManger::instance().mapVo;
    const int goalX = std::max(0, map.player.x - 3);
    // Seeding again right before the tap fixes the rolls made on the road, whatever the scene drew
    // while opening.
    eng::Random::InitState(3);
    TapTile(goalX, map.player.y);
    // The round tests allow 0.7 seconds a tile. At that pace 0.9 falls within the second of three
    // tiles, while the player is still walking.
    Seconds(0.9);
    Shot("worldmap-walk-" + suffix);
    // The nearest building that is no safe house, with its info dialog open.
    std::shared_ptr<BuildingVo> target;
    int best = 1000;
    for (const auto& building : map.allBuildingVoList) {
      const auto* row = MetaSceneGenerate::instance().GetBuildingInfoByID(building->metaBuildingType);
      if (row->buildingType != MetaSceneGenerateBuildingInfo::BUILDING_TYPE::RANDOM_SHOW) continue;
      // Distance is counted in steps along x and y: from (10, 8), a building at (12, 7) is 2 + 1 =
      // 3 away. The strict comparison below keeps the earlier building in the list on a tie.
      const int d = std::abs(building->x - map.player.x) + std::abs(building->y - map.player.y);
      if (d < best) best = d, target = building;
    }
    ASSERT_NE(target, nullptr);
    target->discoveredRate = 40;
    BigMapLogicManger* manager = eng::GameObject::Find("BigMapLogicManger")->GetComponent<BigMapLogicManger>();
    QFDialogManger::instance()->PopDialog("BigMapBuildingInfoDialog", manager, target);
    eng::Runtime::instance().Step(0.5);
    eng::Runtime::instance().Step(0.5);
    Shot("worldmap-dialog-" + suffix);
    // The encounter and chase dialogs (closing them would leave the scene).
    QFDialogManger::instance()->GetShowDialogStack().back()->Close();
    QFDialogManger::instance()->PopDialog("StartStreetFightDialog", manager);
    eng::Runtime::instance().Step(0.5);
    eng::Runtime::instance().Step(0.5);
    Shot("worldmap-street-" + suffix);
    // The street dialog is still open at this point, so this one is put on top of it.
    QFDialogManger::instance()->PopDialog("BossChaseOnDialog", manager);
    eng::Runtime::instance().Step(0.5);
    eng::Runtime::instance().Step(0.5);
    Shot("worldmap-chase-" + suffix);
    // A picture is written even when an image was missing, so the log of the whole run is searched
    // for the warnings that would give it away.
    EXPECT_FALSE(mLog->Contains(eng::LogType::Warning, "placeholder")) << mLog->Dump();
    EXPECT_FALSE(mLog->Contains(eng::LogType::Warning, "no image")) << mLog->Dump();
  }

  std::unique_ptr<zs::test::HeadlessFrame> mFrame;
};

}  // namespace

TEST_F(MapScreenshotTest, EnglishMap) { ShootMap(GlobalConfig::I18N_EN, "en"); }

TEST_F(MapScreenshotTest, ChineseMap) { ShootMap(GlobalConfig::I18N_ZH, "zh"); }
