/*
 * Checks that the built content holds a real picture of the right size for each item, skill and
 * buff. The ids come from the built tables themselves, so a new row without a picture fails here.
 */
#include "engine/render/Sprite.h"
#include "engine/res/Resources.h"
#include "game/data/config/GlobalConfig.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A missing or broken file makes the parser throw, which fails the test.
nlohmann::json ShippedTable(const std::string& name) {
  std::ifstream in(std::filesystem::path(ZS_BINARY_DIR) / "content" / "bundles" / "gameconfigs" / (name + ".json"));
  return nlohmann::json::parse(in);
}

// The ASSERT leaves only this helper, so the caller's loop goes on and reports every bad picture
// in one run.
void ExpectPicture(const std::string& path, float size) {
  auto sprite = eng::Resources::Load<eng::Sprite>(path);
  ASSERT_NE(sprite, nullptr) << path;
  // A placeholder is not null, so the check above would let it pass.
  EXPECT_FALSE(sprite->isPlaceholder()) << path;
  EXPECT_EQ(sprite->rect().width, size) << path;
  EXPECT_EQ(sprite->rect().height, size) << path;
}

class ItemPictures : public ::testing::Test {
 protected:
  void SetUp() override { eng::Resources::SetRoot(std::filesystem::path(ZS_BINARY_DIR) / "content" / "Resources"); }
  zs::test::LogCapture mLog;
};

// Every item of the item table has its 96 x 96 picture, every skill and every buff a 64 x 64 one.
TEST_F(ItemPictures, EveryItemSkillAndBuffHasItsPicture) {
  const nlohmann::json items = ShippedTable("ItemConfig");
  // With an empty list the loop below would check nothing and still succeed.
  ASSERT_FALSE(items.at("itemList").empty());
  for (const auto& row : items.at("itemList")) {
    ExpectPicture(std::string(GlobalConfig::ICON_FOLDER_PATH) + "/" + row.at("ID").get<std::string>(), 96.0f);
  }
  const nlohmann::json skills = ShippedTable("SkillConfig");
  for (const auto& row : skills.at("skillList")) {
    ExpectPicture(std::string(GlobalConfig::ICON_FOLDER_PATH) + "/" + row.at("ID").get<std::string>(), 64.0f);
  }
  int buffs = 0;
  const nlohmann::json texts = ShippedTable("I18N_EN_US");
  for (const auto& [key, text] : texts.at("I18N").items()) {
    if (!key.starts_with("Buff") || !key.ends_with("_Name")) continue;
    // Cuts the five characters of "_Name", so "Buff001_Name" gives the picture name "Buff001".
    ExpectPicture(std::string(GlobalConfig::BUFF_FOLDER_PATH) + "/" + key.substr(0, key.size() - 5), 64.0f);
    ++buffs;
  }
  // Guards against a change of key names that would leave the loop with nothing to match.
  EXPECT_GE(buffs, 4);
  EXPECT_EQ(mLog.Count(eng::LogType::Error), 0) << mLog.Dump();
}

}  // namespace
