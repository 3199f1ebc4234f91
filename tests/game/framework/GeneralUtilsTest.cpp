/*
 * Checks the general helpers for shuffling, random picks, directions, random positions and
 * transform resets. Where a result depends on chance, a scripted random source hands out queued
 * draws, so the outcome can be worked out by hand, and an empty queue at the end shows that each
 * draw was used. The long shuffle test instead uses real draws and checks properties that hold for
 * every outcome.
 */
#include "game/framework/GeneralUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/game/framework/FrameworkTest.h"
#include "tests/support/ScriptedRandom.h"

#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace {

class GeneralUtilsTest : public FrameworkTest {};

// A list of n elements takes n - 1 draws, so the empty list and the single element need none and
// stay as they are.
struct ShuffleCase {
  std::vector<std::string> input;
  std::vector<int> draws;  // j for i = n - 1 down to 1
  std::vector<std::string> expected;
};

class GeneralUtilsShuffleTest : public GeneralUtilsTest, public ::testing::WithParamInterface<ShuffleCase> {};

TEST_P(GeneralUtilsShuffleTest, SwapsEachElementWithOneBeforeIt) {
  auto& random = zs::test::ScriptedRandom::Install();
  for (int draw : GetParam().draws) random.QueueInt(draw);
  std::vector<std::string> list = GetParam().input;
  // With A, B, C and the draws 1, 0: element 2 swaps with 1, giving A, C, B, then element 1 swaps
  // with 0, giving C, A, B.
  GeneralUtils::ShuffleList(list);
  EXPECT_EQ(list, GetParam().expected);
  EXPECT_EQ(random.pendingInts(), 0u);
}

// ScriptedRandom fails the test when a draw lies outside the asked range, so
// these also pin that element i is swapped with one of 0 .. i - 1.
INSTANTIATE_TEST_SUITE_P(Table, GeneralUtilsShuffleTest,
                         ::testing::Values(ShuffleCase{{}, {}, {}}, ShuffleCase{{"A"}, {}, {"A"}},
                                           ShuffleCase{{"A", "B"}, {0}, {"B", "A"}},
                                           ShuffleCase{{"A", "B", "C"}, {0, 0}, {"B", "C", "A"}},
                                           ShuffleCase{{"A", "B", "C"}, {1, 0}, {"C", "A", "B"}},
                                           ShuffleCase{{"A", "B", "C", "D"}, {2, 0, 0}, {"B", "D", "A", "C"}}));

// Because an element is never swapped with itself, the result is one cycle through all places,
// which also rules out an element staying where it was.
TEST_F(GeneralUtilsTest, ShuffleNeverLeavesAnElementInPlaceAndMakesOneCycle) {
  for (int round = 0; round < 200; ++round) {
    std::array<int, 7> values{};
    std::iota(values.begin(), values.end(), 0);
    GeneralUtils::ShuffleArray(values);
    // Following value -> its new place from 0 must visit every place once.
    std::array<int, 7> placeOf{};
    for (int place = 0; place < 7; ++place) {
      EXPECT_NE(values[place], place) << "round " << round;
      // Turns the array round, from value at a place to place of a value. For 2, 0, 1 the walk
      // from 0 goes to 1, then 2, then back to 0, a cycle of length 3.
      placeOf[values[place]] = place;
    }
    int at = 0;
    int length = 0;
    do {
      at = placeOf[at];
      ++length;
    } while (at != 0 && length <= 7);
    EXPECT_EQ(length, 7) << "round " << round;
  }
}

TEST_F(GeneralUtilsTest, RandomElementDrawsAnIndexAndGivesNothingForEmpty) {
  auto& random = zs::test::ScriptedRandom::Install();
  std::vector<std::string> empty;
  EXPECT_EQ(GeneralUtils::GetRandomElementInList(empty), nullptr);
  std::vector<std::string>* absent = nullptr;
  // A null list is treated like an empty one: there is no element to point at, so the result is
  // null.
  EXPECT_EQ(GeneralUtils::GetRandomElementInList(absent), nullptr);

  std::vector<std::string> list = {"a", "b", "c"};
  random.QueueInt(2);
  const std::string* picked = GeneralUtils::GetRandomElementInList(list);
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(*picked, "c");

  const std::array<int, 2> array = {7, 9};
  random.QueueInt(0);
  const int* element = GeneralUtils::GetRandomElementInArray(array);
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(*element, 7);
  EXPECT_EQ(random.pendingInts(), 0u);
}

TEST_F(GeneralUtilsTest, DirectionWithAngleTurnsCounterClockwiseInDegrees) {
  struct Case {
    float angle;
    float x;
    float y;
  };
  // The angles -90 and 270 name the same direction, which covers negative values and those above
  // 180.
  for (const Case& c : {Case{0, 1, 0}, Case{90, 0, 1}, Case{180, -1, 0}, Case{-90, 0, -1}, Case{270, 0, -1},
                        Case{45, 0.70710678f, 0.70710678f}, Case{120, -0.5f, 0.8660254f}}) {
    const eng::Vector3 direction = GeneralUtils::GetDirectionWithAngle2D(c.angle);
    // Sine and cosine are not exact in floating point, so x and y get a tolerance, while z must be
    // exactly zero.
    EXPECT_NEAR(direction.x, c.x, 1e-6) << c.angle;
    EXPECT_NEAR(direction.y, c.y, 1e-6) << c.angle;
    EXPECT_EQ(direction.z, 0.0f);
  }
}

TEST_F(GeneralUtilsTest, RoundPosDrawsBothOffsetsInTheirRangesAndKeepsZ) {
  auto& random = zs::test::ScriptedRandom::Install();
  random.QueueFloat(0.25f);  // from -0.5 .. 0.5
  random.QueueFloat(-2.0f);  // from -2 .. 2, the end included
  // The first draw moves x and the second y: 1 + 0.25 is 1.25 and 2 - 2 is 0. With the draws
  // exchanged, -2 would lie outside the range of 0.5 allowed for x.
  const eng::Vector3 position = GeneralUtils::GetRoundPos2D({1, 2, 3}, 0.5f, 2.0f);
  EXPECT_FLOAT_EQ(position.x, 1.25f);
  EXPECT_FLOAT_EQ(position.y, 0.0f);
  EXPECT_FLOAT_EQ(position.z, 3.0f);
  EXPECT_EQ(random.pendingFloats(), 0u);
}

TEST_F(GeneralUtilsTest, QFResetClearsTheLocalTransform) {
  auto* parent = eng::GameObject::Create("Parent");
  // The parent is away from the origin, so a reset of the world position would differ from a local
  // one: the child must end at the parent's 10, 10, 0.
  parent->transform().SetPosition({10, 10, 0});
  auto* child = eng::GameObject::Create("Child", &parent->transform());
  eng::Transform& transform = child->transform();
  transform.SetLocalPosition({1, 2, 3});
  transform.SetLocalEulerAngles({0, 0, 45});
  transform.SetLocalScale({2, -1, 1});
  GeneralUtils::QFReset(&transform);
  EXPECT_EQ(transform.localPosition(), eng::Vector3::zero());
  EXPECT_EQ(transform.localEulerAngles(), eng::Vector3::zero());
  EXPECT_EQ(transform.localScale(), eng::Vector3::one());
  EXPECT_EQ(transform.position(), eng::Vector3(10, 10, 0));
}

}  // namespace
