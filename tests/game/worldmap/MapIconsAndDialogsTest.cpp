// Building icons, the fog layer, the path line and the building info dialog.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/QFDialogManger.h"
#include "game/worldmap/BigMapBuildingIcon.h"
#include "game/worldmap/BigMapBuildingInfoDialog.h"
#include "game/worldmap/BigMapLogicManger.h"
#include "game/worldmap/BigMapPlayerPathRender.h"
#include "game/worldmap/BigMapSafeHouseIcon.h"
#include "tests/game/worldmap/MapSceneTest.h"
#include "tests/support/ScriptedRandom.h"

#include <string>

using worldmap_test::MapSceneTest;

namespace {

// Scripted draw for a step that is not the last of its walk: three for the four tiles to (9, 5),
// two for the three tiles to (8, 5).
constexpr int NO_ENCOUNTER = 50;

// Finds the icon by the address of its record, so two buildings of the same type are told apart.
// Pass the object that AddBuilding returned, not a copy. The result is null when the scene has no
// Buildings root or no icon of class T shows that record.
template <class T>
T* IconOf(const BuildingVo& building) {
  eng::GameObject* root = eng::GameObject::Find("SceneRoot/Buildings");
  if (!root) return nullptr;
  for (T* icon : root->GetComponentsInChildren<T>(true)) {
    if (icon->vo().get() == &building) return icon;
  }
  return nullptr;
}

// Opens the dialog directly, without a tap, so a building under fog can be inspected too. The
// dialog manager must exist, so call OpenMap first. Null comes back when the asset carries another
// dialog class.
BigMapBuildingInfoDialog* OpenInfo(BigMapLogicManger& manager, const std::shared_ptr<BuildingVo>& building,
                                   const char* asset = "BigMapBuildingInfoDialog") {
  return dynamic_cast<BigMapBuildingInfoDialog*>(QFDialogManger::instance()->PopDialog(asset, &manager, building));
}

// An unset text handle gives "<missing>", so a broken prefab link fails the comparison with a
// readable value instead of crashing the test.
std::string Label(const eng::Handle<eng::Text>& text) { return text ? text->text() : "<missing>"; }

}  // namespace

TEST_F(MapSceneTest, TheInfoDialogShowsTheWaysCostsTimeAndSearchState) {
  // The costs shown grow with the way: each step takes 5 hunger, 5 energy and half an hour. Four
  // steps give -20, -20 and 2 hours; the single step to the hospital gives -5 and 0.5 hours.
  auto near = AddBuilding("House", 9, 5);  // 4 steps away
  auto done = AddBuilding("Hospital", 5, 6);
  done->discoveredRate = 100;
  ClearFogAround(9, 5);
  // Hunger is 12 and energy 100. A cost of 20 exceeds the hunger, so that label turns red while
  // the energy label stays plain; the hospital's cost of 5 is covered and stays plain as well.
  SetPlayer(100, 12, 100);
  BigMapLogicManger& manager = OpenMap();

  BigMapBuildingInfoDialog* dialog = OpenInfo(manager, near);
  ASSERT_NE(dialog, nullptr) << mLog->Dump();
  EXPECT_EQ(Label(dialog->buildingNameTF), English("House_Name"));
  EXPECT_EQ(Label(dialog->buildingDescTF), English("House_Desc"));
  EXPECT_EQ(Label(dialog->hungryCostTF), "<color=red>-20</color>");
  EXPECT_EQ(Label(dialog->energyCostTF), "-20");
  EXPECT_EQ(Label(dialog->reachTimeTF), "2" + English("Common_Hour"));
  EXPECT_EQ(Label(dialog->finishPercentTF), "Explored: 0%");
  ASSERT_NE(dialog->buildingBigIcon, nullptr);
  EXPECT_NE(dialog->buildingBigIcon->sprite(), nullptr);
  EXPECT_TRUE(dialog->goBtn->interactable());
  dialog->Close();

  dialog = OpenInfo(manager, done);
  EXPECT_EQ(Label(dialog->hungryCostTF), "-5");
  EXPECT_EQ(Label(dialog->reachTimeTF), "0.5" + English("Common_Hour"));
  EXPECT_EQ(Label(dialog->finishPercentTF), "Explored: <color=green>100%</color>");
  dialog->Close();
  // The finish mark on the icon follows the same discoveredRate as the dialog's percentage: on for
  // the building at 100, off for the one at 0.
  ASSERT_NE(IconOf<BigMapBuildingIcon>(*done), nullptr);
  EXPECT_TRUE(IconOf<BigMapBuildingIcon>(*done)->finishIcon->activeSelf());
  EXPECT_FALSE(IconOf<BigMapBuildingIcon>(*near)->finishIcon->activeSelf());

  // Go walks there and enters it.
  for (int i = 0; i < 3; ++i) mRandom->QueueInt(NO_ENCOUNTER);
  dialog = OpenInfo(manager, near);
  EXPECT_TRUE(dialog->goBtn->SimulateClick());
  // Long enough for all four tiles. The building being entered is the same shared record, and the
  // whole walk has caused one save.
  Seconds(3.2);
  EXPECT_EQ(VoManger::instance().mapVo->currentEnterBuildVo, near);
  EXPECT_EQ(mSaves, 1);
}

