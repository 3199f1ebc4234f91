/*
 * Checks that I18NImg replaces a picture by the variant of the current language. The fixture
 * writes small pictures of different sizes into a temporary resource folder, and ImageShowing
 * makes an image and steps the frame in which the swap happens. The tests cover images and sprite
 * renderers, alone and on one object, a language change followed by Refresh, and a picture without
 * a variant, which must stay and log one error.
 */
#include "game/framework/I18NImg.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/I18NLanguage.h"
#include "tests/game/framework/TempResourceFolder.h"
#include "tests/game/framework/WidgetTest.h"
#include "tests/support/LogCapture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Img/UI/Title has an English (120 x 30) and a Chinese (60 x 60) variant;
// Img/UI/Banner has none.
class I18NImgTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    mFolder = std::make_unique<TempResourceFolder>();
    Png("Img/UI/Title.png", 40, 20);
    Png("Img/UI/Banner.png", 50, 10);
    Png("Img/I18N/EN_US/Title.png", 120, 30);
    Png("Img/I18N/ZH_CN/Title.png", 60, 60);
  }
  void TearDown() override {
    // The base goes first, so the objects that show the pictures are gone before their folder is.
    WidgetTest::TearDown();
    mFolder.reset();
  }

  void Png(const std::string& relative, int width, int height) const {
    // Several pictures may share a folder; create_directories accepts one that already exists.
    std::filesystem::create_directories((mFolder->root() / relative).parent_path());
    ASSERT_TRUE(eng::Texture::Solid(width, height, eng::Color::red())->SavePng(mFolder->root() / relative));
  }

  // A 10 x 10 image showing the picture, with an I18NImg started on it.
  eng::Image* ImageShowing(const std::string& picture) {
    auto* object = eng::GameObject::Create("Picture");
    // No picture is 10 x 10, so a changed size proves that the image took the variant's size, and
    // an unchanged one that it was left alone.
    object->AddComponent<eng::RectTransform>()->SetSizeDelta({10, 10});
    auto* image = object->AddComponent<eng::Image>();
    // The picture is set before the frame below, as the swap derives the variant's name from the
    // picture shown at that time.
    image->SetSpritePath(picture);
    object->AddComponent<I18NImg>();
    Frame();
    return image;
  }

  std::unique_ptr<TempResourceFolder> mFolder;
};

TEST_F(I18NImgTest, ThePictureIsSwappedForTheLanguagesVariantAtItsOwnSize) {
  struct Case {
    const char* language;
    const char* shown;
    eng::Vector2 size;
  };
  // Both sizes also differ from the 40 x 20 of the original, so taking the wrong picture's size
  // would be noticed.
  const std::vector<Case> cases{
      {"EN_US", "Img/I18N/EN_US/Title", {120, 30}},
      {"ZH_CN", "Img/I18N/ZH_CN/Title", {60, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    I18NLanguage::Set(c.language);
    zs::test::LogCapture log;
    eng::Image* image = ImageShowing("Img/UI/Title");
    EXPECT_EQ(image->spriteName(), c.shown);
    EXPECT_EQ(image->rectTransform().sizeDelta().x, c.size.x);
    EXPECT_EQ(image->rectTransform().sizeDelta().y, c.size.y);
    EXPECT_TRUE(log.lines().empty()) << log.Dump();
  }
}

TEST_F(I18NImgTest, AMissingVariantKeepsThePictureAndLogsOneError) {
  zs::test::LogCapture log;
  eng::Image* image = ImageShowing("Img/UI/Banner");
  EXPECT_EQ(image->spriteName(), "Img/UI/Banner");
  EXPECT_EQ(image->rectTransform().sizeDelta().x, 10.0f);
  ASSERT_EQ(log.lines().size(), 1u) << log.Dump();
  EXPECT_EQ(log.lines()[0].type, eng::LogType::Error);
  // The whole text is compared, spacing included. Only the last part of the path, Banner, goes
  // into it.
  EXPECT_EQ(log.lines()[0].text, "Can't find I18N img : Bannerwith language: EN_US");
}

TEST_F(I18NImgTest, RefreshAfterALanguageChangeFindsTheOtherVariantBySharedName) {
  eng::Image* image = ImageShowing("Img/UI/Title");
  ASSERT_EQ(image->spriteName(), "Img/I18N/EN_US/Title");
  I18NLanguage::Set("ZH_CN");
  // The image now shows the English variant and no longer the original path. The last part, Title,
  // is the same in all variants, so the Chinese one can still be found from it.
  image->GetComponent<I18NImg>()->Refresh();
  EXPECT_EQ(image->spriteName(), "Img/I18N/ZH_CN/Title");
}

TEST_F(I18NImgTest, ASpriteRendererIsSwappedWithoutResizing) {
  auto* object = eng::GameObject::Create("Sign");
  auto* renderer = object->AddComponent<eng::SpriteRenderer>();
  renderer->SetSprite(eng::Resources::Load<eng::Sprite>("Img/UI/Title"));
  object->AddComponent<I18NImg>();
  Frame();
  ASSERT_NE(renderer->sprite(), nullptr);
  // A sprite renderer has no layout size to adjust, so only the name of the sprite is checked.
  EXPECT_EQ(renderer->sprite()->name(), "Img/I18N/EN_US/Title");
}

TEST_F(I18NImgTest, AnImageAndASpriteRendererAreBothSwapped) {
  zs::test::LogCapture log;
  auto* object = eng::GameObject::Create("Both");
  // Kept inactive until all components are in place. The pictures are set after activation but
  // still before the frame that does the swap, so it finds both.
  object->SetActive(false);
  object->AddComponent<eng::RectTransform>();
  auto* image = object->AddComponent<eng::Image>();
  auto* renderer = object->AddComponent<eng::SpriteRenderer>();
  object->AddComponent<I18NImg>();
  object->SetActive(true);
  image->SetSpritePath("Img/UI/Title");
  renderer->SetSprite(eng::Resources::Load<eng::Sprite>("Img/UI/Banner"));
  Frame();
  EXPECT_EQ(image->spriteName(), "Img/I18N/EN_US/Title");
  EXPECT_EQ(renderer->sprite()->name(), "Img/UI/Banner");
  // Only Banner lacks a variant, so one error is expected, and that failure must not keep the
  // image from getting its own.
  EXPECT_EQ(log.Count(eng::LogType::Error), 1) << log.Dump();
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Can't find I18N img : Bannerwith language: EN_US"));
}

}  // namespace
