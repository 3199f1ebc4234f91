/*
 * Runs the framework's resource cache against a temporary folder with one real PNG in it, so loads
 * go through the file system. The fixture writes the icon before a test body starts. The tests
 * then watch three things: the pointer or exception that GetRes gives, the number of cached
 * entries, and the captured log lines. Between them they fix that a loaded asset is kept under its
 * exact path and kind, while a failed load is logged and leaves no entry.
 */
#include "game/framework/QFResource.h"

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/res/Prefab.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "tests/game/framework/FrameworkTest.h"
#include "tests/game/framework/TempResourceFolder.h"
#include "tests/support/LogCapture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Relative to the resources root and without extension; IconFile() is the same asset as a file on
// disk.
constexpr const char* ICON = "Img/Item/Item1001";

class QFResourceTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    std::filesystem::create_directories(mFolder.root() / "Img" / "Item");
    // A fatal assertion in SetUp makes GoogleTest skip the test body, so no test runs without its
    // icon.
    ASSERT_TRUE(eng::Texture::Solid(4, 4, eng::Color::red())->SavePng(IconFile()));
  }

  std::filesystem::path IconFile() const { return mFolder.root() / "Img" / "Item" / "Item1001.png"; }

  // Compares type and whole text, and counts matches, so that one report can be told from two.
  static int CountExact(const zs::test::LogCapture& log, eng::LogType type, const std::string& text) {
    return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(),
                                          [&](const auto& line) { return line.type == type && line.text == text; }));
  }

  TempResourceFolder mFolder;
  QFResource mRes;
};

TEST_F(QFResourceTest, SameItemIconTwiceIsOneAssetLoadedOnce) {
  auto first = mRes.GetRes<eng::Sprite>(ICON);
  ASSERT_NE(first, nullptr);

  // Neither the file nor the engine's own cache is there any more: only the
  // framework's cache can answer.
  std::filesystem::remove(IconFile());
  eng::Resources::Reset();
  eng::Resources::SetRoot(mFolder.root());
  // Capturing starts after the first load, so the log holds only what the second request writes.
  zs::test::LogCapture log;

  auto second = mRes.GetRes<eng::Sprite>(ICON);
  EXPECT_EQ(second, first);
  EXPECT_TRUE(log.lines().empty()) << log.Dump();
  EXPECT_EQ(mRes.GetCachedCount(), 1);
}

TEST_F(QFResourceTest, MissingPathLogsTheErrorOnEveryRequestAndIsFoundOnceItExists) {
  zs::test::LogCapture log;
  const std::string text = "Can't load res in Resource folder with path: Img/Item/Item2002";
  EXPECT_EQ(mRes.GetRes<eng::Sprite>("Img/Item/Item2002"), nullptr);
  EXPECT_EQ(mRes.GetRes<eng::Sprite>("Img/Item/Item2002"), nullptr);
  // Two requests give two lines: a miss is not remembered, which is also why the request after
  // SavePng looks at the disk again.
  EXPECT_EQ(CountExact(log, eng::LogType::Error, text), 2) << log.Dump();
  EXPECT_EQ(mRes.GetCachedCount(), 0);

  ASSERT_TRUE(eng::Texture::Solid(2, 2, eng::Color::blue())->SavePng(mFolder.root() / "Img/Item/Item2002.png"));
  EXPECT_NE(mRes.GetRes<eng::Sprite>("Img/Item/Item2002"), nullptr);
}

TEST_F(QFResourceTest, PathsMatchExactly) {
  ASSERT_NE(mRes.GetRes<eng::Sprite>(ICON), nullptr);
  zs::test::LogCapture log;
  // Differs from ICON in letter case only. The count staying at 1 shows that the request added no
  // entry of its own.
  EXPECT_EQ(mRes.GetRes<eng::Sprite>("img/item/item1001"), nullptr);
  EXPECT_EQ(mRes.GetCachedCount(), 1);
}

TEST_F(QFResourceTest, PathCachedAsAnotherKindFailsTheConversion) {
  auto sprite = mRes.GetRes<eng::Sprite>(ICON);
  ASSERT_NE(sprite, nullptr);
  // A path already held as a sprite throws for another kind, whereas a path that cannot be loaded
  // gives null.
  EXPECT_THROW(mRes.GetRes<eng::Prefab>(ICON), QFResource::ResKindException);
  EXPECT_THROW(mRes.GetRes<eng::TextAsset>(ICON), QFResource::ResKindException);
  EXPECT_EQ(mRes.GetRes<eng::Sprite>(ICON), sprite) << "the cached asset stays";
}

TEST_F(QFResourceTest, PathsThatLeaveTheResourcesFolderAreRefused) {
  // A real file just outside the resources folder.
  std::ofstream(mFolder.base() / "Secret.txt") << "not for the game";
  // "Img/../../Secret" goes down one folder and up two, ending where "../Secret" does, so for both
  // a null means refusal and not an absent file. The backslash path names the real icon with the
  // wrong separator.
  for (const char* path : {"../Secret", "/etc/passwd", "Img/../../Secret", "Img\\Item\\Item1001", ""}) {
    SCOPED_TRACE(path);
    zs::test::LogCapture log;
    EXPECT_EQ(mRes.GetRes<eng::TextAsset>(path), nullptr);
    EXPECT_EQ(CountExact(log, eng::LogType::Error, std::string("Can't load res in Resource folder with path: ") + path), 1)
        << log.Dump();
  }
  EXPECT_EQ(mRes.GetCachedCount(), 0);
}

}  // namespace
