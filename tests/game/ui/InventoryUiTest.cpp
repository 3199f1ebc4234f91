/*
 * Records what the inventory code announces and builds the scene that the inventory tests run in.
 * InventoryBus subscribes in its constructor and appends one string per event to a single vector,
 * so the order between different kinds of event is kept. The fixture's SetUp goes from the base
 * scene to the tables, then the player hooks and maxima, and finally the mediators. The bag
 * helpers write directly into the player record held by VoManger and send no notification
 * themselves.
 */
#include "tests/game/ui/InventoryUiTest.h"

#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaItem.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaItemDropConfig.h"
#include "game/data/config/MetaSkillConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/PlayerVoHanlder.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepFrames.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ui_test {

namespace {

// A function that returns a value cannot use ASSERT, so an unreadable file is reported and an
// empty string is returned.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path ShippedTable(const std::string& name) {
  return std::filesystem::path(ZS_BINARY_DIR) / "content" / "bundles" / "gameconfigs" / (name + ".json");
}

// Events without arguments. A name added here is both subscribed and unsubscribed, because the
// destructor walks the counters made from this list.
constexpr const char* PLAIN_EVENTS[] = {
    NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE,
    NotifyConfig::PLAYER_VO_USE_WEAPON_CHANGE,
    NotifyConfig::PLAYER_VO_PROPERTY_CHANGE,
    NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE,
    NotifyConfig::CHEST_VO_CHANGE,
    NotifyConfig::CHEST_DIALOG_CLOSE,
};

}  // namespace

InventoryBus::InventoryBus() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  for (const char* name : PLAIN_EVENTS) {
    // The bus is given the counter's address, so each one lives on the heap and stays put when
    // mPlain grows. It also points at mSeen, which is why the class cannot be copied.
    auto counter = std::make_unique<Plain>(Plain{name, &mSeen});
    bus.AddListener(name, counter.get(), &Plain::On);
    mPlain.push_back(std::move(counter));
  }
  bus.AddListener(NotifyConfig::UICOMMON_SHOW_ERROR_MSG, this, &InventoryBus::OnError);
  bus.AddListener(NotifyConfig::UICOMMON_SHOW_FLY_MSG, this, &InventoryBus::OnFly);
  bus.AddListener(NotifyConfig::UICOMMON_SHOW_FLY_MSG_WITH_DELAY, this, &InventoryBus::OnDelayed);
}

// Each removal repeats the object and method of its registration. The counters are still alive
// here, since members are destroyed after this body.
InventoryBus::~InventoryBus() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  for (const auto& counter : mPlain) bus.RemoveListener(counter->name, counter.get(), &Plain::On);
  bus.RemoveListener(NotifyConfig::UICOMMON_SHOW_ERROR_MSG, this, &InventoryBus::OnError);
  bus.RemoveListener(NotifyConfig::UICOMMON_SHOW_FLY_MSG, this, &InventoryBus::OnFly);
  bus.RemoveListener(NotifyConfig::UICOMMON_SHOW_FLY_MSG_WITH_DELAY, this, &InventoryBus::OnDelayed);
}

// Compares whole entries: after "m42", "m5:x", "m42" the count of "m42" is 2, and that of "m5:" is
// 0.
int InventoryBus::Count(const std::string& entry) const {
  int n = 0;
  for (const std::string& s : mSeen) n += s == entry ? 1 : 0;
  return n;
}

// Stream formatting drops trailing zeros, so a delay of 1.5 ends in "@1.5" and a delay of 2 in
// "@2".
void InventoryBus::OnDelayed(const std::string& text, float delay) {
  std::ostringstream entry;
  entry << "m6:" << text << "@" << delay;
  mSeen.push_back(entry.str());
}

void InventoryUiTest::SetUp() {
  UiDialogTest::SetUp();
  if (HasFatalFailure()) return;
  {
    zs::test::LogCapture quiet;
    MetaItemConfig::instance().Initialize(ReadAll(ShippedTable("ItemConfig")));
    MetaSkillConfig::instance().Initialize(ReadAll(ShippedTable("SkillConfig")));
    MetaItemDropConfig::instance().Initialize(ReadAll(std::string(ZS_TEST_FIXTURES) + "/ui/ItemDropConfig.json"));
  }
  VoManger::instance();
  // The lambdas ask VoManger at each call instead of capturing a pointer, so they follow a player
  // or game record that is replaced later.
  PlayerVo::SetHooks({
      .currentPlayerVo = [] { return VoManger::instance().playerVo.get(); },
      .runClockSecond = [] { return VoManger::instance().gameVo->date.secondFromStart; },
      .recalcuatePlayerBasicProperty = &PlayerVoHanlder::RecalcuatePlayerBasicProperty,
  });
  PlayerProperty& p = player().property;
  // Base, maximum and current value all start equal, so the player begins with full meters.
  p.baseMaxBlood = p.maxBlood = p.currentBlood = GlobalConfig::PLAYER_DEFAULT_BLOOD;
  p.baseMaxHungry = p.maxHungry = p.currentHungry = GlobalConfig::PLAYER_DEFAULT_HUNGRY;
  p.baseMaxEnergy = p.maxEnergy = p.currentEnergy = GlobalConfig::PLAYER_DEFAULT_ENERGY;
  p.baseMaxWeight = p.maxWeight = GlobalConfig::PLAYER_DEFAULT_WEIGHT;
  // Comes last, so the tables, hooks and maxima are in place before a mediator can receive an
  // event.
  mBagMediator.RegisterEvent();
  mSwitchMediator.RegisterEvent();
}

PlayerVo& InventoryUiTest::player() { return *VoManger::instance().playerVo; }

// The count is not checked against the stack limit: 25 units of an item that stacks to 10 stay one
// record.
std::shared_ptr<ItemVo> InventoryUiTest::NewStack(const std::string& metaID, int num) {
  auto vo = ItemVo::GetNewOne(metaID);
  vo->num = num;
  return vo;
}

// Appends a new record even if the bag already holds the same item. The returned pointer shares
// that record, so a test can go on changing it.
std::shared_ptr<ItemVo> InventoryUiTest::PutInBag(const std::string& metaID, int num, int durability) {
  auto vo = NewStack(metaID, num);
  if (durability > 0) vo->durability = durability;
  player().bagList.push_back(vo);
  return vo;
}

void InventoryUiTest::EndFrame() { zs::test::StepFrames(1); }

}  // namespace ui_test
