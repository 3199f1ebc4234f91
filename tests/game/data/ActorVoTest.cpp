/*
 * Checks how ActorVo takes a hit off its blood: each row gives the blood before, the hit, and the
 * blood expected afterwards.
 */
#include "game/data/records/ActorVo.h"

#include "tests/game/data/RecordsFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class ActorVoTest : public records_test::RecordsTest {};

struct SubBloodCase {
  int blood;
  int hit;
  int left;
};

class ActorVoSubBloodTest : public ActorVoTest, public ::testing::WithParamInterface<SubBloodCase> {};

TEST_P(ActorVoSubBloodTest, TakesTheAbsoluteValueAndStopsAtZero) {
  ActorVo vo;
  vo.blood = GetParam().blood;
  vo.SubBlood(GetParam().hit);
  EXPECT_EQ(vo.blood, GetParam().left);
}

// The sign of a hit does not matter, so 10 becomes 7 for both 3 and -3. The smallest int has no
// positive counterpart, so plainly negating it would overflow; that row still expects 0.
INSTANTIATE_TEST_SUITE_P(Hits, ActorVoSubBloodTest,
                         ::testing::Values(SubBloodCase{10, 3, 7}, SubBloodCase{10, -3, 7}, SubBloodCase{2, 5, 0},
                                           SubBloodCase{0, 1, 0}, SubBloodCase{5, 0, 5},
                                           SubBloodCase{5, std::numeric_limits<int>::min(), 0}));

}  // namespace
