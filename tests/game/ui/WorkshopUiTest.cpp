/*
 * Implements the shared support for the workshop tests: a recorder of notifications and a fixture
 * with a small workshop table. WorkshopBus listens from construction to destruction and appends
 * each notification to one list in order of arrival, so tests can check both number and order.
 * WorkshopUiTest loads the table, routes custom events into a list and registers the mediators
 * that answer the dialogs' notifications.
 */
#include "tests/game/ui/WorkshopUiTest.h"

#include "game/data/config/MetaWorkshopConfig.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StepFrames.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace ui_test {

namespace {

constexpr const char* PLAIN_EVENTS[] = {
    NotifyConfig::GUI_DISABLE_TOUCH,          NotifyConfig::GUI_ENABLE_TOUCH,
    NotifyConfig::GUI_SHOW_SLEEP_EFFECT,      NotifyConfig::GAME_VO_WORKSHOP_LEVEL_CHANGE,
    NotifyConfig::GAME_VO_GARDEN_VO_CHANGE,
};

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(ZS_TEST_FIXTURES) + "/ui/" + name);
  EXPECT_TRUE(in) << name;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

WorkshopBus::WorkshopBus() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  for (const char* name : PLAIN_EVENTS) {
    // The bus is given the raw address, so each counter sits on the heap, where it stays put while
    // mPlain grows.
    auto counter = std::make_unique<Plain>(Plain{name, &mSeen});
    bus.AddListener(name, counter.get(), &Plain::On);
    mPlain.push_back(std::move(counter));
  }
  bus.AddListener(NotifyConfig::WORKSHOP_DIALOG_CLICK_COMBINE_BTN, this, &WorkshopBus::OnCombine);
  bus.AddListener(NotifyConfig::UICOMMON_SHOW_FLY_MSG, this, &WorkshopBus::OnFly);
  bus.AddListener(NotifyConfig::UICOMMON_SHOW_FLY_MSG_WITH_DELAY, this, &WorkshopBus::OnDelayed);
}

// Removes the same name, object and method that were added; a listener left behind would point to
// a destroyed object.
WorkshopBus::~WorkshopBus() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  for (const auto& counter : mPlain) bus.RemoveListener(counter->name, counter.get(), &Plain::On);
  bus.RemoveListener(NotifyConfig::WORKSHOP_DIALOG_CLICK_COMBINE_BTN, this, &WorkshopBus::OnCombine);
  bus.RemoveListener(NotifyConfig::UICOMMON_SHOW_FLY_MSG, this, &WorkshopBus::OnFly);
  bus.RemoveListener(NotifyConfig::UICOMMON_SHOW_FLY_MSG_WITH_DELAY, this, &WorkshopBus::OnDelayed);
}

int WorkshopBus::Count(const std::string& entry) const {
  int n = 0;
  for (const std::string& s : mSeen) n += s == entry ? 1 : 0;
  return n;
}

// Gives the first match, or -1 when there is none, so check for that before comparing two
// positions.
int WorkshopBus::IndexOf(const std::string& entry) const {
  for (std::size_t i = 0; i < mSeen.size(); ++i) {
    if (mSeen[i] == entry) return static_cast<int>(i);
  }
  return -1;
}

void WorkshopBus::OnDelayed(const std::string& text, float delay) {
  (void)delay;
  mSeen.push_back("m6:" + text);
}

void WorkshopUiTest::SetUp() {
  InventoryUiTest::SetUp();
  if (HasFatalFailure()) return;
  {
    zs::test::LogCapture quiet;
    MetaWorkshopConfig::instance().Initialize(Fixture("WorkshopConfig.json"));
  }
  // The list is static and outlives a test, so it is emptied here.
  events().clear();
  GameRunServices services;
  services.customEvent = [](const std::string& name, const GameRunServices::Pairs& data) {
    events().push_back({name, data});
  };
  GameRunServices::Install(std::move(services));
  mWorkshopMediator.RegisterEvent();
  mGardenMediator.RegisterEvent();
}

void WorkshopUiTest::TearDown() {
  // Takes the recording callback out before the base is torn down.
  GameRunServices::Install({});
  InventoryUiTest::TearDown();
}

GameVo& WorkshopUiTest::game() { return *VoManger::instance().gameVo; }

void WorkshopUiTest::StepSeconds(double seconds) {
  // Rounds a part of a frame up: 0.01 seconds is 0.6 frames and becomes 1. The small subtraction
  // stops a product that lands a hair above a whole number from adding a frame.
  zs::test::StepFrames(static_cast<int>(std::ceil(seconds * 60.0 - 1e-6)));
}

std::vector<WorkshopUiTest::Event>& WorkshopUiTest::events() {
  static std::vector<Event> recorded;
  return recorded;
}

}  // namespace ui_test
