/*
 * Checks how item records become cells on screen, and how icons, weight text and durability
 * colours present them. RecordList feeds the real list code with records chosen by the test;
 * Refresh then cuts them into stacks, sorts them and fills the cells, which Cells() copies into
 * plain values for comparison. The later tests put one icon through its display modes, or call
 * static helpers that need no scene.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/res/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/MetaItem.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/records/PlayerVo.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QFTextField.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/items/BagWeightTFCp.h"
#include "game/ui/items/DurableProgress.h"
#include "game/ui/items/ItemCellRenderBasic.h"
#include "game/ui/items/ItemIcon.h"
#include "game/ui/items/ItemListCpBasic.h"
#include "tests/game/ui/InventoryUiTest.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using ui_test::InventoryUiTest;
using ItemPtr = std::shared_ptr<ItemVo>;

// A list over records the test hands it, drawn with the shipped bag cell.
class RecordList : public ItemListCpBasic {
 public:
  RecordList(std::shared_ptr<eng::Prefab> cell, eng::Transform* root) : ItemListCpBasic(std::move(cell), root) {}
  // A change here shows only after the next Refresh.
  std::vector<ItemPtr> records;

 protected:
  // The vector is copied but the pointers are shared, so the cells refer to the test's own records
  // and can be compared by address.
  std::vector<ItemPtr> GetSourceItemVoList() override { return records; }
};

class ItemListTest : public InventoryUiTest {
 protected:
  void SetUp() override {
    InventoryUiTest::SetUp();
    // Created under the dialog root; mRoot is a plain pointer that does not own the object.
    mRoot = eng::GameObject::Create("ListRoot", Manager().GetDialogRootTrans());
    mList = std::make_unique<RecordList>(QuillframeFacade::RES().GetRes<eng::Prefab>("Prefab/UI/BagItemCell"),
                                         &mRoot->transform());
  }
  // A copy of what a cell showed. The id and numbers outlive a later Refresh, while vo serves to
  // identify the record and is valid only as long as the record is.
  struct Shown {
    std::string id;
    int num;
    bool worn;
    const ItemVo* vo;
  };
  std::vector<Shown> Cells() const {
    std::vector<Shown> out;
    for (ItemCellRenderBasic* cell : mList->GetCells())
      out.push_back({cell->metaID, cell->num, cell->isWear, cell->vo.get()});
    return out;
  }
  eng::GameObject* mRoot = nullptr;
  std::unique_ptr<RecordList> mList;
};

// With a limit of 10, the 25 units fill two cells and leave 25 - 10 - 10 = 5 for the third.
TEST_F(ItemListTest, ARecordOfTwentyFiveWithStackTenListsAsTenTenFive) {
  ItemPtr beans = NewStack("Item5001", 25);  // stack 10
  mList->records = {beans};
  mList->Refresh();
  const auto cells = Cells();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0].num, 10);
  EXPECT_EQ(cells[1].num, 10);
  EXPECT_EQ(cells[2].num, 5);
  // Cutting creates no new records: all three cells point at the one that was handed in.
  for (const Shown& c : cells) EXPECT_EQ(c.vo, beans.get());
  // In the layout's order too, and the label shows the cell's count.
  const auto shown = mList->GetCells();
  // The sibling index decides the place in the layout, so it has to agree with the order of
  // GetCells.
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i]->transform().GetSiblingIndex(), static_cast<int>(i));
    ASSERT_NE(shown[i]->icon.get(), nullptr);
    ASSERT_NE(shown[i]->icon->label.get(), nullptr);
    EXPECT_EQ(shown[i]->icon->label->text(), std::to_string(cells[i].num));
  }
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 0) << mLog->Dump();
}

// The worn wood leads despite its low sort order of 120, and its 15 units fit one stack of 20.
// Beans (710) follow, cut into 10 and 2 with the larger piece first, then the rocket (545) and the
// unworn wood (120). The record with no units gives no cell, which makes five.
TEST_F(ItemListTest, WornFirstThenHigherSortOrderThenLargerCount) {
  ItemPtr wood = NewStack("Item1001", 3);       // sort order 120
  ItemPtr beans = NewStack("Item5001", 12);     // 710
  ItemPtr rocket = NewStack("Item1018", 1);     // 545
  ItemPtr empty = NewStack("Item1003", 0);      // no cell
  ItemPtr wornWood = NewStack("Item1001", 15);  // stack 20
  wornWood->SetIsWear(true);
  mList->records = {wood, beans, rocket, empty, wornWood};
  mList->Refresh();
  const auto cells = Cells();
  ASSERT_EQ(cells.size(), 5u);
  EXPECT_EQ(cells[0].vo, wornWood.get());
  EXPECT_TRUE(cells[0].worn);
  EXPECT_EQ(cells[1].vo, beans.get());
  EXPECT_EQ(cells[1].num, 10);
  EXPECT_EQ(cells[2].vo, beans.get());
  EXPECT_EQ(cells[2].num, 2);
  EXPECT_EQ(cells[3].vo, rocket.get());
  EXPECT_EQ(cells[4].vo, wood.get());
}

// Being worn belongs to the record, not to a cell, so both pieces of the 15 units must carry the
// mark.
TEST_F(ItemListTest, AWornRecordCutIntoTwoCellsMarksBoth) {
  ItemPtr food = NewStack("Item5002", 15);
  food->SetIsWear(true);
  mList->records = {food};
  mList->Refresh();
  const auto cells = mList->GetCells();
  ASSERT_EQ(cells.size(), 2u);
  for (ItemCellRenderBasic* cell : cells) {
    EXPECT_TRUE(cell->isWear);
    ASSERT_NE(cell->wearIcon.get(), nullptr);
    EXPECT_TRUE(cell->wearIcon->activeSelf());
  }
}

// If a limit of 0 were used as it stands, each cut would take nothing and the remainder would
// never shrink. Counting it as 1 turns 3 units into three cells.
TEST_F(ItemListTest, AStackLimitBelowOneCutsOneUnitPerCellInsteadOfLoopingForEver) {
  MetaItem* row = nullptr;
  // Taken by reference, so that row points into the table itself and the write below reaches the
  // list code.
  for (MetaItem& item : MetaItemConfig::instance().itemList) {
    if (item.ID == "Item1002") row = &item;
  }
  ASSERT_NE(row, nullptr);
  row->stack = 0;
  mList->records = {NewStack("Item1002", 3)};
  mList->Refresh();
  EXPECT_EQ(Cells().size(), 3u);
}

// The first Refresh needs three cells for 30 units, the second only one for 4.
TEST_F(ItemListTest, ARefreshReusesThePooledCells) {
  mList->records = {NewStack("Item5001", 30)};
  mList->Refresh();
  const auto first = mList->GetCells();
  mList->records = {NewStack("Item5002", 4)};
  mList->Refresh();
  const auto second = mList->GetCells();
  ASSERT_EQ(second.size(), 1u);
  // Which of the three pooled cells comes back is left open; it just has to be one of them and not
  // a new object.
  EXPECT_TRUE(second[0] == first[0] || second[0] == first[1] || second[0] == first[2]);
  int active = 0;
  // The cells left over from the first Refresh may stay under the root, but they must be inactive
  // or they would still be drawn.
  for (eng::Transform* child : mRoot->transform().children()) active += child->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(active, 1);
}

TEST_F(ItemListTest, AWeaponCellShowsItsWear) {
  const MetaItem* knife = MetaItemConfig::instance().GetMetaItemByID("Item4001");
  ASSERT_NE(knife, nullptr);
  ItemPtr vo = NewStack("Item4001", 1);
  // A quarter of the durability remains, so about three quarters of the cover is filled. The
  // expected value below is worked out from the stored number, so rounding in this division does
  // not matter.
  vo->durability = knife->durability / 4;
  // The second record is no weapon and checks the other case, where the cover stays hidden.
  mList->records = {vo, NewStack("Item5001", 1)};
  mList->Refresh();
  for (ItemCellRenderBasic* cell : mList->GetCells()) {
    ASSERT_NE(cell->durableCover.get(), nullptr);
    const bool weapon = cell->metaID == "Item4001";
    EXPECT_EQ(cell->durableCover->gameObject().activeSelf(), weapon) << cell->metaID;
    if (weapon) {
      EXPECT_NEAR(cell->durableCover->fillAmount(),
                  1.0f - static_cast<float>(vo->durability) / static_cast<float>(knife->durability), 1e-5f);
    }
  }
}

// --- Icon modes, weight text and durability colours -----------------------------------

TEST_F(ItemListTest, IconModesShowPictureCountAndPlusSign) {
  mList->records = {NewStack("Item5001", 1)};
  mList->Refresh();
  // The same icon is reused for every mode below, so each step also shows what the previous mode
  // leaves behind.
  ItemIcon* icon = mList->GetCells().at(0)->icon.get();
  ASSERT_NE(icon, nullptr);
  // These lambdas read the live state at each call, so they can be repeated after every mode
  // change.
  auto pictureShown = [&] { return icon->icon->gameObject().activeSelf(); };
  auto plusShown = [&] { return icon->symbolPlus->activeSelf(); };
  auto labelShown = [&] { return icon->label->gameObject().activeSelf(); };

  // An empty id means an empty slot with only the plus sign. The old id remains, so currentItemID
  // cannot tell whether a slot is empty.
  ItemIcon::DisplayAsEquipmentIcon(icon, "");
  EXPECT_FALSE(pictureShown());
  EXPECT_TRUE(plusShown());
  EXPECT_FALSE(labelShown());
  EXPECT_EQ(icon->currentItemID(), "Item5001") << "an empty slot keeps the last id";

  // Having 2 of 5 is too few, so the owned count turns red; 5 of 5 is enough and stays plain.
  ItemIcon::DisplayAsItemCostIcon(icon, "Item1001", 2, 5);
  EXPECT_TRUE(pictureShown());
  EXPECT_FALSE(plusShown());
  EXPECT_EQ(icon->label->text(), "<color=red>2</color>/5");
  ItemIcon::DisplayAsItemCostIcon(icon, "Item1001", 5, 5);
  EXPECT_EQ(icon->label->text(), "5/5");

  ItemIcon::DisplayAsUseableIcon(icon, nullptr);
  EXPECT_FALSE(pictureShown());
  // Follows a call that hid the picture, which proves that an empty id shows it again. The id is
  // still the one set by the cost icon.
  icon->SetIconByMetaID("");
  EXPECT_TRUE(pictureShown()) << "no id keeps the old picture but shows it";
  EXPECT_EQ(icon->currentItemID(), "Item1001");
  EXPECT_EQ(mLog->Count(eng::LogType::Error), 0) << mLog->Dump();
}

// The limit itself is still allowed: 50 of 50 stays plain, and 51 is the first count in red.
TEST(BagWeightText, RedOnlyAboveTheLimit) {
  EXPECT_EQ(BagWeightTFCp::WeightText(40, 50), "40/50");
  EXPECT_EQ(BagWeightTFCp::WeightText(50, 50), "50/50");
  EXPECT_EQ(BagWeightTFCp::WeightText(51, 50), "<color=red>51</color>/50");
}

struct FillCase {
  float fill;
  eng::Color color;
};

// Lets a failing case print its fill value instead of raw bytes. It sits in the namespace of
// FillCase so that GoogleTest can find it.
std::ostream& operator<<(std::ostream& out, const FillCase& c) { return out << c.fill; }

class DurableColour : public ::testing::TestWithParam<FillCase> {};

TEST_P(DurableColour, FollowsTheFill) { EXPECT_EQ(DurableProgress::ColorOf(GetParam().fill), GetParam().color); }

// Pairs on both sides of each limit: 0.3 is still red and 0.31 yellow, 0.5 is still yellow and
// 0.51 green.
INSTANTIATE_TEST_SUITE_P(
    Table, DurableColour,
    ::testing::Values(FillCase{0.0f, DurableProgress::RED_COLOR}, FillCase{0.3f, DurableProgress::RED_COLOR},
                      FillCase{0.31f, DurableProgress::YELLOW_COLOR}, FillCase{0.5f, DurableProgress::YELLOW_COLOR},
                      FillCase{0.51f, DurableProgress::GREEN_COLOR}, FillCase{1.0f, DurableProgress::GREEN_COLOR}));

}  // namespace