// Each tile reached clears the fog one tile around it. The goal (8, 5) is already clear, but the
// factory's column 9 is uncovered only by arriving there, so the moment of the change can be
// pinned down.
TEST_F(MapSceneTest, ABuildingUnderFogIsGreyWithItsGoButtonOffAndShakesOnceWhenItsFogLifts) {
  auto far = AddBuilding("Factory", 9, 5);
  ClearFogAround(7, 5);  // the walk to (7, 5) clears column 8 on its last tile
  BigMapLogicManger& manager = OpenMap();
  BigMapBuildingIcon* icon = IconOf<BigMapBuildingIcon>(*far);
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->isCurrentUnderFog());
  EXPECT_EQ(icon->buildingIcon->sprite(), icon->grayIcon);
  EXPECT_EQ(icon->buildingIcon->sortingOrder(), -5);
  // The star groups are indexed by level minus one, so level 3 lights index 2 and leaves index 0
  // dark.
  EXPECT_TRUE(icon->starGroupArray[2]->activeSelf()) << "level 3";
  EXPECT_FALSE(icon->starGroupArray[0]->activeSelf());

  BigMapBuildingInfoDialog* dialog = OpenInfo(manager, far);
  EXPECT_FALSE(dialog->goBtn->interactable());
  dialog->Close();

  // Two draws for the three tiles to (8, 5). They are separate from the float queue that feeds the
  // shake.
  for (int i = 0; i < 2; ++i) mRandom->QueueInt(NO_ENCOUNTER);
  for (int i = 0; i < 200; ++i) mRandom->QueueFloat(0.5f);  // the shake's jolts
  // Confirms the move on the manager directly, so no tap or dialog is involved.
  manager.GUIConfirmMoveToTile({8, 5});
  Seconds(1.8);  // (6, 5) and (7, 5) clear up to column 8
  EXPECT_TRUE(icon->isCurrentUnderFog());
  // No shake yet while the icon is still under fog; it must start with the lifting and not with
  // the walk.
  EXPECT_FALSE(eng::Tweens::IsTweening(&icon->buildingIcon->gameObject()));
  Seconds(0.4);  // (8, 5): column 9 clears
  EXPECT_FALSE(icon->isCurrentUnderFog());
  EXPECT_EQ(icon->buildingIcon->sprite(), icon->normalIcon);
  EXPECT_TRUE(eng::Tweens::IsTweening(&icon->buildingIcon->gameObject())) << "the show-up shake";
  // One more second is enough for the shake to end. It does not start again, although the building
  // stays uncovered.
  Seconds(1.0);
  EXPECT_FALSE(eng::Tweens::IsTweening(&icon->buildingIcon->gameObject()));
}

TEST_F(MapSceneTest, SafeHousesAndOutpostsUseTheSecondDialogAndTheirOwnIcons) {
  // The three buildings stand within one tile of the player at (5, 5), inside the block the
  // fixture cleared, so taps on them are not stopped by fog.
  auto own = AddBuilding("SafeHouse", 6, 5);
  own->isSetAsSafeHouse = true;
  auto other = AddBuilding("SafeHouse", 4, 4);
  auto outpost = AddBuilding("NPC", 6, 4);
  OpenMap();
  auto* ownIcon = IconOf<BigMapSafeHouseIcon>(*own);
  auto* otherIcon = IconOf<BigMapSafeHouseIcon>(*other);
  ASSERT_NE(ownIcon, nullptr);
  ASSERT_NE(otherIcon, nullptr);
  EXPECT_TRUE(ownIcon->fullIcon->gameObject().activeSelf());
  EXPECT_FALSE(ownIcon->emptyIcon->gameObject().activeSelf());
  EXPECT_EQ(ownIcon->fullIcon->sprite(), ownIcon->fullIconNormal);
  EXPECT_TRUE(otherIcon->emptyIcon->gameObject().activeSelf());

  struct Case {
    std::shared_ptr<BuildingVo> building;
    std::string finish;
  };
  // The tap picks the second dialog asset, but its C++ class is the same as the ordinary one. The
  // progress text tells the cases apart: one text for the player's own house, another for a
  // different safe house, and an empty one for an outpost.
  const Case cases[] = {{own, English("Dialog_BuildingInfo_05")},
                        {other, English("Dialog_BuildingInfo_04")},
                        {outpost, ""}};
  for (const Case& c : cases) {
    TapTile(c.building->x, c.building->y);
    QFDialogBasic* shown = FindShown("BigMapBuildingSafeHouseDialog");
    ASSERT_NE(shown, nullptr) << c.building->metaBuildingType;
    auto* dialog = dynamic_cast<BigMapBuildingInfoDialog*>(shown);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Label(dialog->finishPercentTF), c.finish) << c.building->metaBuildingType;
    // Closed within the loop, so that the next pass finds the dialog its own tap opened and not
    // this one.
    dialog->Close();
  }
  EXPECT_EQ(FindShown("BigMapBuildingInfoDialog"), nullptr);
}

