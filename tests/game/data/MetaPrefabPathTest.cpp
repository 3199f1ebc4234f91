/*
 * Checks the table that maps prefab names to resource paths. Each test starts from a reset
 * process, because the shared instance accepts only one successful load. GetPath returns a pointer
 * to the stored path, or null with an error line for an unknown name. Malformed JSON must throw
 * and leave no entry behind.
 */
#include "game/data/config/MetaPrefabPath.h"

#include "engine/core/ProcessReset.h"
#include "game/data/config/MetaJson.h"
#include "tests/game/data/ConfigTableTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MetaPrefabPathTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::ResetProcess(); }
  void TearDown() override { eng::ResetProcess(); }
};

TEST_F(MetaPrefabPathTest, EveryNameOfPrefabPathGivesItsPath) {
  MetaPrefabPath::instance().Initialize(ReadConfigFixture("PrefabConfig.json"));
  zs::test::LogCapture log;
  const std::string* door = MetaPrefabPath::instance().GetPath("DoorLeft");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(*door, "Prefab/Door/DoorLeft");
  ASSERT_NE(MetaPrefabPath::instance().GetPath("OfficeA"), nullptr);
  EXPECT_EQ(*MetaPrefabPath::instance().GetPath("OfficeA"), "Prefab/Room/OfficeA");
  EXPECT_TRUE(log.lines().empty()) << log.Dump();
}

TEST_F(MetaPrefabPathTest, AnUnknownNameLogsAndYieldsNone) {
  MetaPrefabPath::instance().Initialize(ReadConfigFixture("PrefabConfig.json"));
  zs::test::LogCapture log;
  // Only the case differs from DoorLeft, so names have to match exactly.
  EXPECT_EQ(MetaPrefabPath::instance().GetPath("doorleft"), nullptr);
  ASSERT_EQ(log.lines().size(), 1u) << log.Dump();
  EXPECT_EQ(log.lines()[0].type, eng::LogType::Error);
  EXPECT_EQ(log.lines()[0].text, "Can't find prefab with name: doorleft chekc PrefabConfig.json");
}

class MetaPrefabPathBadRootTest : public MetaPrefabPathTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MetaPrefabPathBadRootTest, StopsTheLoadAndLeavesNoPath) {
  EXPECT_THROW(MetaPrefabPath::instance().Initialize(GetParam()), ConfigLoadError);
  zs::test::LogCapture log;
  // Several roots hold a valid entry A before the faulty part. Finding it here would mean that
  // entries were stored before the whole text had been checked.
  EXPECT_EQ(MetaPrefabPath::instance().GetPath("A"), nullptr);
}

// The roots cover a missing PrefabPath member, an array in place of the object, a number or null
// as a path, an array as root, and text that ends too early.
INSTANTIATE_TEST_SUITE_P(Roots, MetaPrefabPathBadRootTest,
                         ::testing::Values(R"({"Paths": {"A": "Prefab/A"}})", R"({"PrefabPath": ["A"]})",
                                           R"({"PrefabPath": {"A": "Prefab/A", "B": 3}})",
                                           R"({"PrefabPath": {"A": "Prefab/A", "B": null}})", R"(["PrefabPath"])",
                                           R"({"PrefabPath": {"A": "Prefab/A")"));

TEST_F(MetaPrefabPathTest, ASecondInitializeIsIgnored) {
  MetaPrefabPath::instance().Initialize(ReadConfigFixture("PrefabConfig.json"));
  const std::string* door = MetaPrefabPath::instance().GetPath("DoorLeft");
  zs::test::LogCapture log;
  MetaPrefabPath::instance().Initialize(R"({"PrefabPath": {"DoorLeft": "Elsewhere"}})");
  // Compares addresses, not text: a pointer handed out before the second call must still be the
  // one the table returns.
  EXPECT_EQ(MetaPrefabPath::instance().GetPath("DoorLeft"), door);
  EXPECT_EQ(*door, "Prefab/Door/DoorLeft");
  EXPECT_EQ(log.Count(eng::LogType::Error), 1) << log.Dump();
}

}  // namespace
