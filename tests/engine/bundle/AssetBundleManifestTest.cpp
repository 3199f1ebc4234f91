/*
 * Tests the JSON manifest that maps a bundle name to a content hash and a size, both as it is
 * built with Set and written, and as it is parsed back. Parsing is lenient about unknown fields
 * and the case of hash letters, but strict about names, hashes and sizes.
 */
#include "engine/bundle/AssetBundleManifest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using eng::AssetBundleManifest;

// A valid hash has 64 hex digits; this one is a single digit repeated, the next is sixteen digits
// repeated four times.
const std::string HASH_A(64, 'a');
const std::string HASH_B = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

TEST(AssetBundleManifestTest, WriteThenParseGivesTheSameManifest) {
  AssetBundleManifest manifest;
  ASSERT_TRUE(manifest.Set("gameconfigs", HASH_A, 1234));
  ASSERT_TRUE(manifest.Set("art-1.0", HASH_B, 0));
  std::string error;
  auto parsed = AssetBundleManifest::Parse(manifest.Write(), &error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(*parsed, manifest);
  // Names come back sorted, although "gameconfigs" was set first.
  EXPECT_EQ(parsed->Names(), (std::vector<std::string>{"art-1.0", "gameconfigs"}));
  EXPECT_EQ(parsed->HashOf("gameconfigs"), HASH_A);
  EXPECT_EQ(parsed->Find("gameconfigs")->size, 1234u);
  // An unknown name gives an empty string from HashOf and a false result from Find, so Find must
  // be checked before its size is read.
  EXPECT_EQ(parsed->HashOf("missing"), "");
  EXPECT_FALSE(parsed->Find("missing"));
}

TEST(AssetBundleManifestTest, ReadsTheDocumentedShape) {
  const std::string json = R"({"bundles": {"gameconfigs": {"hash": ")" + std::string(64, 'F') +
                           R"(", "size": 7, "note": "ignored"}}, "version": 3})";
  auto manifest = AssetBundleManifest::Parse(json);
  ASSERT_TRUE(manifest);
  // Upper-case digits are accepted and stored in lower case. The extra "note" and "version" fields
  // are skipped.
  EXPECT_EQ(manifest->HashOf("gameconfigs"), std::string(64, 'f'));
  EXPECT_EQ(manifest->Find("gameconfigs")->size, 7u);
}

TEST(AssetBundleManifestTest, WriteIsStable) {
  AssetBundleManifest a;
  AssetBundleManifest b;
  a.Set("x", HASH_A, 1);
  a.Set("y", HASH_B, 2);
  b.Set("y", HASH_B, 2);
  b.Set("x", HASH_A, 1);
  // Output doesn't depend on the order of the Set calls, so equal manifests can be compared as
  // text.
  EXPECT_EQ(a.Write(), b.Write());
  EXPECT_EQ(AssetBundleManifest().Write(), "{\n  \"bundles\": {}\n}\n");
}

struct BadManifest {
  const char* label;
  std::string json;
};

TEST(AssetBundleManifestTest, MalformedManifestsAreRejected) {
  // Wraps one name and its raw JSON info in an otherwise valid manifest, so that a case fails for
  // the reason in its label.
  auto one = [](const std::string& name, const std::string& info) {
    return R"({"bundles": {")" + name + R"(": )" + info + "}}";
  };
  // Valid info, used by the cases where only the name is wrong.
  const std::string good = R"({"hash": ")" + HASH_A + R"(", "size": 1})";
  const BadManifest cases[] = {
      {"not JSON", "{bundles"},
      {"not an object", "[1, 2]"},
      {"no bundles", R"({"other": {}})"},
      {"bundles not an object", R"({"bundles": []})"},
      {"info not an object", one("a", "3")},
      {"no hash", one("a", R"({"size": 1})")},
      {"short hash", one("a", R"({"hash": "abc", "size": 1})")},
      {"hash not hex", one("a", R"({"hash": ")" + std::string(64, 'g') + R"(", "size": 1})")},
      {"no size", one("a", R"({"hash": ")" + HASH_A + R"("})")},
      {"negative size", one("a", R"({"hash": ")" + HASH_A + R"(", "size": -1})")},
      {"fractional size", one("a", R"({"hash": ")" + HASH_A + R"(", "size": 1.5})")},
      {"name with slash", one("a/b", good)},
      {"name with dot-dot", one("..", good)},
      {"hidden name", one(".a", good)},
      {"manifest name", one("Android.manifest", good)},
      {"empty name", one("", good)},
  };
  for (const BadManifest& c : cases) {
    std::string error;
    EXPECT_FALSE(AssetBundleManifest::Parse(c.json, &error)) << c.label;
    EXPECT_FALSE(error.empty()) << c.label;
  }
}

TEST(AssetBundleManifestTest, SetRefusesInvalidNamesAndHashes) {
  AssetBundleManifest manifest;
  EXPECT_FALSE(manifest.Set("a/b", HASH_A, 1));
  EXPECT_FALSE(manifest.Set("ok", "xyz", 1));
  // A refused Set leaves no partial entry behind.
  EXPECT_EQ(manifest.size(), 0u);
}

}  // namespace
