/*
 * Checks the table that splits a run of 1 to 9 free tiles into room widths, and the function that
 * picks one split from it. The table is shared state: a pick reorders the stored partition and
 * hands out a copy of the result, so what a test expects depends on the picks made before it, and
 * a process reset stands between tests. Scripted draws pin down exact orders, while seeded draws
 * check that random floors are tiled without gaps or overlaps.
 */
#include "game/scenes/generation/RoomRandomTemplate.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Partition = RoomRandomTemplate::Partition;

class RoomRandomTemplateTest : public ::testing::Test {
 protected:
  void SetUp() override { NewProcess(); }
  void TearDown() override { NewProcess(); }
  // Picks leave stored partitions reordered, and the orders expected below count from the table's
  // initial order, such as {1, 2} for the two-room split of 3. Hence the reset on both sides of a
  // test.
  static void NewProcess() {
    eng::ResetProcess();
  }

  // Takes the partition by value, so sorting leaves the table alone. Comparisons go through it
  // because a pick may have left the same widths in another order.
  static Partition Sorted(Partition partition) {
    std::sort(partition.begin(), partition.end());
    return partition;
  }
};

TEST_F(RoomRandomTemplateTest, EveryRowHoldsDistinctPartitionsOfItsLengthIntoWidthsOneToThree) {
  const RoomRandomTemplate::Table& table = RoomRandomTemplate::Template();
  ASSERT_EQ(table.size(), 9u);
  // The row index is the length minus one. Length 3 has three partitions into widths of at most 3
  // and the table holds two of them; length 6 has seven and the table holds five.
  const std::vector<std::size_t> counts = {1, 2, 2, 3, 3, 5, 6, 6, 8};
  for (std::size_t row = 0; row < table.size(); ++row) {
    const int length = static_cast<int>(row) + 1;
    EXPECT_EQ(table[row].size(), counts[row]) << "length " << length;
    std::vector<Partition> seen;
    for (const Partition& partition : table[row]) {
      EXPECT_EQ(std::accumulate(partition.begin(), partition.end(), 0), length);
      for (int32_t width : partition) {
        EXPECT_GE(width, 1);
        EXPECT_LE(width, 3);
      }
      // Seen holds sorted partitions, so {1, 2} and {2, 1} in one row would count as a duplicate.
      EXPECT_EQ(std::count(seen.begin(), seen.end(), Sorted(partition)), 0) << "length " << length;
      seen.push_back(Sorted(partition));
    }
  }
}

// A partition whose widths lie between 1 and 3 and add up to length, yet which the table leaves
// out. The two listed for length 6 explain why its row has five entries and not seven.
struct Forbidden {
  int length;
  Partition partition;  // sorted
};

class RoomRandomTemplateForbiddenTest : public RoomRandomTemplateTest,
                                        public ::testing::WithParamInterface<Forbidden> {};

TEST_P(RoomRandomTemplateForbiddenTest, IsNotInTheTable) {
  const std::vector<Partition>& row = RoomRandomTemplate::Template()[static_cast<std::size_t>(GetParam().length) - 1];
  for (const Partition& partition : row) EXPECT_NE(Sorted(partition), GetParam().partition);
}

INSTANTIATE_TEST_SUITE_P(Partitions, RoomRandomTemplateForbiddenTest,
                         ::testing::Values(Forbidden{3, {3}}, Forbidden{4, {1, 3}}, Forbidden{5, {2, 3}},
                                           Forbidden{6, {3, 3}}, Forbidden{6, {1, 1, 1, 1, 1, 1}}));

// A partition of n widths uses n draws: one for its index in the row and n - 1 for the swaps. For
// length 9, the draws 0, 4, 3, 2, 1, 0 take {1, 1, 1, 2, 2, 2} and swap positions 5 and 4, then 4
// and 3, down to 1 and 0, which carries a 2 to the front: {2, 1, 1, 1, 2, 2}.
struct PickCase {
  int32_t length;
  std::vector<int> draws;  // the partition's index, then the shuffle from the last index down
  Partition laid;
};

