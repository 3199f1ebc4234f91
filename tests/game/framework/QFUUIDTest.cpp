/*
 * Checks the two kinds of id: integers that count up from 1 until the singleton is reset, and text
 * ids of a fixed shape that do not repeat.
 */
#include "game/framework/QFUUID.h"

#include "tests/game/framework/FrameworkTest.h"

#include <regex>
#include <set>

namespace {

class QFUUIDTest : public FrameworkTest {};

TEST_F(QFUUIDTest, IntIdsCountFromOnePerProcess) {
  EXPECT_EQ(QFUUID::instance().GetIntUID(), 1);
  EXPECT_EQ(QFUUID::instance().GetIntUID(), 2);
  QFUUID::ResetInstance();
  EXPECT_EQ(QFUUID::instance().GetIntUID(), 1);
}

TEST_F(QFUUIDTest, GuidsAreFreshLowerCaseHexInGroups) {
  const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    // Odd rounds take GetGUID and even rounds GetShortUID, 50 of each. Both go into one set, so
    // they must not collide with each other either.
    const std::string guid = i % 2 ? QFUUID::instance().GetGUID() : QFUUID::instance().GetShortUID();
    EXPECT_TRUE(std::regex_match(guid, shape)) << guid;
    EXPECT_TRUE(seen.insert(guid).second) << "repeated " << guid;
  }
}

}  // namespace
