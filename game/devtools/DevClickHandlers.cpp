// The handlers a developer button can name, by "Class.Method".
#include "game/devtools/AddZombieBtn.h"
#include "game/devtools/CheatTool.h"
#include "game/devtools/DayNightChangeSlider.h"
#include "game/devtools/DevCheatBtn.h"
#include "game/devtools/DevClickBinding.h"
#include "game/devtools/DevCommonBtn.h"
#include "game/devtools/DevDialogBtn.h"
#include "game/devtools/DevGenerateScene.h"
#include "game/devtools/DevOpenDialogBtn.h"
#include "game/devtools/DevOpenMissionItemInfoDialog.h"
#include "game/devtools/DevOpenTradeDialogBtn.h"
#include "game/devtools/DevWelcomeBtn.h"
#include "game/devtools/FakeUIChoiceAvatarBtn.h"
#include "game/devtools/FakeUIFacade.h"
#include "game/devtools/LoadALoadBtn.h"
#include "game/devtools/SkillTestBtn.h"
#include "game/devtools/TestAddBuffIcon.h"
#include "game/devtools/TestChangeTabbar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <charconv>
#include <map>
#include <string>

namespace {

using Handler = DevClickBinding::Handler;

// Expects the whole text to be a number. "12" gives 12; "12a" is logged but still gives 12; "abc",
// an empty text and a number too large for an int are logged and give 0. The caller gets a value
// in each case, so the button's action runs even after the error.
int IntArg(const std::string& arg) {
  int value = 0;
  // from_chars leaves value untouched when it fails, which is where the 0 comes from. It takes no
  // leading space or plus sign, so "+5" fails too.
  const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), value);
  // The second test catches characters left over after a valid number, which from_chars does not
  // treat as an error.
  if (error != std::errc() || end != arg.data() + arg.size()) eng::Log::Error("[DEV] not a whole number: \"" + arg + "\"");
  return value;
}

// Less strict than IntArg: stof stops at the first character that does not fit, so "0.5x" gives
// 0.5 without a log entry. Only a text without a number at its start, or a number out of range,
// throws and ends as 0.
float FloatArg(const std::string& arg) {
  try {
    return std::stof(arg);
  } catch (const std::exception&) {
    eng::Log::Error("[DEV] not a number: \"" + arg + "\"");
    return 0.0f;
  }
}

// The component T on the target, or a logged miss.
template <class T>
Handler On(void (*call)(T&, const std::string&)) {
  // Wraps a call on a component type into the common Handler form. The component is looked up on
  // each click, not when the table is built, so one entry serves any number of target objects. A
  // missing component is only logged here; DevClickBinding::Click still returns true, because the
  // handler itself was found and run.
  return [call](eng::GameObject& target, const std::string& arg) {
    if (T* component = target.GetComponent<T>()) {
      call(*component, arg);
    } else {
      eng::Log::Error("[DEV] " + target.name() + " has no component for this button");
    }
  };
}