TEST_F(MapSceneTest, ARowWithFewerFindsThanIconsHidesTheRest) {
  auto tutorial = AddBuilding("Tutorial", 6, 6);  // three finds, four icons
  BigMapLogicManger& manager = OpenMap();
  BigMapBuildingInfoDialog* dialog = OpenInfo(manager, tutorial);
  // The prefab has a fixed set of four icons. Surplus ones must be switched off, not merely left
  // without a sprite.
  ASSERT_EQ(dialog->allIconArray.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(dialog->allIconArray[i]->activeSelf()) << i;
  EXPECT_FALSE(dialog->allIconArray[3]->activeSelf());
}

TEST_F(MapSceneTest, ThePathLineFollowsTheWalkAndTheFogLayerLosesTheClearedTiles) {
  ClearFogAround(9, 5);
  // Set before the map opens, because the player's sprite is picked from this value when the scene
  // is built.
  VoManger::instance().gameVo->playerCharacterType = 2;
  OpenMap();
  eng::GameObject* player = eng::GameObject::Find("SceneRoot/BigMapPlayer");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->GetComponent<eng::SpriteRenderer>()->sprite()->name(), "Img/BigMap/Player/Player_2");
  auto* fog = eng::GameObject::Find("SceneRoot/Fog")->GetComponent<eng::Tilemap>();
  EXPECT_FALSE(fog->HasTile(5, 5));
  EXPECT_TRUE(fog->HasTile(20, 10));
  auto* path = eng::GameObject::Find("SceneRoot/PlayerPath")->GetComponent<BigMapPlayerPathRender>();
  // Without a walk the line has no points and the goal marker is hidden; the same state must
  // return after arrival.
  EXPECT_EQ(path->lineRender()->positionCount(), 0);
  EXPECT_FALSE(path->targetPos()->activeSelf());

  for (int i = 0; i < 3; ++i) mRandom->QueueInt(NO_ENCOUNTER);
  TapTile(9, 5);
  Seconds(1.0);
  EXPECT_TRUE(path->isRenderPath());
  EXPECT_TRUE(path->targetPos()->activeSelf());
  // The marker sits at the centre of the goal tile: (9, 5) gives (11.4, 6.6).
  EXPECT_NEAR(path->targetPos()->transform().position().x, 9 * 1.2f + 0.6f, 1e-4f);
  EXPECT_NEAR(path->targetPos()->transform().position().y, 5 * 1.2f + 0.6f, 1e-4f);
  const auto& points = path->lineRender()->points();
  ASSERT_GE(points.size(), 2u);
  // Drawn in Update, before this frame's tween step: at most one frame behind.
  EXPECT_NEAR(points.front().x, player->transform().position().x, 0.05f);
  EXPECT_NEAR(points.back().x, 9 * 1.2f + 0.6f, 1e-4f);
  // The path has five tiles, counting the start. The line runs from the player's present position
  // through the tiles from moveIndex on: with moveIndex 2 those are x = 7, 8 and 9, so 5 - 2 + 1 =
  // 4 points.
  EXPECT_EQ(points.size(), 5u - static_cast<size_t>(path->moveIndex()) + 1u);
  Seconds(2.5);
  EXPECT_FALSE(path->isRenderPath());
  EXPECT_EQ(path->lineRender()->positionCount(), 0);
  EXPECT_FALSE(path->targetPos()->activeSelf());
  EXPECT_FALSE(fog->HasTile(10, 6)) << "the block around the goal";
  // The clearing reaches one tile from the goal, so column 10 is open while column 11 keeps its
  // fog.
  EXPECT_TRUE(fog->HasTile(11, 5));
}
