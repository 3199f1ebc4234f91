/*
 * Measures whether item, skill and buff texts fit the boxes they are shown in, once per language.
 * The texts are read straight from the built language table and set one after another on the
 * labels of a real info dialog and a real candidate row. Each label is then asked for the height
 * it would need, which is compared with its box.
 */
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFonts.h"
#include "game/data/config/DialogConfig.h"
#include "game/data/config/MetaItem.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"
#include "tests/game/ui/InventoryUiTest.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using ui_test::InventoryUiTest;

std::map<std::string, std::string> Table(const std::string& file) {
  std::ifstream in(std::filesystem::path(ZS_BINARY_DIR) / "content" / "bundles" / "gameconfigs" / (file + ".json"));
  const nlohmann::json json = nlohmann::json::parse(in);
  std::map<std::string, std::string> out;
  for (const auto& [key, text] : json.at("I18N").items()) out[key] = text.get<std::string>();
  return out;
}

// InventoryUiTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ItemTextsFit : public InventoryUiTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // Every text of the table under the label at path fits its box.
  void ExpectFits(eng::Text& label, const std::string& text, const std::string& what) {
    // The height depends on the text and its line breaks, so the text must be set before
    // measuring. It stays on the label until the next call.
    label.SetText(text);
    const eng::Rect box = eng::RectTransform::Of(label.gameObject()).WorldRect();
    EXPECT_LE(label.preferredHeight(), box.height) << what << ": " << label.lineCount() << " lines";
  }
};

// Names and descriptions of every item, skill and buff fit the info dialog
// and the candidate rows, in both languages.
TEST_P(ItemTextsFit, InTheInfoDialogAndTheCandidateRows) {
  const std::string language = GetParam();
  // Set before the dialog and the row are created, so the labels are measured with the fonts of
  // the language under test.
  eng::UIFonts::SetLanguage(language);
  const auto texts = Table(language == "ZH_CN" ? "I18N_ZH_CN" : "I18N_EN_US");
  // A missing key is reported and yields an empty text, so the remaining ids are still checked.
  auto text = [&](const std::string& key) {
    const auto it = texts.find(key);
    EXPECT_NE(it, texts.end()) << key;
    return it == texts.end() ? std::string() : it->second;
  };
  QFDialogBasic* info = Manager().GetOrCreateDialogByPrefabName(DialogConfig::PREFAB_BAG_ITEM_INFO_DIALOG);
  ASSERT_NE(info, nullptr);
  // Gives the new dialog one frame before its labels are looked up and measured.
  zs::test::StepFrames(1);
  eng::Text* name = TextAt(*info, "TitleBar/Name");
  eng::Text* desc = TextAt(*info, "DescFrame/Desc");
  ASSERT_NE(name, nullptr);
  ASSERT_NE(desc, nullptr);
  auto row = QuillframeFacade::RES().GetRes<eng::Prefab>("Prefab/UI/WearItemCell");
  ASSERT_NE(row, nullptr);
  eng::GameObject* cell = eng::Instantiate(*row, Manager().GetDialogRootTrans());
  eng::Transform* rowDesc = cell->transform().Find("Desc");
  ASSERT_NE(rowDesc, nullptr);
  // The row is as wide as the candidate list makes it.
  eng::RectTransform::Of(*cell).SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, 1140.0f);

  std::vector<std::string> ids;
  for (const MetaItem& item : MetaItemConfig::instance().GetMetaItemList()) ids.push_back(item.ID);
  // Skills and buffs are not rows of the item table, so they are listed by hand; a new one is
  // checked only once it is added here.
  for (const char* id : {"Skill01", "Skill02", "Skill03", "Skill04", "Skill05", "Skill06", "Skill07", "Skill08",
                         "Skill09", "Buff001", "Buff002", "Buff003", "Buff004"}) {
    ids.push_back(id);
  }
  for (const std::string& id : ids) {
    ExpectFits(*name, text(id + "_Name"), id + " name");
    ExpectFits(*desc, text(id + "_Desc"), id + " description");
    // Skill and buff ids can come back without a row, hence the null check. Of the items, only
    // those that can be worn appear as candidates.
    const MetaItem* meta = MetaItemConfig::instance().GetMetaItemByID(id);
    if (meta && meta->wearType != MetaItem::ITEM_WEAR_TYPE::NONE) {
      // The row has a single label for both texts, so name and description must fit together,
      // joined by a line break.
      ExpectFits(*rowDesc->gameObject().GetComponent<eng::Text>(), text(id + "_Name") + "\n" + text(id + "_Desc"),
                 id + " candidate row");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ItemTextsFit, ::testing::Values("EN_US", "ZH_CN"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

}  // namespace
