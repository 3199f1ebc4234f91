/*
 * Loads weapon records and checks their members, first through the resource cache and then
 * straight from text. GetMetaPath or GetHandMetaPath gives a path, GetRes turns it into a record
 * from the fixture folder, and the tests compare values and template names. The last test leaves
 * the folder out and hands faulty text to Parse, which must return null and log one error with the
 * path and the cause.
 */
#include "game/data/config/MetaWeaponInfo.h"

#include "engine/core/ProcessReset.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "game/framework/QFResource.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The process is reset on both sides of a test, and the resource root is set after the first
// reset, so a test body begins with the fixture folder in place. GoogleTest builds a new fixture
// object per test, which gives each one its own mRes.
class MetaWeaponInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ResetProcess();
    eng::Resources::SetRoot(std::string(ZS_TEST_FIXTURES) + "/config/WeaponResources");
  }
  void TearDown() override {
    eng::ResetProcess();
  }

  QFResource mRes;
};

TEST_F(MetaWeaponInfoTest, PathsFollowTheWeaponFolder) {
  EXPECT_EQ(MetaWeaponInfo::GetMetaPath("Item1013"), "Meta/Weapon/Item1013");
  EXPECT_EQ(MetaWeaponInfo::GetHandMetaPath(), "Meta/Weapon/MetaWeaponHand");
}

TEST_F(MetaWeaponInfoTest, GunRecordLoadsEveryFieldAndItsTemplates) {
  // The capture must exist before the load. The check for no lines then shows that a good record
  // loads without writing to the log at all.
  zs::test::LogCapture log;
  auto gun = mRes.GetRes<MetaWeaponInfo>(MetaWeaponInfo::GetMetaPath("Item1013"));
  ASSERT_NE(gun, nullptr) << log.Dump();
  EXPECT_TRUE(log.lines().empty()) << log.Dump();
  EXPECT_FLOAT_EQ(gun->attackRange, 4.5f);
  EXPECT_EQ(gun->attackValue, 25);
  EXPECT_FLOAT_EQ(gun->coolDown, 0.6f);
  EXPECT_FLOAT_EQ(gun->missRate, 0.85f);
  EXPECT_FLOAT_EQ(gun->criticalRate, 0.1f);
  EXPECT_FLOAT_EQ(gun->recoil, 2.5f);
  EXPECT_EQ(gun->weaponType, MetaWeaponInfo::WEAPON_TYPE::PISTOL);
  EXPECT_TRUE(gun->isShootBullet());
  EXPECT_EQ(gun->bulletMetaID, "Item1050");
  EXPECT_EQ(gun->soundFX, "Pistol");
  // Each template pointer is asserted before its name is read, because a null one would crash the
  // whole test program instead of failing this test.
  ASSERT_NE(gun->BulletPrefab, nullptr);
  EXPECT_EQ(gun->BulletPrefab->name(), "Bullet01");
  ASSERT_NE(gun->ShellPrefab, nullptr);
  EXPECT_EQ(gun->ShellPrefab->name(), "Shell01");
  ASSERT_NE(gun->SparkPrefab, nullptr);
  EXPECT_EQ(gun->SparkPrefab->name(), "Spark01");
  ASSERT_NE(gun->WeaponPrefab, nullptr);
  EXPECT_EQ(gun->WeaponPrefab->name(), "Pistol");
  ASSERT_NE(gun->BulletIconPrefab, nullptr);
  EXPECT_EQ(gun->BulletIconPrefab->name(), "BulletIcon01");
  EXPECT_EQ(gun->resourcePath(), "Meta/Weapon/Item1013");

  // Cached: the same record on the next request.
  EXPECT_EQ(mRes.GetRes<MetaWeaponInfo>("Meta/Weapon/Item1013"), gun);
}

TEST_F(MetaWeaponInfoTest, ColdWeaponHasNoGunParts) {
  auto knife = mRes.GetRes<MetaWeaponInfo>(MetaWeaponInfo::GetMetaPath("Item1020"));
  ASSERT_NE(knife, nullptr);
  EXPECT_EQ(knife->weaponType, MetaWeaponInfo::WEAPON_TYPE::COLD_WEAPON);
  EXPECT_FALSE(knife->isShootBullet());
  // The gun members of a cold weapon read as null, 0 and empty text, so code that fires bullets
  // has to ask isShootBullet first.
  EXPECT_EQ(knife->BulletPrefab, nullptr);
  EXPECT_EQ(knife->ShellPrefab, nullptr);
  EXPECT_FLOAT_EQ(knife->recoil, 0.0f);
  EXPECT_EQ(knife->bulletMetaID, "");
  ASSERT_NE(knife->WeaponPrefab, nullptr);
  EXPECT_EQ(knife->WeaponPrefab->name(), "Knife");
}

