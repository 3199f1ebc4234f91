/*
 * Binds the test tasks' class names and fields to the strings that tree JSON uses, after
 * registering the engine's own tree types. The fixture calls it in every SetUp, following the
 * process reset. A member without a Field entry, such as BtProbe::updates, is state of the running
 * task and cannot be set from JSON.
 */
#include "tests/engine/bt/BtTestTasks.h"

#include "engine/bt/BehaviorTreeComponents.h"
#include "engine/bt/TaskRegistry.h"

using namespace eng::bt;

void RegisterBtTestTasks() {
  RegisterBehaviorTreeComponents();
  RegisterTask<BtProbe>("BtProbe").Field("label", &BtProbe::label).Field("results", &BtProbe::results);
  RegisterTask<BtFlag>("BtFlag").Field("flag", &BtFlag::flag).Field("clearOnRead", &BtFlag::clearOnRead);
  RegisterTask<BtRecorder>("BtRecorder").Field("label", &BtRecorder::label);
  RegisterTask<BtAddInt>("BtAddInt").Field("target", &BtAddInt::target).Field("step", &BtAddInt::step);
  RegisterTask<BtWaitEvent>("BtWaitEvent").Field("event", &BtWaitEvent::event);
  RegisterTask<BtSelfControl>("BtSelfControl").Field("action", &BtSelfControl::action);
  RegisterTask<BtFields>("BtFields")
      .Field("flag", &BtFields::flag)
      .Field("count", &BtFields::count)
      .Field("speed", &BtFields::speed)
      .Field("text", &BtFields::text)
      .Field("colour", &BtFields::colour)
      .Field("tags", &BtFields::tags)
      .Field("point", &BtFields::point)
      .Field("sharedInt", &BtFields::sharedInt)
      .Field("target", &BtFields::target)
      .Field("any", &BtFields::any)
      .Field("probe", &BtFields::probe);
}
