/*
 * Checks the table behind NotifyConfig: the event names, a few of the constants that stand for
 * them, and the argument types registered for a sample of events. The names test builds its own
 * expected list and compares it in order. The type test is driven by a table and compares each
 * sampled event's HandlerType with one built by Type::Of.
 */
#include "game/framework/NotifyConfig.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>

namespace {

using Type = QFNotification::HandlerType;

TEST(NotifyConfigTest, NamesAreM1ToM83InDeclarationOrderWithM52Unassigned) {
  const auto& names = NotifyConfig::GetAllNames();
  std::vector<std::string> expected;
  for (int i = 1; i <= 83; ++i) {
    // The gap at 52 makes the expected list 82 names long, so index 50 holds "m51" and index 51
    // holds "m53".
    if (i != 52) expected.push_back("m" + std::to_string(i));
  }
  // Must be an ASSERT, because the loop below indexes expected by the size of names.
  ASSERT_EQ(names.size(), expected.size());
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], expected[i]) << "at " << i;
  EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
  EXPECT_EQ(NotifyConfig::GetHandlerType("m52"), nullptr);
}

TEST(NotifyConfigTest, ConstantsCarryTheirValues) {
  // EXPECT_STREQ compares the characters; comparing the pointers would depend on how literals are
  // stored.
  EXPECT_STREQ(NotifyConfig::SHOW_NETWORK_LOADING, "m1");
  EXPECT_STREQ(NotifyConfig::CALL_TO_HANDLE_PLAYER_DIED, "m28");
  EXPECT_STREQ(NotifyConfig::SHOP_DIALOG_BUY_TUZHI, "m51");
  EXPECT_STREQ(NotifyConfig::SHOP_DIALOG_REFRESH_UI, "m53");
  EXPECT_STREQ(NotifyConfig::GAIN_TREASURE_BOX_TURN_CHIP_REWARD, "m83");
}

struct TypeCase {
  const char* name;
  const Type* expected;
};

class NotifyConfigTypeTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(NotifyConfigTypeTest, EventCarriesItsArgumentTypes) {
  const Type* actual = NotifyConfig::GetHandlerType(GetParam().name);
  // Stops here for an unknown name, since the next line dereferences the pointer.
  ASSERT_NE(actual, nullptr);
  EXPECT_EQ(*actual, *GetParam().expected) << actual->ToString() << " vs " << GetParam().expected->ToString();
}

using N = NotifyConfig;
INSTANTIATE_TEST_SUITE_P(
    Table, NotifyConfigTypeTest,
    ::testing::Values(TypeCase{"m1", &Type::Of<>()}, TypeCase{"m4", &Type::Of<std::string>()},
                      TypeCase{"m6", &Type::Of<std::string, float>()},
                      TypeCase{"m16", &Type::Of<eng::GameObject*>()}, TypeCase{"m22", &Type::Of<eng::Vector2>()},
                      TypeCase{"m23", &Type::Of<int>()}, TypeCase{"m26", &Type::Of<eng::Vector3>()},
                      TypeCase{"m57", &Type::Of<N::PlayerWearItemArg, N::ItemVoArg>()},
                      TypeCase{"m63", &Type::Of<int, N::MetaItemArg>()},
                      TypeCase{"m66", &Type::Of<N::ItemVoArg, N::ChestVoArg>()},
                      TypeCase{"m79", &Type::Of<N::NPCActorVoArg, N::TradeItemDataListArg, N::TradeItemDataListArg>()},
                      TypeCase{"m83", &Type::Of<N::ItemVoListArg>()}),
    [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

}  // namespace
