/*
 * Tests for loading files by resource path, a path below the resources folder written without
 * extension. A load validates the path, looks in the cache, finds the file, checks that the
 * requested kind fits it and then calls that kind's LoadFile. Two small asset kinds defined here
 * make this visible: one counts its loads, the other shares an extension with TextAsset. Later
 * tests cover listing a folder, loading asynchronously and resetting. Refused paths and wrong
 * kinds are logged as errors, missing files as warnings.
 */
#include "engine/core/Runtime.h"
#include "engine/res/Prefab.h"
#include "engine/res/ResourcePath.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "tests/engine/res/ResTestFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace eng;

namespace {

// A text kind that counts how often the disk is read.
class CountedText final : public Asset {
 public:
  static constexpr const char* KIND = "CountedText";
  // Static, so it carries over between tests until the fixture's SetUp sets it to zero.
  static inline int loads = 0;
  static bool AcceptsExtension(std::string_view ext) { return ext == ".txt"; }
  static std::shared_ptr<CountedText> LoadFile(const std::filesystem::path& file, const std::string&) {
    // Counted before the read, so a failed attempt shows as well.
    ++loads;
    auto asset = std::make_shared<CountedText>();
    if (!Resources::ReadFile(file, asset->text)) return nullptr;
    return asset;
  }
  const char* kind() const override { return KIND; }
  std::string text;
};

// A second kind reading .json files, to collide with TextAsset in the cache.
class JsonDoc final : public Asset {
 public:
  static constexpr const char* KIND = "JsonDoc";
  static bool AcceptsExtension(std::string_view ext) { return ext == ".json"; }
  static std::shared_ptr<JsonDoc> LoadFile(const std::filesystem::path&, const std::string&) {
    // Ignores the content, because the tests only care which kind ends up in the cache.
    return std::make_shared<JsonDoc>();
  }
  const char* kind() const override { return KIND; }
};

class ResourcesTest : public ResTest {
 protected:
  void SetUp() override {
    ResTest::SetUp();
    CountedText::loads = 0;
  }
};

struct RefusedCase {
  const char* label;
  std::string path;
  // Differs from path where the raw text could not be seen in a log: a NUL is shown as \0 and an
  // empty path as a pair of quotes.
  std::string shownAs;  // how the path appears in the error line
};

// Left without its extension, as resource paths are, so that adding .txt would lead to the real
// file.
std::string AbsoluteSecret() { return (std::filesystem::path(ZS_TEST_FIXTURES) / "engine" / "Secret").string(); }

}  // namespace

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheResourcesFolderWithoutReadingThem) {
  // Secret.txt sits beside the resources folder: a loader that resolved these
  // paths naively would find it.
  ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(ZS_TEST_FIXTURES) / "engine" / "Secret.txt"));
  // The strings with a NUL are given their length, or std::string would stop at the NUL and hold
  // the valid path Text/Hello. The 23 is 10 characters, the NUL and 12 more.
  const RefusedCase cases[] = {
      {"parent", "../Secret", "../Secret"},
      {"parent in the middle", "Text/../../Secret", "Text/../../Secret"},
      {"absolute", "/etc/passwd", "/etc/passwd"},
      {"absolute to a real file", AbsoluteSecret(), AbsoluteSecret()},
      {"embedded NUL", std::string("Text/Hello\0../../Secret", 23), "Text/Hello\\0../../Secret"},
      {"trailing NUL", std::string("Text/Hello\0", 11), "Text/Hello\\0"},
      {"backslash", "Text\\Hello", "Text\\Hello"},
      {"backslash parent", "..\\Secret", "..\\Secret"},
      {"drive letter", "C:/Windows/win", "C:/Windows/win"},
      {"empty", "", "\"\""},
      {"empty segment", "Text//Hello", "Text//Hello"},
      {"dot segment", "./Text/Hello", "./Text/Hello"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.label);
    mLines.clear();
    // All three entry points have to agree: the path check, Load and Exists.
    EXPECT_FALSE(ResourcePath::IsValid(c.path));
    EXPECT_EQ(Resources::Load<CountedText>(c.path), nullptr);
    EXPECT_FALSE(Resources::Exists(c.path));
    EXPECT_TRUE(Logged(LogType::Error, {c.shownAs, "refused"})) << AllLines();
  }
  // LoadFile was never reached, so the refusal came before any reading.
  EXPECT_EQ(CountedText::loads, 0);
  EXPECT_EQ(Resources::cachedCount(), 0);
}

