/*
 * Checks the text tables kept per language code. Storing a table replaces the one held under that
 * code and makes the language current, switching selects a table stored earlier, and lookups read
 * the current table alone. Failed lookups and switches are seen through the log, and a do-nothing
 * variant is checked for staying silent.
 */
#include "game/framework/QFI18NManger.h"

#include "game/framework/QuillframeI18NDummyWrap.h"
#include "tests/game/framework/FrameworkTest.h"
#include "tests/support/LogCapture.h"

namespace {

class QFI18NMangerTest : public FrameworkTest {
 protected:
  QFI18NManger i18n;
  // Shares Error_07 with the Chinese table but is alone in having Button_Retry, so a test can tell
  // a replaced table from a merged one.
  const QFI18NManger::TextTable defaults{{"Error_07", "Network error {0}"}, {"Button_Retry", "Retry"}};
  const QFI18NManger::TextTable chinese{{"Msg_Exit", "退出游戏？"}, {"Error_07", "网络错误 {0}"}};
  const QFI18NManger::TextTable english{{"Msg_Exit", "Quit the game?"}};
};

TEST_F(QFI18NMangerTest, MissingKeyGivesEmptyTextAndOneErrorLine) {
  zs::test::LogCapture capture;
  // No table has been stored yet, so a lookup before any setup must give the same empty text and
  // error as an unknown key.
  EXPECT_EQ(i18n.GetText("Msg_Exit"), "");
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].type, eng::LogType::Error);
  EXPECT_EQ(capture.lines()[0].text, "I18N can't get text with key: Msg_Exit");

  i18n.SetTextDic(english, "EN_US");
  capture.Clear();
  EXPECT_EQ(i18n.GetText("Nope"), "");
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].text, "I18N can't get text with key: Nope");
}

TEST_F(QFI18NMangerTest, DefaultTableStoredUnderBothCodesAnswersInBoth) {
  i18n.SetTextDic(defaults, "ZH_CN");
  i18n.SetTextDic(defaults, "EN_US");
  // EN_US was stored last and is therefore current. The {0} placeholder comes back as it stands,
  // since the lookup does no formatting.
  EXPECT_EQ(i18n.GetText("Error_07"), "Network error {0}");
  i18n.SwitchLanguage("ZH_CN");
  EXPECT_EQ(i18n.GetText("Button_Retry"), "Retry");
}

TEST_F(QFI18NMangerTest, StoringATableReplacesThatLanguageAndMakesItCurrent) {
  i18n.SetTextDic(defaults, "ZH_CN");
  i18n.SetTextDic(english, "EN_US");
  EXPECT_EQ(i18n.GetText("Msg_Exit"), "Quit the game?");
  i18n.SetTextDic(chinese, "ZH_CN");
  EXPECT_EQ(i18n.GetText("Msg_Exit"), "退出游戏？");
  EXPECT_EQ(i18n.GetText("Error_07"), "网络错误 {0}");
  zs::test::LogCapture capture;
  EXPECT_EQ(i18n.GetText("Button_Retry"), "");  // the default ZH_CN table is gone
  i18n.SwitchLanguage("EN_US");
  EXPECT_EQ(i18n.GetText("Msg_Exit"), "Quit the game?");
}

TEST_F(QFI18NMangerTest, UnknownLanguageIsLoggedAndKeepsTheCurrentTable) {
  i18n.SetTextDic(chinese, "ZH_CN");
  i18n.SetTextDic(english, "EN_US");
  zs::test::LogCapture capture;
  i18n.SwitchLanguage("FR_FR");
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].type, eng::LogType::Error);
  EXPECT_EQ(capture.lines()[0].text, "Unknow language key : FR_FR");
  // The failed switch leaves EN_US, the last one stored, in use.
  EXPECT_EQ(i18n.GetText("Msg_Exit"), "Quit the game?");
}

TEST_F(QFI18NMangerTest, DummyWrapGivesEmptyTextsSilently) {
  QuillframeI18NDummyWrap dummy;
  dummy.SetTextDic(english, "EN_US");
  dummy.SwitchLanguage("FR_FR");
  zs::test::LogCapture capture;
  QFI18NManger& asBase = dummy;
  // The key is in the table handed to the dummy, so the empty text shows that the table is
  // ignored, even when called through the base type.
  EXPECT_EQ(asBase.GetText("Msg_Exit"), "");
  EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
