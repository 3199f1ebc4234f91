/*
 * Tests the binary bundle format and the SHA-256 content hash used with it. Small helpers build
 * bundles by hand, byte by byte, so the reader can be given input that Write would refuse to
 * produce, and so the writer's output can be compared with an independent encoding. The tests then
 * go through round trips, lookup by name or stem, truncated and corrupt input, and names that are
 * not allowed.
 */
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/ContentHash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::AssetBundle;

// Low byte first: 0x0102 becomes the bytes 02 01.
std::string U16(std::uint16_t v) { return {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)}; }
std::string U32(std::uint32_t v) {
  return {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff), static_cast<char>((v >> 16) & 0xff),
          static_cast<char>(v >> 24)};
}
// An entry is a 16-bit name length, the name, a 32-bit data length and the data. RawEntry("b",
// "xy") is 2 + 1 + 4 + 2 = 9 bytes. Neither the name nor the lengths are checked, which lets the
// corrupt cases pass bad ones.
std::string RawEntry(const std::string& name, const std::string& data) {
  return U16(static_cast<std::uint16_t>(name.size())) + name + U32(static_cast<std::uint32_t>(data.size())) + data;
}
// The header takes 10 bytes: four of magic, two of version and four of entry count. The count is
// given separately from the entries so that a test can make them disagree.
std::string RawBundle(std::uint32_t count, const std::string& entries, std::uint16_t version = 1) {
  return std::string("ZSAB") + U16(version) + U32(count) + entries;
}

std::string SampleBytes() {
  // The length is passed because the data begins with a NUL byte, where a plain C string would
  // end.
  const std::string binary("\x00\x01\xff\x7f", 4);
  return AssetBundle::Write({{"ItemConfig.json", "{\"a\":1}"},
                             {"I18N/I18N_EN_US.json", "\xEF\xBB\xBFhello"},
                             {"empty.bin", ""},
                             {"raw.bin", binary}})
      .value();
}

TEST(AssetBundleTest, RoundTripKeepsEveryEntryByteForByte) {
  std::string error;
  auto bundle = AssetBundle::FromBytes(SampleBytes(), &error);
  ASSERT_TRUE(bundle) << error;
  EXPECT_EQ(bundle->Names(),
            (std::vector<std::string>{"I18N/I18N_EN_US.json", "ItemConfig.json", "empty.bin", "raw.bin"}));
  ASSERT_NE(bundle->Bytes("raw.bin"), nullptr);
  EXPECT_EQ(*bundle->Bytes("raw.bin"), std::string("\x00\x01\xff\x7f", 4));
  // An empty entry gives a pointer to an empty string, while a missing one gives null; callers can
  // tell them apart.
  ASSERT_NE(bundle->Bytes("empty.bin"), nullptr);
  EXPECT_TRUE(bundle->Bytes("empty.bin")->empty());
  EXPECT_EQ(bundle->Text("ItemConfig.json"), "{\"a\":1}");
  // Text drops the byte order mark, Bytes keeps it.
  EXPECT_EQ(bundle->Text("I18N/I18N_EN_US.json"), "hello");
  // Three bytes of mark plus the five of "hello".
  EXPECT_EQ(bundle->Bytes("I18N/I18N_EN_US.json")->size(), 8u);
  EXPECT_FALSE(bundle->Has("missing"));
  EXPECT_EQ(bundle->Bytes("missing"), nullptr);
  EXPECT_FALSE(bundle->Text("missing"));
}

TEST(AssetBundleTest, WriteMatchesTheDocumentedLayout) {
  const std::string bytes = AssetBundle::Write({{"b", "xy"}, {"a/c", ""}}).value();
  // "a/c" was passed second but is written first, as entries are sorted by name.
  EXPECT_EQ(bytes, RawBundle(2, RawEntry("a/c", "") + RawEntry("b", "xy")));
}

TEST(AssetBundleTest, SameEntriesInAnyOrderGiveTheSameBytes) {
  const auto a = AssetBundle::Write({{"x/1.txt", "1"}, {"x/2.txt", "2"}, {"a.txt", "a"}});
  const auto b = AssetBundle::Write({{"a.txt", "a"}, {"x/2.txt", "2"}, {"x/1.txt", "1"}});
  ASSERT_TRUE(a && b);
  EXPECT_EQ(*a, *b);
  // Equal bytes give equal hashes, so the order in which files are collected doesn't make a bundle
  // look changed.
  EXPECT_EQ(eng::ContentHash::Of(*a), eng::ContentHash::Of(*b));
}