// Maps the names used in the template fields to their handlers. std::less<> allows a search by
// string_view without building a std::string first.
const std::map<std::string, Handler, std::less<>>& Table() {
  using S = const std::string&;
  // Built on the first call and kept until the process ends. The lambdas capture nothing, so they
  // convert to the plain function pointer On expects; T has to be written out because it cannot be
  // deduced from a lambda. An entry with an unnamed S ignores the button's argument. Return values
  // are dropped, such as the new zombie of AddZombieBtn. A new handler needs a line here, and its
  // key must be unique: of two equal keys the map keeps one without notice.
  static const std::map<std::string, Handler, std::less<>> table = {
      {"DevDialogBtn.OnClickDevBtn", On<DevDialogBtn>([](DevDialogBtn& c, S) { c.OnClickDevBtn(); })},
      {"DevOpenDialogBtn.OpenChoiceFloorDialog",
       On<DevOpenDialogBtn>([](DevOpenDialogBtn& c, S) { c.OpenChoiceFloorDialog(); })},
      {"DevCommonBtn.OpenFixWorkshopDialog",
       On<DevCommonBtn>([](DevCommonBtn& c, S a) { c.OpenFixWorkshopDialog(a); })},
      {"DevCommonBtn.OpenToolWorkshopDialog", On<DevCommonBtn>([](DevCommonBtn& c, S) { c.OpenToolWorkshopDialog(); })},
      {"DevCommonBtn.OpenFoodWorkshopDialog", On<DevCommonBtn>([](DevCommonBtn& c, S) { c.OpenFoodWorkshopDialog(); })},
      {"DevCommonBtn.OpenBedWorkshopDialog", On<DevCommonBtn>([](DevCommonBtn& c, S) { c.OpenBedWorkshopDialog(); })},
      {"DevCommonBtn.OpenSearchChestDialog", On<DevCommonBtn>([](DevCommonBtn& c, S) { c.OpenSearchChestDialog(); })},
      {"DevCommonBtn.OpenSafeHouseStorageBoxDialog",
       On<DevCommonBtn>([](DevCommonBtn& c, S) { c.OpenSafeHouseStorageBoxDialog(); })},
      {"DevCommonBtn.OpenGameLoseDialog", On<DevCommonBtn>([](DevCommonBtn& c, S) { c.OpenGameLoseDialog(); })},
      {"DevCommonBtn.AddGameTime", On<DevCommonBtn>([](DevCommonBtn& c, S a) { c.AddGameTime(IntArg(a)); })},
      {"DevCommonBtn.SendCDNotify", On<DevCommonBtn>([](DevCommonBtn& c, S) { c.SendCDNotify(); })},
      {"DevCommonBtn.FlyErrorMsg", On<DevCommonBtn>([](DevCommonBtn& c, S) { c.FlyErrorMsg(); })},
      {"DevOpenMissionItemInfoDialog.OnClickBtn",
       On<DevOpenMissionItemInfoDialog>([](DevOpenMissionItemInfoDialog& c, S a) { c.OnClickBtn(a); })},
      {"DevOpenTradeDialogBtn.OpenTradeDialog",
       On<DevOpenTradeDialogBtn>([](DevOpenTradeDialogBtn& c, S) { c.OpenTradeDialog(); })},
      {"DevCheatBtn.OnClickAddBloodBtn", On<DevCheatBtn>([](DevCheatBtn& c, S) { c.OnClickAddBloodBtn(); })},
      {"DevCheatBtn.OnClickAddEnergyBtn", On<DevCheatBtn>([](DevCheatBtn& c, S) { c.OnClickAddEnergyBtn(); })},
      {"DevCheatBtn.OnClickAddHungryBtn", On<DevCheatBtn>([](DevCheatBtn& c, S) { c.OnClickAddHungryBtn(); })},
      {"DevCheatBtn.OnClickAddMaxBloodBtn", On<DevCheatBtn>([](DevCheatBtn& c, S) { c.OnClickAddMaxBloodBtn(); })},
      {"DevWelcomeBtn.OnClickWelcomeBtn", On<DevWelcomeBtn>([](DevWelcomeBtn& c, S) { c.OnClickWelcomeBtn(); })},
      {"CheatTool.PushP1", On<CheatTool>([](CheatTool& c, S) { c.PushP1(); })},
      {"CheatTool.PushP2", On<CheatTool>([](CheatTool& c, S) { c.PushP2(); })},
      {"CheatTool.PushP3", On<CheatTool>([](CheatTool& c, S) { c.PushP3(); })},
      {"CheatTool.OnClickCheatBtn", On<CheatTool>([](CheatTool& c, S) { c.OnClickCheatBtn(); })},
      {"AddZombieBtn.OnClickAddZombieBtn", On<AddZombieBtn>([](AddZombieBtn& c, S) { c.OnClickAddZombieBtn(); })},
      {"SkillTestBtn.OnClickSillTestBtn", On<SkillTestBtn>([](SkillTestBtn& c, S) { c.OnClickSillTestBtn(); })},
      {"DayNightChangeSlider.OnSliderValueChange",
       On<DayNightChangeSlider>([](DayNightChangeSlider& c, S a) { c.OnSliderValueChange(FloatArg(a)); })},
      {"FakeUIFacade.OpenFakeUIByType", On<FakeUIFacade>([](FakeUIFacade& c, S a) {
         // The number is cast without a range check, and a text that is no number arrives as type
         // 0.
         c.OpenFakeUIByType(static_cast<FakeUIFacade::FAKE_UI_TYPE>(IntArg(a)));
       })},
      {"FakeUIChoiceAvatarBtn.OnClickStartGameBtn",
       On<FakeUIChoiceAvatarBtn>([](FakeUIChoiceAvatarBtn& c, S a) { c.OnClickStartGameBtn(a); })},
      {"TestChangeTabbar.OnClickChangeTabbar",
       On<TestChangeTabbar>([](TestChangeTabbar& c, S) { c.OnClickChangeTabbar(); })},
      {"TestAddBuffIcon.OnClickAddBuff", On<TestAddBuffIcon>([](TestAddBuffIcon& c, S) { c.OnClickAddBuff(); })},
      {"DevGenerateScene.Generate", On<DevGenerateScene>([](DevGenerateScene& c, S) { c.Generate(); })},
      {"DevGenerateScene.ReCreateFromVo", On<DevGenerateScene>([](DevGenerateScene& c, S) { c.ReCreateFromVo(); })},
      {"LoadALoadBtn.OnClickLoadBtn", On<LoadALoadBtn>([](LoadALoadBtn& c, S) { c.OnClickLoadBtn(); })},
  };
  return table;
}

}  // namespace

// The name must match a key exactly, including case. The pointer leads into the table itself,
// which does not change once built, so it stays valid and the caller must not delete it.
// DevClickBinding uses this twice: on loading, to report an unknown name, and on each click, to
// get the handler to run.
const DevClickBinding::Handler* DevClickBinding::FindHandler(std::string_view name) {
  const auto& table = Table();
  const auto found = table.find(name);
  return found == table.end() ? nullptr : &found->second;
}