TEST_F(ResourcesTest, AcceptsOrdinaryPaths) {
  // Dots, spaces and brackets are fine inside a name; only a segment that is nothing but dots is
  // refused in the table above.
  for (const char* path : {"Img/Item/Item1001", "a", "Text/Hello", "a.b/c-d_e", "UI/Button (1)"}) {
    EXPECT_TRUE(ResourcePath::IsValid(path)) << path;
  }
  EXPECT_EQ(ResourcePath::Folder("Img/Item/Item1001"), "Img/Item");
  EXPECT_EQ(ResourcePath::Name("Img/Item/Item1001"), "Item1001");
  // A path without a slash has an empty folder part.
  EXPECT_EQ(ResourcePath::Folder("Top"), "");
}

TEST_F(ResourcesTest, SecondLoadReturnsTheCachedObjectWithoutReadingAgain) {
  auto first = Resources::Load<CountedText>("Text/Hello");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text, "hello world\n");
  EXPECT_EQ(first->resourcePath(), "Text/Hello");
  auto second = Resources::Load<CountedText>("Text/Hello");
  // Compares the pointers, since equal text could also come from a second read.
  EXPECT_EQ(second.get(), first.get());
  EXPECT_EQ(CountedText::loads, 1);
}

TEST_F(ResourcesTest, UnloadUnusedAssetsDropsOnlyWhatNobodyHolds) {
  auto held = Resources::Load<CountedText>("Text/Hello");
  Resources::Load<TextAsset>("Text/Data");  // dropped at once by the caller
  // Still 2 although the caller kept nothing of Text/Data: the cache itself keeps assets alive
  // until they are unloaded.
  ASSERT_EQ(Resources::cachedCount(), 2);

  EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
  // The held asset survived, so this is the same object and the load count stays at 1.
  EXPECT_EQ(Resources::Load<CountedText>("Text/Hello").get(), held.get());
  EXPECT_EQ(CountedText::loads, 1);

  held.reset();
  // With held released the cache is the last owner. The next Load has to read the file again,
  // which brings the count to 2.
  EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
  auto again = Resources::Load<CountedText>("Text/Hello");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(CountedText::loads, 2);
}

TEST_F(ResourcesTest, MissingPathIsNullWithAWarning) {
  EXPECT_EQ(Resources::Load<TextAsset>("Text/Nope"), nullptr);
  // A missing folder is treated like a missing file, as a warning and not an error.
  EXPECT_EQ(Resources::Load<TextAsset>("NoFolder/Nope"), nullptr);
  EXPECT_TRUE(Logged(LogType::Warning, {"Text/Nope"}));
  EXPECT_TRUE(Logged(LogType::Warning, {"NoFolder/Nope"}));
  EXPECT_EQ(CountOf(LogType::Error), 0) << AllLines();
  EXPECT_FALSE(Resources::Exists("Text/Nope"));
}

TEST_F(ResourcesTest, FileOfAnotherKindIsAMismatch) {
  // The file exists, but its extension belongs to another kind. The error names the kind that does
  // read it, so a wrong type in the call is not mistaken for a missing file.
  EXPECT_EQ(Resources::Load<Prefab>("Text/Hello"), nullptr);
  EXPECT_TRUE(Logged(LogType::Error, {"Text/Hello", "is a TextAsset, not a Prefab"})) << AllLines();

  EXPECT_EQ(Resources::Load<TextAsset>("Actor/Crate"), nullptr);
  EXPECT_TRUE(Logged(LogType::Error, {"Actor/Crate", "is a Prefab, not a TextAsset"})) << AllLines();

  // A file no kind reads is named by its extension.
  EXPECT_EQ(Resources::Load<TextAsset>("Text/Readme"), nullptr);
  EXPECT_TRUE(Logged(LogType::Error, {"Text/Readme", "'.md' file, not a TextAsset"})) << AllLines();
  // Exists asks only for a file, whatever its kind.
  EXPECT_TRUE(Resources::Exists("Text/Readme"));
  EXPECT_EQ(Resources::cachedCount(), 0);
}

TEST_F(ResourcesTest, CachedAssetOfAnotherKindIsAMismatch) {
  // Both kinds read .json, so only the cache can tell them apart.
  ASSERT_NE(Resources::Load<TextAsset>("Text/Data"), nullptr);
  // JsonDoc accepts the .json extension, so the refusal can only come from the TextAsset already
  // cached under this path.
  EXPECT_EQ(Resources::Load<JsonDoc>("Text/Data"), nullptr);
  EXPECT_TRUE(Logged(LogType::Error, {"Text/Data", "is a TextAsset, not a JsonDoc"})) << AllLines();

  Resources::Reset();
  // Reset forgets the root too, so it has to be set again before the same path is loaded in the
  // opposite order.
  Resources::SetRoot(FixtureRoot());
  auto doc = Resources::Load<JsonDoc>("Text/Data");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>("Text/Data"), nullptr);
  EXPECT_TRUE(Logged(LogType::Error, {"Text/Data", "is a JsonDoc, not a TextAsset"})) << AllLines();
  // The mismatched request did not push out the cached JsonDoc.
  EXPECT_EQ(Resources::Load<JsonDoc>("Text/Data").get(), doc.get());
}

