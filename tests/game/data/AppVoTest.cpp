/*
 * Pins down the account record: its start values, its JSON form with a fallback for missing or
 * damaged members, and its operations on balances, item stacks, skill levels and ranks. The JSON
 * tests begin with a full fixture save, a populated record or a small literal, then compare fields
 * or the rewritten text. Change events are watched by an EventCounter made before the first
 * change, and they are delivered by EndFrame. The language is not private to a record: setting or
 * reading it also moves the global I18NLanguage, so these tests touch state outside the object
 * they build.
 */
#include "game/data/records/AppVo.h"

#include "game/data/records/ItemVo.h"
#include "game/framework/I18NLanguage.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFUUID.h"
#include "tests/game/data/RecordsFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using records_test::EndFrame;
using records_test::EventCounter;
using records_test::Json;
using records_test::ReadFixture;

// Parses the fixture anew on each call, so a test may erase members from its copy without
// affecting another.
class AppVoTest : public records_test::RecordsTest {
 protected:
  static Json FullSave() { return Json::parse(ReadFixture("AppVoFull.json")); }
};

// Sets the locale variables the device language is read from, and puts them
// back afterwards.
class ScopedLocale {
 public:
  // All three variables are cleared before LANG is set, because LC_ALL and LC_MESSAGES take
  // precedence over LANG in the usual POSIX lookup. A value left in either could hide the one
  // under test.
  explicit ScopedLocale(const char* lang) {
    for (const char* name : kNames) {
      const char* v = std::getenv(name);
      // An unset variable is kept as nullopt, distinct from an empty one, so the destructor can
      // unset it again. The text is copied because the pointer from getenv may not survive the
      // unsetenv that follows.
      mSaved.push_back(v ? std::optional<std::string>(v) : std::nullopt);
      unsetenv(name);
    }
    setenv("LANG", lang, 1);
  }
  // mSaved was filled in the order of kNames, so index i means the same variable in both.
  ~ScopedLocale() {
    for (std::size_t i = 0; i < mSaved.size(); ++i) {
      if (mSaved[i]) {
        setenv(kNames[i], mSaved[i]->c_str(), 1);
      } else {
        unsetenv(kNames[i]);
      }
    }
  }
  // A copy would restore the environment a second time when it is destroyed, possibly over a value
  // set in between.
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> mSaved;
};

TEST_F(AppVoTest, ANewAccountHasTheStartValues) {
  const AppVo vo;
  EXPECT_EQ(vo.diamond, 0);
  EXPECT_EQ(vo.coins, 0);
  EXPECT_EQ(vo.boxNum, 0);
  EXPECT_TRUE(vo.outGameItemVoList.empty());
  EXPECT_TRUE(vo.skilVoList.empty());
  EXPECT_FALSE(vo.isNotBrandNew);
  EXPECT_EQ(vo.playerID, "notset");
  EXPECT_EQ(vo.playerDisplayID, "");
  EXPECT_EQ(vo.characterUnlockVo.switchTarget, 0u);
  EXPECT_TRUE(vo.isPlaySound);
  EXPECT_TRUE(vo.isPlayFX);
  EXPECT_EQ(vo.lastShareTime, std::chrono::system_clock::time_point::min());
  EXPECT_FALSE(vo.isAlreadyAskForVote);
  EXPECT_EQ(vo.choiceSkillMetaID, "Skill01");
  EXPECT_EQ(vo.checkInDays, 15);
  EXPECT_TRUE(vo.rankList.empty());
}

struct DeviceCase {
  const char* lang;
  const char* expected;
  const char* logLine;
};

class AppVoDeviceLanguageTest : public AppVoTest, public ::testing::WithParamInterface<DeviceCase> {};

// Locale and log capture must both be in place before the record is built: the test makes no call
// that sets a language, yet expects it to be chosen and logged. The record and the global setting
// must agree.
TEST_P(AppVoDeviceLanguageTest, ChineseDevicesGetChineseEveryOtherEnglish) {
  const ScopedLocale locale(GetParam().lang);
  zs::test::LogCapture log;
  const AppVo vo;
  EXPECT_EQ(vo.language(), GetParam().expected);
  EXPECT_EQ(I18NLanguage::Current(), GetParam().expected);
  EXPECT_TRUE(log.Contains(eng::LogType::Info, GetParam().logLine)) << log.Dump();
}

