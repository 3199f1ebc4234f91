/*
 * Pins the numbers and spellings of the event, trigger and status enums by turning values into
 * names and names back into values. The trees in the other tests store events and triggers as
 * numbers, while handlers and animator parameters go by name, so a shift in either breaks their
 * link. The odd spellings are part of what is fixed here.
 */
#include "game/actors/AnimationConfig.h"
#include "game/actors/BDConfig.h"

#include <gtest/gtest.h>

#include <string>

// Each row is checked both ways, so a name that two members shared or a table out of step with its
// enum would show up. The rows are samples from the start, middle and end, not the full lists.
TEST(ConfigNamesTest, NamesAreTheMembersAsWrittenAndReadBack) {
  struct Row {
    int value;
    const char* name;
  };
  const Row events[] = {{0, "PLAY_ALERT_EFFECT"}, {2, "SEARCH_COMMAND_QUIT"}, {12, "ZOMBIE_FOUND_ENEMEY"},
                        {13, "RECEIVE_HIT_INFO"}, {15, "ZOMBIE_FOUND_ENEMY_NO_ALERT"}};
  for (const Row& r : events) {
    EXPECT_STREQ(BDConfig::Name(static_cast<BDConfig::EVENT>(r.value)), r.name);
    EXPECT_EQ(BDConfig::EventFromName(r.name), static_cast<BDConfig::EVENT>(r.value));
  }
  const Row animationEvents[] = {{0, "NONE"}, {1, "IDEL_FINISH"}, {2, "ATTACK_FINISH"}, {3, "MOVE_FINSH"},
                                 {4, "BEATN_FINSH"}, {7, "TRIGERR_ATTACK"}, {14, "SKILL2_END_FINISH"}};
  for (const Row& r : animationEvents) {
    EXPECT_STREQ(AnimationConfig::Name(static_cast<AnimationConfig::EVENT>(r.value)), r.name);
    EXPECT_EQ(AnimationConfig::EventFromName(r.name), static_cast<AnimationConfig::EVENT>(r.value));
  }
  const Row triggers[] = {{0, "playBeatenTrigger"}, {1, "playIdelTrigger"}, {7, "playAttackAimTrigger"},
                          {11, "playSkill2BefroeTrigger"}, {18, "playWorkingWalkTrigger"}};
  for (const Row& r : triggers) {
    EXPECT_STREQ(AnimationConfig::Name(static_cast<AnimationConfig::TRIGGER>(r.value)), r.name);
    EXPECT_EQ(AnimationConfig::TriggerFromName(r.name), static_cast<AnimationConfig::TRIGGER>(r.value));
  }
  EXPECT_STREQ(AnimationConfig::Name(AnimationConfig::STATUS::IDEL), "IDEL");
  EXPECT_EQ(AnimationConfig::StatusFromName("BEATEN"), AnimationConfig::STATUS::BEATEN);
  EXPECT_STREQ(BDConfig::Name(BDConfig::ZOMBIE_TARGET_TYPE::MOVE_TO_TARGET), "MOVE_TO_TARGET");
  EXPECT_EQ(BDConfig::ZombieRangeTypeFromName("NEAR_BODY"), BDConfig::ZOMBIE_RANGE_TYPE::NEAR_BODY);
  EXPECT_STREQ(BDConfig::Name(BDConfig::AIM_TYPE::POS), "POS");
  EXPECT_FLOAT_EQ(BDConfig::RAYCAST_OFFSET_Y, 0.2f);
}

// A value without a member gives an empty string, not null, which EXPECT_STREQ would tell apart. A
// text without a member gives an empty optional.
TEST(ConfigNamesTest, UnknownValuesAndTextsHaveNoName) {
  // One past 15, the highest event number in the rows above.
  EXPECT_STREQ(BDConfig::Name(static_cast<BDConfig::EVENT>(16)), "");
  EXPECT_STREQ(AnimationConfig::Name(static_cast<AnimationConfig::STATUS>(0)), "");
  EXPECT_STREQ(AnimationConfig::Name(static_cast<AnimationConfig::EVENT>(-1)), "");
  EXPECT_FALSE(BDConfig::EventFromName("receive_hit_info").has_value());
  // The member is spelled MOVE_FINSH, so the correct English word is not found.
  EXPECT_FALSE(AnimationConfig::EventFromName("MOVE_FINISH").has_value()) << "only the spelling as written";
}