TEST(AssetBundleTest, EntriesAreFoundWithoutTheirExtensionWhenUnambiguous) {
  auto bundle = AssetBundle::FromBytes(
      AssetBundle::Write({{"ActorConfig.json", "actors"}, {"Dup.json", "1"}, {"Dup.txt", "2"}, {"Dup", "exact"}})
          .value());
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Text("ActorConfig"), "actors");
  // An exact name wins over a stem match.
  EXPECT_EQ(bundle->Text("Dup"), "exact");
  auto ambiguous = AssetBundle::FromBytes(AssetBundle::Write({{"Dup.json", "1"}, {"Dup.txt", "2"}}).value());
  ASSERT_TRUE(ambiguous);
  // With two stems alike and no exact name, neither is picked; the full name still works.
  EXPECT_FALSE(ambiguous->Has("Dup"));
  EXPECT_TRUE(ambiguous->Has("Dup.txt"));
}

TEST(AssetBundleTest, EveryTruncationIsRejected) {
  const std::string bytes = SampleBytes();
  // Tries each proper prefix, from no bytes up to one byte short, so a cut inside the header, a
  // length, a name or the data must be noticed.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    std::string error;
    EXPECT_FALSE(AssetBundle::FromBytes(std::string_view(bytes).substr(0, length), &error)) << length;
    EXPECT_FALSE(error.empty()) << length;
  }
}

struct CorruptCase {
  const char* label;
  std::string bytes;
};

TEST(AssetBundleTest, CorruptBundlesAreRejected) {
  // A valid entry, so the cases built on it differ from a good bundle only in magic, version,
  // count or what follows.
  const std::string one = RawEntry("a.txt", "1");
  // Counts and lengths are claims the reader has to check against the bytes present. The last
  // case, for instance, announces 100 bytes of data and supplies 5, and the huge count announces
  // 4294967295 entries with one present.
  const CorruptCase cases[] = {
      {"bad magic", "ZSAX" + U16(1) + U32(1) + one},
      {"unknown version", RawBundle(1, one, 2)},
      {"dot-dot segment", RawBundle(1, RawEntry("../escape.txt", "x"))},
      {"dot-dot inside", RawBundle(1, RawEntry("a/../../b", "x"))},
      {"absolute", RawBundle(1, RawEntry("/etc/passwd", "x"))},
      {"backslash", RawBundle(1, RawEntry("a\\b", "x"))},
      {"NUL", RawBundle(1, RawEntry(std::string("a\0b", 3), "x"))},
      {"empty name", RawBundle(1, RawEntry("", "x"))},
      {"empty segment", RawBundle(1, RawEntry("a//b", "x"))},
      {"drive letter", RawBundle(1, RawEntry("C:/x", "x"))},
      {"invalid UTF-8", RawBundle(1, RawEntry("a\xC0\xAF", "x"))},
      {"repeated name", RawBundle(2, one + one)},
      {"trailing bytes", RawBundle(1, one + "!")},
      {"count too large", RawBundle(2, one)},
      {"huge count", RawBundle(0xffffffffu, one)},
      {"data length past the end", RawBundle(1, U16(1) + "a" + U32(100) + "short")},
  };
  for (const CorruptCase& c : cases) {
    std::string error;
    EXPECT_FALSE(AssetBundle::FromBytes(c.bytes, &error)) << c.label;
    EXPECT_FALSE(error.empty()) << c.label;
  }
}

TEST(AssetBundleTest, WriteRefusesNamesThatCouldNotBeRead) {
  // The writer applies the same name rules as the reader, so a bad name is reported when the
  // bundle is made and not when it is loaded.
  for (const char* name : {"", "../x", "/abs", "a\\b", "a//b", "./a", "a/."}) {
    std::string error;
    EXPECT_FALSE(AssetBundle::Write({{name, "x"}}, &error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
  EXPECT_FALSE(AssetBundle::Write({{"same", "1"}, {"same", "2"}}));
  // 70000 characters don't fit the 16-bit name length, whose largest value is 65535.
  EXPECT_FALSE(AssetBundle::Write({{std::string(70000, 'a'), "x"}}));
}

TEST(AssetBundleTest, EmptyBundleRoundTrips) {
  auto bytes = AssetBundle::Write({});
  ASSERT_TRUE(bytes);
  auto bundle = AssetBundle::FromBytes(*bytes);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->size(), 0u);
}

TEST(ContentHashTest, IsSha256InLowerCaseHex) {
  EXPECT_EQ(eng::ContentHash::Of("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(eng::ContentHash::Of(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_TRUE(eng::ContentHash::IsValid(eng::ContentHash::Of("x")));
  // This is the digest of "abc" in capitals. IsValid accepts lower case only, so hashes can be
  // compared as plain strings.
  EXPECT_FALSE(eng::ContentHash::IsValid("BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"));
  EXPECT_FALSE(eng::ContentHash::IsValid("abc"));
}

}  // namespace