TEST_F(MetaWeaponInfoTest, BareHandsRecordLoads) {
  auto hand = mRes.GetRes<MetaWeaponInfo>(MetaWeaponInfo::GetHandMetaPath());
  ASSERT_NE(hand, nullptr);
  // NONE belongs to a real record with its own attack value and range, not to a failed load. It
  // has no WeaponPrefab, so users of that pointer must expect null here.
  EXPECT_EQ(hand->weaponType, MetaWeaponInfo::WEAPON_TYPE::NONE);
  EXPECT_FALSE(hand->isShootBullet());
  EXPECT_EQ(hand->attackValue, 3);
  EXPECT_FLOAT_EQ(hand->attackRange, 0.8f);
  EXPECT_EQ(hand->soundFX, "Punch");
  EXPECT_EQ(hand->BulletPrefab, nullptr);
  EXPECT_EQ(hand->WeaponPrefab, nullptr);
}

TEST_F(MetaWeaponInfoTest, WeaponItemWithoutARecordGivesNothingAndIsLogged) {
  zs::test::LogCapture log;
  EXPECT_EQ(mRes.GetRes<MetaWeaponInfo>(MetaWeaponInfo::GetMetaPath("Item1999")), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Can't load res in Resource folder with path: Meta/Weapon/Item1999"))
      << log.Dump();
}

TEST_F(MetaWeaponInfoTest, FaultyRecordsDoNotLoadAndNameTheMember) {
  // Valid members without braces or weaponType; each case adds the rest. The coolDown and soundFX
  // cases repeat a key from this fragment and so rely on the later value being the one that
  // counts.
  const std::string gun = R"("attackRange": 4, "attackValue": 20, "coolDown": 0.5, "missRate": 0.8,
                             "criticalRate": 0.1, "soundFX": "Rifle")";
  // Each pair is the text to parse and a piece that its error must contain. Two cases of
  // weaponType 3 leave out either bulletMetaID or BulletPrefab, which shows that this type needs
  // both. The record with criticalRate -0.1 has missRate 1, and only criticalRate is named.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"attackValue": 20, "coolDown": 0.5, "missRate": 0.8, "criticalRate": 0.1, "weaponType": 1, "soundFX": "K"})",
       "\"attackRange\" is missing"},
      {R"({"attackRange": 1, "attackValue": 2, "coolDown": 1, "missRate": 1.5, "criticalRate": 0, "weaponType": 1,
          "soundFX": "K"})",
       "\"missRate\" is 1.5"},
      {R"({"attackRange": 1, "attackValue": 2, "coolDown": 1, "missRate": 1, "criticalRate": -0.1, "weaponType": 1,
          "soundFX": "K"})",
       "\"criticalRate\""},
      {"{" + gun + R"(, "weaponType": 3, "BulletPrefab": "Prefab/Weapon/Bullet01"})", "\"bulletMetaID\""},
      {"{" + gun + R"(, "weaponType": 3, "bulletMetaID": "Item1051"})", "\"BulletPrefab\""},
      {"{" + gun + R"(, "weaponType": 1, "WeaponPrefab": "Prefab/Weapon/Nothing"})",
       "\"WeaponPrefab\" names the object template \"Prefab/Weapon/Nothing\""},
      {"{" + gun + R"(, "weaponType": 7})", "\"weaponType\""},
      {"{" + gun + R"(, "weaponType": "PISTOL"})", "\"weaponType\""},
      {"{" + gun + R"(, "weaponType": 1, "coolDown": -1})", "\"coolDown\""},
      {"{" + gun + R"(, "weaponType": 1, "attackSpeed": 3})", "\"attackSpeed\" is not a member"},
      {"{" + gun + R"(, "weaponType": 1, "soundFX": ""})", "\"soundFX\" is empty"},
      {"not json", "not valid JSON"},
  };
  for (const auto& [json, member] : cases) {
    // A new capture per case keeps the count of errors from adding up over the loop.
    zs::test::LogCapture log;
    EXPECT_EQ(MetaWeaponInfo::Parse(json, "Meta/Weapon/Test"), nullptr) << json;
    ASSERT_EQ(log.Count(eng::LogType::Error), 1) << json << "\n" << log.Dump();
    EXPECT_TRUE(log.Contains(eng::LogType::Error, "Meta/Weapon/Test")) << log.Dump();
    EXPECT_TRUE(log.Contains(eng::LogType::Error, member)) << member << "\n" << log.Dump();
  }
}

}  // namespace
