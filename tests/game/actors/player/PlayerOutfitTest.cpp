/*
 * Checks that the items a player record lists as worn appear as sprites on the spawned hero, and
 * that the pictures for a set of items can be loaded. The dressing tests change equipmentList
 * through Wear, which also lets two frames pass, and then read a sprite's resource path by its
 * place in the hero's hierarchy. The last test loads pictures by path and doesn't look at the
 * hero.
 */
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/res/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/player/PlayerFashionClothMonitor.h"
#include "game/data/records/ItemVo.h"
#include "game/data/records/PlayerVo.h"
#include "tests/game/actors/player/PlayerTestFixture.h"

#include <map>
#include <string>

namespace {

class PlayerOutfitTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    mPlayer = SpawnPlayer(0, 0.0f);  // David, size M
    Frames(1);
    mMonitor = mPlayer->GetComponent<PlayerFashionClothMonitor>();
    ASSERT_NE(mMonitor, nullptr);
  }
  // Slot 0 is the hat, 1 the shirt and 2 the bag in these tests; an empty metaID leaves the slot
  // bare. worn is a reference into equipmentList, so assigning to it changes the record itself.
  void Wear(int slot, const std::string& metaID) {
    // As the bag dialog does it: the old item comes off, the new one goes on.
    auto& worn = player().equipmentList[static_cast<size_t>(slot)];
    if (worn) worn->SetIsWear(false);
    worn = metaID.empty() ? nullptr : PutInBag(metaID, 1);
    if (worn) worn->SetIsWear(true);
    Frames(2);  // the wear-list change arrives at the end of a frame
  }
  // path starts below the hero and must lead to an object with a SpriteRenderer. A renderer
  // showing no sprite gives "".
  std::string SpriteOf(const char* path) const {
    auto* sprite = mPlayer->transform().Find(path)->gameObject().GetComponent<eng::SpriteRenderer>();
    return sprite->sprite() ? sprite->sprite()->resourcePath() : "";
  }
  eng::GameObject* mPlayer = nullptr;
  PlayerFashionClothMonitor* mMonitor = nullptr;
};

// These are both child names under Skeleton and picture name endings: lhand1 of Item2011 in size M
// is Img/Fashion/Item2011_M_lhand1.
const char* const BODY[] = {"body1", "body2", "lhand1", "lhand2", "rhand1", "rhand2"};

TEST_F(PlayerOutfitTest, AShirtDressesTheSixBodyPartsAndTakingItOffRestoresThem) {
  EXPECT_EQ(mMonitor->hatParts().size(), 1u);
  EXPECT_EQ(mMonitor->bodyParts().size(), 6u);
  EXPECT_EQ(mMonitor->bagParts().size(), 1u);
  // Recorded before anything is worn, because undressing is checked against these paths.
  std::map<std::string, std::string> own;
  for (const char* part : BODY) own[part] = SpriteOf((std::string("Skeleton/") + part).c_str());
  Wear(1, "Item2011");
  for (const char* part : BODY) {
    EXPECT_EQ(SpriteOf((std::string("Skeleton/") + part).c_str()), std::string("Img/Fashion/Item2011_M_") + part);
  }
  Wear(1, "");
  for (const char* part : BODY) EXPECT_EQ(SpriteOf((std::string("Skeleton/") + part).c_str()), own[part]);
}

TEST_F(PlayerOutfitTest, AHatWithoutAPictureKeepsThePreviousOne) {
  Wear(0, "Item2002");
  EXPECT_EQ(SpriteOf("Skeleton/head/hat"), "Img/Fashion/Item2002_M_hat");
  // A missing picture and an empty slot end differently: here the old hat stays, while the emptied
  // bag slot below loses its picture.
  Wear(0, "Item2011");  // a shirt id: there is no hat picture of it
  EXPECT_EQ(SpriteOf("Skeleton/head/hat"), "Img/Fashion/Item2002_M_hat");
  Wear(2, "Item2023");
  EXPECT_EQ(SpriteOf("Skeleton/body1/bag"), "Img/Fashion/Item2023_M_bag");
  Wear(2, "");
  EXPECT_EQ(SpriteOf("Skeleton/body1/bag"), "") << "no bag: the empty default";
}

TEST_F(PlayerOutfitTest, EveryWearableItemHasItsPicturesInEverySize) {
  const char* sizes[] = {"S", "M", "L"};
  for (const char* item : {"Item2001", "Item2002", "Item2003", "Item2004"}) {
    for (const char* s : sizes) EXPECT_NE(eng::Resources::Load<eng::Sprite>(std::string("Img/Fashion/") + item + "_" + s + "_hat"), nullptr);
  }
  for (const char* item : {"Item2021", "Item2022", "Item2023", "Item2024"}) {
    for (const char* s : sizes) EXPECT_NE(eng::Resources::Load<eng::Sprite>(std::string("Img/Fashion/") + item + "_" + s + "_bag"), nullptr);
  }
  // Shirts need a picture per body part: 4 items in 3 sizes with 6 parts make 72 loads.
  for (const char* item : {"Item2011", "Item2012", "Item2013", "Item2014"}) {
    for (const char* s : sizes) {
      for (const char* part : BODY) {
        EXPECT_NE(eng::Resources::Load<eng::Sprite>(std::string("Img/Fashion/") + item + "_" + s + "_" + part), nullptr)
            << item << s << part;
      }
    }
  }
}

}  // namespace
