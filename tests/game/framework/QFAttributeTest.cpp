/*
 * Checks that QFAttribute sets, tests and clears single bits in signed and unsigned 32-bit flags,
 * taking the bit number modulo 32.
 */
#include "game/framework/QFAttribute.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

TEST(QFAttributeTest, BitNumberIsTakenModulo32) {
  struct Case {
    int index;
    int32_t value;
  };
  // Index 33 becomes bit 1, value 2; indexes 31 and 63 both reach the sign bit, which gives
  // INT32_MIN.
  for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{33, 2}, Case{31, INT32_MIN}, Case{63, INT32_MIN}, Case{32, 1}}) {
    int32_t flags = 0;
    QFAttribute::SetAttribute(flags, c.index);
    EXPECT_EQ(flags, c.value) << "index " << c.index;
    EXPECT_TRUE(QFAttribute::HasAttribute(flags, c.index));
    EXPECT_TRUE(QFAttribute::HasAttribute(flags, c.index % 32));
  }
}

TEST(QFAttributeTest, RemoveClearsOnlyThatBit) {
  int32_t flags = 0;
  QFAttribute::SetAttribute(flags, 3);
  QFAttribute::SetAttribute(flags, 5);
  // 35 modulo 32 is 3, so the flags go from 8 + 32 = 40 to 32.
  QFAttribute::RemoveAttribute(flags, 35);
  EXPECT_EQ(flags, 1 << 5);
  EXPECT_FALSE(QFAttribute::HasAttribute(flags, 3));

  uint32_t unsignedFlags = 0xFFFFFFFFu;
  QFAttribute::RemoveAttribute(unsignedFlags, 31);
  EXPECT_EQ(unsignedFlags, 0x7FFFFFFFu);
  EXPECT_FALSE(QFAttribute::HasAttribute(unsignedFlags, 31));
  // 63 also means bit 31, so this restores the bit cleared above.
  QFAttribute::SetAttribute(unsignedFlags, 63);
  EXPECT_EQ(unsignedFlags, 0xFFFFFFFFu);
}

}  // namespace