class RoomRandomTemplatePickTest : public RoomRandomTemplateTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(RoomRandomTemplatePickTest, DrawsThePartitionThenShufflesIt) {
  const PickCase& c = GetParam();
  zs::test::ScriptedRandom& random = zs::test::ScriptedRandom::Install();
  for (int r : c.draws) random.QueueInt(r);
  EXPECT_EQ(RoomRandomTemplate::GetRoomGenTemplateByEmptySize(c.length), c.laid);
  // A draw from an empty queue fails the test, so with nothing left over the pick made exactly the
  // listed draws.
  EXPECT_EQ(random.pendingInts(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, RoomRandomTemplatePickTest,
    ::testing::Values(PickCase{1, {0}, {1}}, PickCase{2, {0, 0}, {1, 1}}, PickCase{2, {1}, {2}},
                      PickCase{3, {1, 0}, {2, 1}}, PickCase{4, {2, 0}, {2, 2}},
                      // [1, 2, 3]: swap 2 with 0, then 1 with 0; or 2 with 1, then 1 with 0.
                      PickCase{6, {4, 0, 0}, {2, 3, 1}}, PickCase{6, {4, 1, 0}, {3, 1, 2}},
                      PickCase{7, {5, 1, 0}, {3, 1, 3}}, PickCase{9, {7, 1, 0}, {3, 3, 3}},
                      PickCase{9, {0, 4, 3, 2, 1, 0}, {2, 1, 1, 1, 2, 2}}));

TEST_F(RoomRandomTemplateTest, ATwoRoomPartitionIsReversedByEveryPick) {
  zs::test::ScriptedRandom& random = zs::test::ScriptedRandom::Install();
  for (int i = 0; i < 3; ++i) {
    // Draw 1 selects the second entry for length 3, and draw 0 swaps its position 1 with position
    // 0.
    random.QueueInt(1);
    random.QueueInt(0);
  }
  EXPECT_EQ(RoomRandomTemplate::GetRoomGenTemplateByEmptySize(3), (Partition{2, 1}));
  EXPECT_EQ(RoomRandomTemplate::GetRoomGenTemplateByEmptySize(3), (Partition{1, 2}));
  EXPECT_EQ(RoomRandomTemplate::GetRoomGenTemplateByEmptySize(3), (Partition{2, 1}));
  // The stored partition is the one reordered.
  EXPECT_EQ(RoomRandomTemplate::Template()[2][1], (Partition{2, 1}));
}

TEST_F(RoomRandomTemplateTest, TheOrderCarriesOverToTheNextPickOfTheSamePartition) {
  zs::test::ScriptedRandom& random = zs::test::ScriptedRandom::Install();
  // Both picks get the same draws; the results differ because the second one starts from the order
  // the first one stored.
  for (int r : {4, 0, 0, 4, 0, 0}) random.QueueInt(r);
  EXPECT_EQ(RoomRandomTemplate::GetRoomGenTemplateByEmptySize(6), (Partition{2, 3, 1}));
  // [2, 3, 1]: swap 2 with 0 gives [1, 3, 2], then 1 with 0 gives [3, 1, 2].
  EXPECT_EQ(RoomRandomTemplate::GetRoomGenTemplateByEmptySize(6), (Partition{3, 1, 2}));
}

TEST_F(RoomRandomTemplateTest, AHandedOutPartitionIsACopy) {
  zs::test::ScriptedRandom& random = zs::test::ScriptedRandom::Install();
  random.QueueInt(1);
  random.QueueInt(0);
  Partition laid = RoomRandomTemplate::GetRoomGenTemplateByEmptySize(3);
  // The extra 9 stays in the caller's vector. The stored entry shows just the pick's own reversal
  // of {1, 2}.
  laid.push_back(9);
  EXPECT_EQ(RoomRandomTemplate::Template()[2][1], (Partition{2, 1}));
}

class RoomRandomTemplateOutOfRangeTest : public RoomRandomTemplateTest,
                                         public ::testing::WithParamInterface<int32_t> {};

TEST_P(RoomRandomTemplateOutOfRangeTest, LogsAndGivesNothingWithoutADraw) {
  zs::test::ScriptedRandom::Install();  // fails the test if anything is drawn
  zs::test::LogCapture log;
  EXPECT_TRUE(RoomRandomTemplate::GetRoomGenTemplateByEmptySize(GetParam()).empty());
  ASSERT_EQ(log.lines().size(), 1u) << log.Dump();
  EXPECT_EQ(log.lines()[0].type, eng::LogType::Error);
  EXPECT_EQ(log.lines()[0].text, "Can't find random template with empty size : " + std::to_string(GetParam()));
}

// 0 and 10 are the nearest lengths without a row, one on either side of 1 to 9.
INSTANTIATE_TEST_SUITE_P(Lengths, RoomRandomTemplateOutOfRangeTest, ::testing::Values(0, 10, 11, -1));

// A floor of free runs of 1 to 9 tiles between single blocked tiles, as the
// building generator meets them.
std::vector<bool> RandomFloor(int runs) {
  std::vector<bool> blocked;
  for (int i = 0; i < runs; ++i) {
    // The upper bound is exclusive, so the length stays within the table's rows; a run of 10 would
    // get an empty partition and an error in the log.
    const int length = eng::Random::Range(1, 10);
    blocked.insert(blocked.end(), static_cast<std::size_t>(length), false);
    blocked.push_back(true);
  }
  return blocked;
}

TEST_F(RoomRandomTemplateTest, PartitionsLaidLeftToRightCoverTheFreeFloorExactly) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    eng::Random::InitState(seed);
    const std::vector<bool> blocked = RandomFloor(12);
    std::vector<int> cover(blocked.size(), 0);
    std::size_t x = 0;
    while (x < blocked.size()) {
      if (blocked[x]) {
        ++x;
        continue;
      }
      std::size_t end = x;
      while (end < blocked.size() && !blocked[end]) ++end;
      const Partition laid = RoomRandomTemplate::GetRoomGenTemplateByEmptySize(static_cast<int32_t>(end - x));
      // Read before x moves, while end - x is still the run's length. A run on tiles 4 to 6 has
      // end 7 and uses row 2; laying {2, 1} covers tiles 4 and 5, then 6, and leaves x at 7.
      const std::vector<Partition>& row = RoomRandomTemplate::Template()[end - x - 1];
      EXPECT_TRUE(std::any_of(row.begin(), row.end(), [&](const Partition& p) { return Sorted(p) == Sorted(laid); }))
          << "seed " << seed << ": laid widths are not a partition of the table";
      for (int32_t width : laid) {
        ASSERT_GE(width, 1) << "seed " << seed;
        for (int32_t i = 0; i < width; ++i, ++x) {
          ASSERT_LT(x, cover.size()) << "seed " << seed;
          ++cover[x];
        }
      }
      EXPECT_EQ(x, end) << "seed " << seed;
      // Puts x back on the run's end even if the check above failed, so that one bad run does not
      // shift the following ones.
      x = end;
    }
    for (std::size_t tile = 0; tile < blocked.size(); ++tile) {
      // A count of 2 would mean overlapping rooms, and 0 on a free tile a gap.
      EXPECT_EQ(cover[tile], blocked[tile] ? 0 : 1) << "seed " << seed << " tile " << tile;
    }
  }
}

TEST_F(RoomRandomTemplateTest, BothPartitionsOfARunOfThreeComeUpAndTheTwoRoomOneInBothOrders) {
  // A fixed seed makes the 400 picks repeatable. They share one stored table, so {1, 2} and {2, 1}
  // are the same entry seen after different numbers of reversals.
  eng::Random::InitState(7);
  std::vector<Partition> laid;
  for (int i = 0; i < 400; ++i) laid.push_back(RoomRandomTemplate::GetRoomGenTemplateByEmptySize(3));
  for (const Partition& expected : {Partition{1, 1, 1}, Partition{1, 2}, Partition{2, 1}}) {
    EXPECT_NE(std::find(laid.begin(), laid.end(), expected), laid.end());
  }
}

}  // namespace
