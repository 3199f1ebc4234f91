/*
 * Loads fonts through Resources from a temporary root folder and checks the resolved file, the
 * resource path and the log. A resource path has no extension and leads either to a .ttf or to a
 * .font descriptor, a JSON object whose "file" entry names the font. Tests put their files under
 * the root before they load.
 */
#include "engine/render/FontAsset.h"

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The font must be installed at this path; otherwise copy_file throws and the descriptor pointing
// here finds no file.
constexpr const char* LATIN = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontAssetTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the X's inside the buffer it is given, so the pattern has to be a writable
  // string, and mRoot is taken from it only after the call.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zs-font-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    mRoot = pattern;
    eng::Resources::Reset();
    eng::Resources::SetRoot(mRoot);
  }
  void TearDown() override {
    // With an error_code, remove_all reports a failed cleanup there instead of throwing out of
    // TearDown.
    eng::Resources::Reset();
    std::error_code ec;
    fs::remove_all(mRoot, ec);
  }

  void Write(const fs::path& relative, const std::string& text) const {
    fs::create_directories((mRoot / relative).parent_path());
    std::ofstream(mRoot / relative, std::ios::binary) << text;
  }

  fs::path mRoot;
};

TEST_F(FontAssetTest, AFontIsFoundByItsFileOrByADescriptor) {
  fs::create_directories(mRoot / "Font" / "Files");
  fs::copy_file(LATIN, mRoot / "Font" / "Files" / "Latin.ttf");
  fs::copy_file(LATIN, mRoot / "Font" / "Packaged.ttf");
  Write("Font/System.font", std::string(R"({"file": ")") + LATIN + R"("})");
  // A relative entry counts from the descriptor's own folder, so this one means
  // Font/Files/Latin.ttf under the root.
  Write("Font/Beside.font", R"({"file": "Files/Latin.ttf"})");
  struct Case {
    const char* path;
    fs::path file;
  };
  const std::vector<Case> cases{
      {"Font/System", LATIN},
      {"Font/Beside", mRoot / "Font" / "Files" / "Latin.ttf"},
      {"Font/Packaged", mRoot / "Font" / "Packaged.ttf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    zs::test::LogCapture log;
    auto font = eng::Resources::Load<eng::FontAsset>(c.path);
    ASSERT_NE(font, nullptr) << log.Dump();
    EXPECT_EQ(font->file(), c.file.lexically_normal().string());
    EXPECT_EQ(font->resourcePath(), c.path);
    // A successful load must log nothing at all, not even a warning.
    EXPECT_TRUE(log.lines().empty()) << log.Dump();
  }
}

TEST_F(FontAssetTest, ADescriptorThatNamesNoFontFailsLoudly) {
  Write("Font/Gone.font", R"({"file": "/no/such/font.ttf"})");
  Write("Font/Empty.font", R"({"file": ""})");
  // This JSON breaks off after the colon, while Wrong parses but holds a number. Both give the
  // same message as an empty name; only a well-formed entry gets as far as the search for the
  // file.
  Write("Font/Broken.font", R"({"file": )");
  Write("Font/Wrong.font", R"({"file": 12})");
  struct Case {
    const char* path;
    const char* error;
  };
  const std::vector<Case> cases{
      {"Font/Gone", "Font Font/Gone: no font file /no/such/font.ttf"},
      {"Font/Empty", "Font Font/Empty: expected {\"file\": \"<font file>\"}"},
      {"Font/Broken", "Font Font/Broken: expected {\"file\": \"<font file>\"}"},
      {"Font/Wrong", "Font Font/Wrong: expected {\"file\": \"<font file>\"}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    zs::test::LogCapture log;
    EXPECT_EQ(eng::Resources::Load<eng::FontAsset>(c.path), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogType::Error, c.error)) << log.Dump();
  }
}

}  // namespace
