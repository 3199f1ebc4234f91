/*
 * Packs a small source tree into a temporary folder and reads the output back through AssetBundle,
 * AssetBundleManifest and ContentHash, so the packer is checked against the code that consumes its
 * files. The fixture writes the same tree before each test, and a test that needs several results
 * side by side asks Out for differently named folders.
 */
#include "engine/bundle/BundlePacker.h"

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/bundle/ContentHash.h"
#include "tests/engine/bundle/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using bundle_test::ReadFile;
using bundle_test::WriteFile;

class BundlePackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(Source() / "gameconfigs" / "ItemConfig.json", "[1]");
    WriteFile(Source() / "gameconfigs" / "I18N" / "I18N_ZH_CN.json", "{\"k\":\"\xE4\xBD\xA0\"}");
    WriteFile(Source() / "gameconfigs" / ".DS_Store", "junk");
    // The dot entries, this folder and the .DS_Store file above, must not show up in the names
    // expected of the gameconfigs bundle.
    WriteFile(Source() / "gameconfigs" / ".git" / "HEAD", "junk");
    // The explicit length of 6 keeps the zero byte and the byte after it; a plain C string would
    // end at the zero.
    WriteFile(Source() / "art" / "a.png", std::string("\x89PNG\0\1", 6));
    // Lies directly in the source root, so no subfolder claims it and the bundle lists hold just
    // art and gameconfigs.
    WriteFile(Source() / "loose.txt", "not in any bundle");
  }
  std::filesystem::path Source() const { return mFolder.path() / "src"; }
  std::filesystem::path Out(const char* name = "out") const { return mFolder.path() / name; }

  bundle_test::TempFolder mFolder;
};

TEST_F(BundlePackerTest, EverySubFolderBecomesABundleListedInTheManifest) {
  eng::BundlePacker::Report report;
  std::string error;
  ASSERT_TRUE(eng::BundlePacker::Pack(Source(), Out(), &report, &error)) << error;
  EXPECT_EQ(report.bundles, (std::vector<std::string>{"art", "gameconfigs"}));

  auto bundle = eng::AssetBundle::FromFile(Out() / "gameconfigs");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Names(), (std::vector<std::string>{"I18N/I18N_ZH_CN.json", "ItemConfig.json"}));
  // The lookup works without the extension: "ItemConfig" finds the entry ItemConfig.json.
  EXPECT_EQ(bundle->Text("ItemConfig"), "[1]");

  auto manifest = eng::AssetBundleManifest::Parse(ReadFile(Out() / "Android.manifest"));
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->Names(), (std::vector<std::string>{"art", "gameconfigs"}));
  for (const std::string& name : manifest->Names()) {
    const std::string bytes = ReadFile(Out() / name);
    EXPECT_EQ(manifest->HashOf(name), eng::ContentHash::Of(bytes)) << name;
    EXPECT_EQ(manifest->Find(name)->size, bytes.size()) << name;
  }
}

TEST_F(BundlePackerTest, PackingTwiceGivesTheSameBytesAndRewritesNothing) {
  ASSERT_TRUE(eng::BundlePacker::Pack(Source(), Out("one")));
  ASSERT_TRUE(eng::BundlePacker::Pack(Source(), Out("two")));
  for (const char* file : {"art", "gameconfigs", "Android.manifest"}) {
    EXPECT_EQ(ReadFile(Out("one") / file), ReadFile(Out("two") / file)) << file;
  }
  eng::BundlePacker::Report again;
  ASSERT_TRUE(eng::BundlePacker::Pack(Source(), Out("one"), &again));
  // The output already matches the source, so a repeated pack reports no written file.
  EXPECT_TRUE(again.written.empty());

  WriteFile(Source() / "art" / "a.png", "changed");
  eng::BundlePacker::Report changed;
  ASSERT_TRUE(eng::BundlePacker::Pack(Source(), Out("one"), &changed));
  // Only art has new bytes, so gameconfigs is left alone. The manifest is rewritten too, because
  // it records the hash and size of art.
  EXPECT_EQ(changed.written, (std::vector<std::string>{"art", "Android.manifest"}));
}

TEST_F(BundlePackerTest, MissingOrEmptySourceGivesAnEmptyManifest) {
  for (const auto& source : {mFolder.path() / "nothing-here", mFolder.path() / "empty"}) {
    // Creates just the "empty" folder, so the first source stays missing.
    std::filesystem::create_directories(mFolder.path() / "empty");
    const auto out = Out() / source.filename();
    ASSERT_TRUE(eng::BundlePacker::Pack(source, out)) << source;
    auto manifest = eng::AssetBundleManifest::Parse(ReadFile(out / "Android.manifest"));
    ASSERT_TRUE(manifest) << source;
    EXPECT_EQ(manifest->size(), 0u);
  }
}

TEST_F(BundlePackerTest, FolderThatCannotBeABundleNameFails) {
  WriteFile(Source() / "bad name" / "x.txt", "x");
  std::string error;
  EXPECT_FALSE(eng::BundlePacker::Pack(Source(), Out(), nullptr, &error));
  // The message has to name the offending folder.
  EXPECT_NE(error.find("bad name"), std::string::npos) << error;
}

}  // namespace
