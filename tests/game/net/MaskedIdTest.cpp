/*
 * Checks that a masked id keeps its length and shows its last four characters only, while an id of
 * four or fewer becomes all stars.
 */
#include "game/net/MaskedId.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MaskCase {
  std::string id;
  std::string shown;
};

class MaskedIdTable : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskedIdTable, ShowsOnlyTheLastFourCharacters) { EXPECT_EQ(MaskedId(GetParam().id), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(Table, MaskedIdTable,
                         ::testing::Values(MaskCase{"", ""},
                                           // Too short to show anything without showing it whole.
                                           MaskCase{"7", "*"}, MaskCase{"1234", "****"},
                                           MaskCase{"12345", "*2345"},
                                           MaskCase{"5f0c8a1e-93d2-4b7a-a0c4-1d2e3f4a5b6c", std::string(32, '*') + "5b6c"}));

TEST(MaskedIdTest, NeverContainsTheWholeId) {
  // The empty id is left out, because searching for an empty string succeeds at position 0 and the
  // check below would fail.
  for (const std::string id : {"a", "ab", "abc", "abcd", "abcde", "player-0001"}) {
    const std::string masked = MaskedId(id);
    EXPECT_EQ(masked.size(), id.size());
    EXPECT_EQ(masked.find(id), std::string::npos) << masked;
  }
}

}  // namespace
