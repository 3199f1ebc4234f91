// Every template of the talk, trade, mission and lift dialogs loads, binds
// its widgets and shows in the shipped cover without an error or warning.
#include "engine/res/Prefab.h"
#include "game/data/config/DialogConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/ui/dialogs/ElevatorChoiceFloorDialog.h"
#include "game/ui/dialogs/GameTalkDialog.h"
#include "game/ui/dialogs/MissionHistoryDialog.h"
#include "game/ui/dialogs/MissionItemInfoDialog.h"
#include "game/ui/dialogs/MissionTradeDialog.h"
#include "game/ui/dialogs/TradeNPCDialog.h"
#include "tests/game/ui/TalkUiTest.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using ui_test::TalkUiTest;

// A table row that pairs a template with the check of its dialog class and widgets. The check
// takes the base type, so rows for different dialog classes fit into one table.
struct TalkAsset {
  const char* asset;
  // The class is right and every widget the code reads is bound.
  std::function<bool(QFDialogBasic*)> isBound;
};
// GoogleTest prints the parameter of a failed case through this operator. Without it the report
// would show the raw bytes of the struct instead of the asset name.
std::ostream& operator<<(std::ostream& out, const TalkAsset& c) { return out << c.asset; }

class TalkDialogAssets : public TalkUiTest, public ::testing::WithParamInterface<TalkAsset> {};

TEST_P(TalkDialogAssets, LoadBindAndShow) {
  // Creating the dialog by name takes the template directly, with no mediator or game state in
  // between. A null result prints the log, which is where the reason would be found.
  QFDialogBasic* dialog = Manager().GetOrCreateDialogByPrefabName(GetParam().asset);
  ASSERT_NE(dialog, nullptr) << mLog->Dump();
  EXPECT_TRUE(GetParam().isBound(dialog));
  EXPECT_EQ(dialog->gameObject().name(), GetParam().asset);
  zs::test::StepFrames(2);
  // Counted after two frames, so that messages logged while the dialog starts up and first updates
  // are included, not just those from loading.
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 0) << mLog->Dump();
  EXPECT_EQ(mLog->Count(eng::LogType::Warning), 0) << mLog->Dump();
}

// Turns a check on one dialog class into a check on the base class. A dialog of another class
// gives false before its fields are touched. The class is named at each call because it cannot be
// deduced from a lambda, and the inner function is captured by value since it is called long after
// this one has returned.
template <class T>
std::function<bool(QFDialogBasic*)> Bound(std::function<bool(T&)> fields) {
  return [fields](QFDialogBasic* dialog) {
    auto* typed = dynamic_cast<T*>(dialog);
    return typed != nullptr && fields(*typed);
  };
}

// Each row lists the widgets that must not be null. The asset name doubles as the test name, so an
// asset can appear in the table only once.
INSTANTIATE_TEST_SUITE_P(
    Table, TalkDialogAssets,
    ::testing::Values(
        TalkAsset{DialogConfig::PREFAB_GAMETALK_DIALOG, Bound<GameTalkDialog>([](GameTalkDialog& d) {
                    return d.leftIcon && d.rightIcon && d.msgTF;
                  })},
        TalkAsset{DialogConfig::PREFAB_ELECATOR_CHOICE_FLOOR, Bound<ElevatorChoiceFloorDialog>([](ElevatorChoiceFloorDialog& d) {
                    bool all = d.nowFloorTF && d.toggleGroup;
                    // Toggles are numbered from 1 up to and including the maximum, so a single
                    // missing floor makes the whole check false.
                    for (int k = 1; k <= ElevatorChoiceFloorDialog::MAX_FLOOR_TOGGLE_NUM; ++k) all = all && d.FindToggle(k);
                    return all;
                  })},
        TalkAsset{DialogConfig::PREFAB_MISSION_HISTORY_DIALOG, Bound<MissionHistoryDialog>([](MissionHistoryDialog& d) {
                    return d.PrefabCellRender && d.listRoot && d.TipText;
                  })},
        TalkAsset{DialogConfig::PREFAB_MISSION_ITEM_INFO_DIALOG, Bound<MissionItemInfoDialog>([](MissionItemInfoDialog& d) {
                    return d.icon && d.titleTF && d.descTF;
                  })},
        TalkAsset{DialogConfig::PREFAB_MISSION_TRADE_DIALOG, Bound<MissionTradeDialog>([](MissionTradeDialog& d) {
                    return d.bagItemIcon && d.missionItemIcon && d.numTF && d.tradeBtn;
                  })},
        TalkAsset{DialogConfig::PREFAB_NPC_TRADE_DIALOG, Bound<TradeNPCDialog>([](TradeNPCDialog& d) {
                    return d.CellRenderPrefab && d.npcBagListRoot && d.npcTradeListRoot && d.playerBagListRoot &&
                           d.playerTradeListRoot && d.bagNameTF && d.relationshipTF && d.weightTF && d.npcTalkTF &&
                           d.npcIcon && d.tradeBtn && d.tradeBg && d.canTradeBg && d.canNotTradeBg;
                  })}),
    [](const auto& info) { return std::string(info.param.asset); });

}  // namespace