// The zh rows differ in region and in having an encoding suffix, and all give the one code ZH_CN.
// A language without its own text, such as ja_JP, and the plain "C" locale both end at EN_US.
INSTANTIATE_TEST_SUITE_P(Locales, AppVoDeviceLanguageTest,
                         ::testing::Values(DeviceCase{"zh_CN.UTF-8", "ZH_CN", "Init set language to chinese"},
                                           DeviceCase{"zh_TW.UTF-8", "ZH_CN", "Init set language to chinese"},
                                           DeviceCase{"zh_HK", "ZH_CN", "Init set language to chinese"},
                                           DeviceCase{"en_US.UTF-8", "EN_US", "Init set language to english"},
                                           DeviceCase{"ja_JP.UTF-8", "EN_US", "Init set language to english"},
                                           DeviceCase{"C", "EN_US", "Init set language to english"}));

TEST_F(AppVoTest, APopulatedAccountWritesTheSameTextAfterReadingItBack) {
  AppVo vo;
  vo.isPlaySound = false;
  vo.isPlayFX = true;
  vo.SetLanguage("ZH_CN");
  vo.isAlreadyFirstPopChoiceHeroDialog = true;
  vo.isAlreadyAskForVote = true;
  vo.choiceSkillMetaID = "Skill04";
  vo.coins = 777;
  vo.boxNum = 3;
  vo.isNotBrandNew = true;
  vo.characterUnlockVo.SetSwitch(1);
  // Switches 1 and 31 together make 0x80000002, which is 2147483650 and too large for a signed
  // int, so the round trip also covers the top bit.
  vo.characterUnlockVo.SetSwitch(31);
  vo.outGameItemVoList.push_back(Stack("Item4001", 1, 100));
  vo.outGameItemVoList.push_back(Stack("Item1001", 0));  // empty stacks are written as well
  vo.skilVoList.emplace_back("Skill04", 2);
  vo.unlockItemArray = {"Item2001", "Item4001"};
  vo.AddRank("Cy", 500);
  vo.AddRank("Di", 900);
  // Not saved: these must not reach the text.
  vo.diamond = 40;
  vo.playerID = "uuid-1";
  vo.checkInDays = 3;

  const std::string text = vo.ToJsonObject().dump();
  EXPECT_EQ(records_test::RewrittenText(vo), text);

  const Json written = vo.ToJsonObject();
  std::vector<std::string> keys;
  for (const auto& [key, value] : written.items()) keys.push_back(key);
  // The exact list fixes the order of the saved form, in which the g keys are not sorted. It also
  // catches an unsaved field that starts to be written, since an extra key would make the lists
  // differ.
  EXPECT_EQ(keys,
            (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g1", "g2", "g5", "g7", "g3", "g4", "g6", "g8"}));
  EXPECT_EQ(written["g3"].size(), 2u);
  // AddRank sorts on insertion: Di with 900 was added after Cy with 500 but is written first.
  EXPECT_EQ(written["g8"][0]["a"], "Di");
}

// Here the text comes first and the record second. A key renamed in both writer and reader would
// still pass a round trip that starts from a record, but it fails against the stored fixture. The
// comparison is on text, so the order of keys in the fixture matters too.
TEST_F(AppVoTest, TheSavedFormReadsAndWritesBackUnchanged) {
  const Json saved = FullSave();
  AppVo vo;
  zs::test::LogCapture log;
  vo.FromJsonObject(saved);
  EXPECT_EQ(vo.ToJsonObject().dump(), saved.dump());
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();

  EXPECT_EQ(vo.language(), "EN_US");
  EXPECT_EQ(vo.coins, 1250);
  EXPECT_TRUE(vo.characterUnlockVo.HasSwitch(0));
  EXPECT_TRUE(vo.characterUnlockVo.HasSwitch(2));
  EXPECT_TRUE(vo.characterUnlockVo.HasSwitch(31));
  ASSERT_EQ(vo.outGameItemVoList.size(), 2u);
  EXPECT_EQ(vo.outGameItemVoList[1]->metaID, "Skill02");
  ASSERT_EQ(vo.skilVoList.size(), 2u);
  EXPECT_EQ(vo.skilVoList[0].level, 3);
  EXPECT_EQ(vo.rankList[1].name, "Bo");
}

// The id generator is shared through instance(), not owned by the record. Reading a save has to
// move it on, or an item made later could receive an id that a loaded item already has.
TEST_F(AppVoTest, ReadingMovesTheItemIdsPastTheLoadedOnes) {
  AppVo vo;
  vo.FromJsonObject(FullSave());
  EXPECT_GT(QFUUID::instance().GetIntUID(), 42);
}

// The language is set to EN_US before each read, so ZH_CN afterwards can only come from the read:
// first from the member "c", then from the fallback for its absence.
TEST_F(AppVoTest, ReadingSetsTheLanguageThatPicturesAndFontsFollow) {
  AppVo vo;
  vo.SetLanguage("EN_US");
  EXPECT_EQ(I18NLanguage::Current(), "EN_US");
  vo.FromJsonObject(Json::parse(R"({"c": "ZH_CN"})"));
  EXPECT_EQ(I18NLanguage::Current(), "ZH_CN");
  vo.SetLanguage("EN_US");
  vo.FromJsonObject(Json::object());  // a missing language reads as Chinese
  EXPECT_EQ(vo.language(), "ZH_CN");
  EXPECT_EQ(I18NLanguage::Current(), "ZH_CN");
}

// The expectation is a predicate because the members have different types; this lets one table
// cover flags, numbers, texts and lists.
struct RemovedKeyCase {
  const char* key;
  std::function<bool(const AppVo&)> expected;
};

class AppVoRemovedKeyTest : public AppVoTest, public ::testing::WithParamInterface<RemovedKeyCase> {};

TEST_P(AppVoRemovedKeyTest, AMissingMemberTakesItsFallback) {
  Json saved = FullSave();
  // erase returns how many members it removed. Without this check, a key that is not in the
  // fixture would leave the save whole and the case would no longer test a missing member.
  ASSERT_EQ(saved.erase(GetParam().key), 1u);
  AppVo vo;
  zs::test::LogCapture log;
  vo.FromJsonObject(saved);
  EXPECT_TRUE(GetParam().expected(vo));
  // A missing member is accepted silently, whereas a damaged one must log an error, as
  // AppVoBadValueTest expects.
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AppVoRemovedKeyTest,
    ::testing::Values(
        // The two sound switches fall back to off and the vote flag to on,
        // unlike the start values of a new account.
        RemovedKeyCase{"a", [](const AppVo& vo) { return !vo.isPlaySound; }},
        RemovedKeyCase{"b", [](const AppVo& vo) { return !vo.isPlayFX; }},
        RemovedKeyCase{"c", [](const AppVo& vo) { return vo.language() == "ZH_CN"; }},
        RemovedKeyCase{"d", [](const AppVo& vo) { return !vo.isAlreadyFirstPopChoiceHeroDialog; }},
        RemovedKeyCase{"e", [](const AppVo& vo) { return vo.isAlreadyAskForVote; }},
        RemovedKeyCase{"f", [](const AppVo& vo) { return vo.choiceSkillMetaID == "Skill01"; }},
        RemovedKeyCase{"g1", [](const AppVo& vo) { return vo.coins == 0; }},
        RemovedKeyCase{"g2", [](const AppVo& vo) { return vo.boxNum == 0; }},
        RemovedKeyCase{"g5", [](const AppVo& vo) { return !vo.isNotBrandNew; }},
        RemovedKeyCase{"g7", [](const AppVo& vo) { return vo.characterUnlockVo.switchTarget == 0; }},
        RemovedKeyCase{"g3", [](const AppVo& vo) { return vo.outGameItemVoList.empty(); }},
        RemovedKeyCase{"g4", [](const AppVo& vo) { return vo.skilVoList.empty(); }},
        RemovedKeyCase{"g6", [](const AppVo& vo) { return vo.unlockItemArray.empty(); }},
        RemovedKeyCase{"g8", [](const AppVo& vo) { return vo.rankList.empty(); }}),
    [](const ::testing::TestParamInfo<RemovedKeyCase>& info) { return std::string("Key_") + info.param.key; });

// Reading does not clear the lists first: Item9999 stays ahead of the two loaded unlocks, and one
// old rank plus two loaded ones makes 3. Loading twice into one record would therefore double its
// lists, so a replacement account needs a fresh record.
TEST_F(AppVoTest, ListsAreAppendedToWhatTheRecordHolds) {
  AppVo vo;
  vo.unlockItemArray.push_back("Item9999");
  vo.rankList.emplace_back("Old", 1);
  vo.FromJsonObject(FullSave());
  EXPECT_EQ(vo.unlockItemArray, (std::vector<std::string>{"Item9999", "Item1013", "Item2001"}));
  EXPECT_EQ(vo.rankList.size(), 3u);
}

struct BadValueCase {
  const char* label;
  const char* json;
  std::function<bool(const AppVo&)> expected;
  const char* logged;  // names the record and the key
};

class AppVoBadValueTest : public AppVoTest, public ::testing::WithParamInterface<BadValueCase> {};

// The literals are valid JSON with a wrong type, sign or size, so parsing succeeds and the
// record's reader has to handle them. Each literal also lacks most members, so a count of exactly
// one error shows that the absent ones add no lines.
TEST_P(AppVoBadValueTest, ADamagedMemberTakesTheFallbackAndIsLogged) {
  AppVo vo;
  zs::test::LogCapture log;
  vo.FromJsonObject(Json::parse(GetParam().json));
  EXPECT_TRUE(GetParam().expected(vo));
  EXPECT_EQ(log.Count(eng::LogType::Error), 1) << log.Dump();
  EXPECT_TRUE(log.Contains(eng::LogType::Error, GetParam().logged)) << log.Dump();
}

// 4294967296 is 2 to the power of 32 and would also become 0 if it were merely cut to 32 bits; the
// logged line is what shows that it was rejected. Damage inside a list costs only the bad part: a
// 7 among the items is skipped and the valid item kept, and a rank with a bad time keeps its name.
// A fault in a nested record is logged under that record's name, such as ItemVo "b", not under
// AppVo.
INSTANTIATE_TEST_SUITE_P(
    Values, AppVoBadValueTest,
    ::testing::Values(
        BadValueCase{"NegativeCoins", R"({"g1": -500})", [](const AppVo& vo) { return vo.coins == 0; },
                     R"(AppVo "g1")"},
        BadValueCase{"NegativeBoxes", R"({"g2": -1})", [](const AppVo& vo) { return vo.boxNum == 0; }, R"(AppVo "g2")"},
        BadValueCase{"CoinsAsText", R"({"g1": "100"})", [](const AppVo& vo) { return vo.coins == 0; }, R"(AppVo "g1")"},
        BadValueCase{"CoinsTooLarge", R"({"g1": 4294967296})", [](const AppVo& vo) { return vo.coins == 0; },
                     R"(AppVo "g1")"},
        BadValueCase{"SoundAsNumber", R"({"a": 1})", [](const AppVo& vo) { return !vo.isPlaySound; }, R"(AppVo "a")"},
        BadValueCase{"LanguageAsNumber", R"({"c": 5})", [](const AppVo& vo) { return vo.language() == "ZH_CN"; },
                     R"(AppVo "c")"},
        BadValueCase{"ItemsAsObject", R"({"g3": {"a": "Item4001"}})",
                     [](const AppVo& vo) { return vo.outGameItemVoList.empty(); }, R"(AppVo "g3")"},
        BadValueCase{"ItemElementNotAnObject", R"({"g3": [7, {"a": "Item4001", "b": 1}]})",
                     [](const AppVo& vo) {
                       // The size is tested first so that index 0 is read only when it exists. The
                       // cases below use at(0) instead, which throws on an empty list and so fails
                       // the test.
                       return vo.outGameItemVoList.size() == 1 && vo.outGameItemVoList[0]->metaID == "Item4001";
                     },
                     R"(AppVo "g3")"},
        BadValueCase{"NegativeItemCount", R"({"g3": [{"a": "Item4001", "b": -3}]})",
                     [](const AppVo& vo) { return vo.outGameItemVoList.at(0)->num == 0; }, R"(ItemVo "b")"},
        BadValueCase{"NegativeSkillLevel", R"({"g4": [{"a": "Skill02", "b": -3}]})",
                     [](const AppVo& vo) { return vo.skilVoList.at(0).level == 0; }, R"(SkillVo "b")"},
        BadValueCase{"UnlockNotAText", R"({"g6": ["Item1013", 7]})",
                     [](const AppVo& vo) { return vo.unlockItemArray == std::vector<std::string>{"Item1013"}; },
                     R"(AppVo "g6")"},
        BadValueCase{"HeroWordNegative", R"({"g7": {"a": -1}})",
                     [](const AppVo& vo) { return vo.characterUnlockVo.switchTarget == 0; }, R"(BooleanSwitchVo "a")"},
        BadValueCase{"HeroWordNotAnObject", R"({"g7": 3})",
                     [](const AppVo& vo) { return vo.characterUnlockVo.switchTarget == 0; }, R"(AppVo "g7")"},
        BadValueCase{"NegativeRankTime", R"({"g8": [{"a": "Ann", "b": -60}]})",
                     [](const AppVo& vo) { return vo.rankList.at(0).time == 0 && vo.rankList[0].name == "Ann"; },
                     R"(RankVo "b")"}),
    [](const ::testing::TestParamInfo<BadValueCase>& info) { return std::string(info.param.label); });

// The sign of the argument counts here, unlike in ActorVo::SubBlood: adding -4 takes 10 to 6, and
// subtracting -3 takes 6 to 9. Subtracting 20 then gives -11, so a caller that must not overdraw
// has to compare first.
TEST_F(AppVoTest, CoinAndDiamondOperationsUseTheSignedArgumentAndAnnounceOnceAtFrameEnd) {
  EventCounter changed(NotifyConfig::OUT_GAME_VO_CHANGE);
  AppVo vo;
  vo.coins = 10;
  vo.diamond = 5;
  vo.AddCoins(-4);
  EXPECT_EQ(vo.coins, 6);
  vo.SubCoins(-3);
  EXPECT_EQ(vo.coins, 9);
  vo.SubCoins(20);  // the caller checks the balance; the record does not floor
  EXPECT_EQ(vo.coins, -11);
  vo.SubDiamond(8);
  EXPECT_EQ(vo.diamond, -3);

  // Four changes have been made by now, but they wait as a single event. Listeners hear nothing
  // until the frame ends and are then called once, so code that needs the new balance at once must
  // read it from the record.
  EXPECT_EQ(changed.count(), 0);
  EXPECT_TRUE(changed.pending());
  EndFrame();
  EXPECT_EQ(changed.count(), 1);
}

// Signed overflow is undefined in C++, so the sum has to be limited before it is stored in an int.
// 2147483000 + 1000 would be 353 above the largest int, and -2147483000 - 1000 would be 352 below
// the smallest.
TEST_F(AppVoTest, CoinSumsStopAtTheIntRangeInsteadOfWrapping) {
  AppVo vo;
  vo.coins = 2147483000;
  vo.AddCoins(1000);
  EXPECT_EQ(vo.coins, 2147483647);
  vo.diamond = -2147483000;
  vo.SubDiamond(1000);
  EXPECT_EQ(vo.diamond, -2147483648);
}

// metaID and num describe the reward; coins, diamond, heldNum and listSize are the values expected
// after it has been added.
struct RewardCase {
  const char* label;
  const char* metaID;
  int num;
  int coins;
  int diamond;
  int heldNum;  // Item4001 held at 2 before
  std::size_t listSize;
};

class AppVoAddItemByVoTest : public AppVoTest, public ::testing::WithParamInterface<RewardCase> {};

// Each row starts with 100 coins, 10 diamonds and one stack of two Item4001. Checking all of them
// every time shows that a reward changes its own target and leaves the others alone.
TEST_P(AppVoAddItemByVoTest, ARewardGoesToItsBalanceOrStack) {
  EventCounter changed(NotifyConfig::OUT_GAME_VO_CHANGE);
  AppVo vo;
  vo.coins = 100;
  vo.diamond = 10;
  vo.outGameItemVoList.push_back(Stack("Item4001", 2, 100));
  vo.AddItemByVo(Stack(GetParam().metaID, GetParam().num));
  EXPECT_EQ(vo.coins, GetParam().coins);
  EXPECT_EQ(vo.diamond, GetParam().diamond);
  EXPECT_EQ(vo.outGameItemVoList.size(), GetParam().listSize);
  EXPECT_EQ(vo.outGameItemVoList[0]->num, GetParam().heldNum);
  EndFrame();
  EXPECT_EQ(changed.count(), 1);
}

// Item7001 and Item7002 go into the balances and form no stack: 100 + 250 is 350 coins, 10 + 30 is
// 40 diamonds, and the list stays at one entry. Item4001 merges into the held stack as 2 + 3 = 5.
// The last two ids are not held yet, so each adds a second entry.
INSTANTIATE_TEST_SUITE_P(Rewards, AppVoAddItemByVoTest,
                         ::testing::Values(RewardCase{"Coins", "Item7001", 250, 350, 10, 2, 1},
                                           RewardCase{"Diamonds", "Item7002", 30, 100, 40, 2, 1},
                                           RewardCase{"NegativeCoins", "Item7001", -30, 70, 10, 2, 1},
                                           RewardCase{"HeldItem", "Item4001", 3, 100, 10, 5, 1},
                                           RewardCase{"NewItem", "Item1001", 6, 100, 10, 2, 2},
                                           RewardCase{"SkillChip", "Skill02", 1, 100, 10, 2, 2}),
                         [](const ::testing::TestParamInfo<RewardCase>& info) {
                           return std::string(info.param.label);
                         });

TEST_F(AppVoTest, ARewardOfAnItemNotHeldKeepsTheVeryStackPassedIn) {
  AppVo vo;
  auto reward = Stack("Item1001", 6);
  vo.AddItemByVo(reward);
  ASSERT_EQ(vo.outGameItemVoList.size(), 1u);
  // This compares pointers, not contents. The record shares ownership of the caller's object, so
  // the 9 set through reward below is also what the record reports.
  EXPECT_EQ(vo.outGameItemVoList[0], reward);
  reward->num = 9;
  EXPECT_EQ(vo.GetItemVoNum("Item1001"), 9);

  // Onto a held stack the count is added; the passed stack stays outside.
  auto more = Stack("Item1001", 1);
  // The held stack is still the object behind reward, which is why its count goes from 9 to 10. A
  // caller must not expect changes to a merged stack to reach the record afterwards.
  vo.AddItemByVo(more);
  EXPECT_EQ(vo.outGameItemVoList.size(), 1u);
  EXPECT_EQ(reward->num, 10);
}

// A null pointer must not be stored, since code that walks the list, like these tests,
// dereferences its entries.
TEST_F(AppVoTest, ANullRewardIsLoggedAndChangesNothing) {
  AppVo vo;
  zs::test::LogCapture log;
  vo.AddItemByVo(nullptr);
  EXPECT_TRUE(vo.outGameItemVoList.empty());
  EXPECT_EQ(log.Count(eng::LogType::Error), 1);
}

TEST_F(AppVoTest, AddItemNumMakesAPlainStackOrAddsToTheFirstOne) {
  EventCounter changed(NotifyConfig::OUT_GAME_VO_CHANGE);
  AppVo vo;
  vo.AddItemNum(3, "Item4001");
  ASSERT_EQ(vo.outGameItemVoList.size(), 1u);
  // This is a reference to the pointer inside the vector. The push_back further down may
  // reallocate and leave it dangling, so the later checks index the list again.
  const auto& made = vo.outGameItemVoList[0];
  EXPECT_EQ(made->metaID, "Item4001");
  EXPECT_EQ(made->num, 3);
  EXPECT_EQ(made->durability, 0);  // not the item row's 100
  EXPECT_FALSE(made->isWear());

  vo.outGameItemVoList.push_back(Stack("Item4001", 7));
  vo.AddItemNum(-1, "Item4001");  // signed, onto the first stack only
  // The first stack goes from 3 to 2 and the second keeps its 7. GetItemVoNum then reports 2, not
  // 9: it reads the first match and does not add up stacks with the same id.
  EXPECT_EQ(vo.outGameItemVoList[0]->num, 2);
  EXPECT_EQ(vo.outGameItemVoList[1]->num, 7);
  EXPECT_EQ(vo.GetItemVoNum("Item4001"), 2);
  EXPECT_EQ(vo.GetItemVoNum("Item5001"), 0);
  EndFrame();
  EXPECT_EQ(changed.count(), 1);
}

struct SubItemCase {
  const char* label;
  int held;
  int sub;
  const char* metaID;
  int left;  // -1: the stack is gone
};

class AppVoSubItemNumTest : public AppVoTest, public ::testing::WithParamInterface<SubItemCase> {};

// A stack that would reach 0 or less is removed, so no surviving count is negative and -1 can mark
// removal in the table.
TEST_P(AppVoSubItemNumTest, SubtractsSignedAndDropsAnEmptiedStack) {
  EventCounter changed(NotifyConfig::OUT_GAME_VO_CHANGE);
  AppVo vo;
  vo.outGameItemVoList.push_back(Stack("Item4001", GetParam().held));
  vo.SubItemNum(GetParam().sub, GetParam().metaID);
  if (GetParam().left < 0) {
    EXPECT_TRUE(vo.outGameItemVoList.empty());
  } else {
    ASSERT_EQ(vo.outGameItemVoList.size(), 1u);
    EXPECT_EQ(vo.outGameItemVoList[0]->num, GetParam().left);
  }
  EndFrame();
  EXPECT_EQ(changed.count(), 1);  // also when nothing changed
}

// 5 - 3 leaves 2, while 3 - 3 = 0 and 2 - 3 = -1 both drop the stack; taking more than is held is
// not refused. Subtracting -3 from 2 gives 5, and an id that is not held leaves the other stack at
// 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppVoSubItemNumTest,
    ::testing::Values(SubItemCase{"Part", 5, 3, "Item4001", 2}, SubItemCase{"Exactly", 3, 3, "Item4001", -1},
                      SubItemCase{"MoreThanHeld", 2, 3, "Item4001", -1},
                      SubItemCase{"NegativeAdds", 2, -3, "Item4001", 5}, SubItemCase{"NotHeld", 2, 1, "Item5001", 2}),
    [](const ::testing::TestParamInfo<SubItemCase>& info) { return std::string(info.param.label); });

// Skill01 counts as level 1 without an entry in skilVoList. Another skill has level 0 until its
// first LevelUpSkill creates the entry; the second call raises that same entry, so the list still
// holds one.
TEST_F(AppVoTest, SkillLevelsStartAtZeroExceptTheDefaultSkill) {
  EventCounter changed(NotifyConfig::OUT_GAME_VO_CHANGE);
  AppVo vo;
  EXPECT_EQ(vo.GetSkillNowLevel("Skill01"), 1);
  EXPECT_EQ(vo.GetSkillNowLevel("Skill02"), 0);

  vo.LevelUpSkill("Skill02");
  EXPECT_EQ(vo.GetSkillNowLevel("Skill02"), 1);
  vo.LevelUpSkill("Skill02");
  EXPECT_EQ(vo.GetSkillNowLevel("Skill02"), 2);
  ASSERT_EQ(vo.skilVoList.size(), 1u);

  // Opened only now, so the error found below must come from levelling the default skill and not
  // from the calls above.
  zs::test::LogCapture log;
  vo.LevelUpSkill("Skill01");
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Error:eA45OruWKg"));
  EXPECT_EQ(vo.skilVoList.size(), 1u);
  EXPECT_EQ(vo.GetSkillNowLevel("Skill01"), 1);

  // Levelling a skill leaves no change event pending, unlike the balance and item operations. A
  // listener to OUT_GAME_VO_CHANGE does not learn of it from this call.
  EXPECT_FALSE(changed.pending());
}

TEST_F(AppVoTest, TheRankListKeepsTheTenLongestTimes) {
  AppVo vo;
  // The times arrive in rising order, 100 to 1000, so each new entry has to move to the front. Ten
  // entries fill the list exactly and the next one must push something out.
  for (int i = 1; i <= 10; ++i) vo.AddRank("P" + std::to_string(i), i * 100);
  vo.AddRank("New", 550);
  ASSERT_EQ(vo.rankList.size(), 10u);
  EXPECT_EQ(vo.rankList.front().time, 1000);
  // 1000, 900, 800, 700 and 600 take indices 0 to 4, so 550 belongs at index 5, ahead of 500.
  EXPECT_EQ(vo.rankList[5].name, "New");
  EXPECT_EQ(vo.rankList.back().time, 200);  // 100 dropped out

  vo.AddRank("Slow", 50);
  EXPECT_EQ(vo.rankList.size(), 10u);
  EXPECT_EQ(vo.rankList.back().time, 200);  // the new entry was the lowest
  // Starts at 1 because each entry is compared with the one before it; equal times would be
  // allowed.
  for (std::size_t i = 1; i < vo.rankList.size(); ++i) EXPECT_GE(vo.rankList[i - 1].time, vo.rankList[i].time);
}

}  // namespace