TEST_F(ResourcesTest, TextAssetKeepsTheFileAsItIs) {
  auto blob = Resources::Load<TextAsset>("Text/Blob");
  ASSERT_NE(blob, nullptr);
  // The zero byte at index 2 and the 0xFF at index 5 show that content is neither cut at a NUL nor
  // treated as text.
  ASSERT_EQ(blob->bytes().size(), 6u);
  EXPECT_EQ(blob->bytes()[2], 0u);
  EXPECT_EQ(blob->bytes()[5], 0xFFu);
  auto data = Resources::Load<TextAsset>("Text/Data");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->text(), "{\"greeting\": \"hi\", \"count\": 3}\n");
  EXPECT_STREQ(data->kind(), "TextAsset");
}

TEST_F(ResourcesTest, LoadAllTakesOnlyItsKindDirectlyInTheFolderSortedByName) {
  auto texts = Resources::LoadAll<TextAsset>("Text");
  // The folder also holds Readme, which no kind reads, and the prefab Note; both are left out.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0]->resourcePath(), "Text/Blob");
  EXPECT_EQ(texts[1]->resourcePath(), "Text/Data");
  EXPECT_EQ(texts[2]->resourcePath(), "Text/Hello");
  // They went through the cache.
  EXPECT_EQ(Resources::Load<TextAsset>("Text/Hello").get(), texts[2].get());

  // A trailing slash on the folder is accepted.
  auto prefabs = Resources::LoadAll<Prefab>("Text/");
  ASSERT_EQ(prefabs.size(), 1u);
  EXPECT_EQ(prefabs[0]->name(), "Note");

  // An empty folder name means the root here, unlike an empty path in Load. The texts in
  // subfolders are not picked up, so the listing does not descend.
  EXPECT_TRUE(Resources::LoadAll<TextAsset>("").empty());  // nothing at the root itself
  EXPECT_TRUE(Resources::LoadAll<TextAsset>("../engine").empty());
  EXPECT_TRUE(Logged(LogType::Error, {"../engine", "refused"}));
}

TEST_F(ResourcesTest, AsyncLoadIsReadyFromTheNextFrame) {
  auto request = Resources::LoadAsync<CountedText>("Text/Hello");
  int calls = 0;
  request->completed = [&](ResourceRequest<CountedText>& done) {
    ++calls;
    EXPECT_TRUE(done.isDone());
    EXPECT_NE(done.asset(), nullptr);
  };
  // LoadAsync has only queued the work: no file is read before the next frame, which leaves time
  // to set completed.
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(request->asset(), nullptr);
  EXPECT_EQ(CountedText::loads, 0);

  Runtime::instance().Step(1.0 / 60.0);
  ASSERT_TRUE(request->isDone());
  EXPECT_FLOAT_EQ(request->progress(), 1.0f);
  ASSERT_NE(request->asset(), nullptr);
  EXPECT_EQ(request->asset()->text, "hello world\n");
  // The asynchronous result went into the cache, so this Load finds the same object and the count
  // stays at 1.
  EXPECT_EQ(Resources::Load<CountedText>("Text/Hello").get(), request->asset().get());

  // A second frame shows that completed is called once and not on every step.
  Runtime::instance().Step(1.0 / 60.0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(CountedText::loads, 1);
}

TEST_F(ResourcesTest, AsyncLoadOfAMissingPathFinishesEmpty) {
  auto request = Resources::LoadAsync<TextAsset>("Text/Nope");
  Runtime::instance().Step(1.0 / 60.0);
  // Done does not mean found: a failed request finishes with a null asset, so the asset has to be
  // checked as well.
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->asset(), nullptr);
  EXPECT_TRUE(Logged(LogType::Warning, {"Text/Nope"}));
}

TEST_F(ResourcesTest, ResetForgetsTheCacheAndTheRoot) {
  ASSERT_NE(Resources::Load<TextAsset>("Text/Hello"), nullptr);
  Resources::Reset();
  EXPECT_EQ(Resources::cachedCount(), 0);
  // The root no longer points at the fixture folder after Reset.
  EXPECT_NE(Resources::root(), FixtureRoot());
}
