/*
 * Forwards a tree event to the framework's bus, choosing the Broadcast call by the number of
 * arguments and turning a BroadcastException into a logged error and a false result.
 */
#include "game/actors/tasks/BDNotify.h"

#include "engine/core/Log.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"

#include <string>

bool BroadcastTreeEventOnBus(std::string_view name, std::span<const std::any> args) {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  try {
    switch (args.size()) {
      case 0: bus.Broadcast(name); break;
      case 1: bus.Broadcast(name, QFNotification::Arg::Borrow(args[0])); break;
      case 2: bus.Broadcast(name, QFNotification::Arg::Borrow(args[0]), QFNotification::Arg::Borrow(args[1])); break;
      // Three arguments land here; a longer span would too, with only its first three sent.
      default:
        bus.Broadcast(name, QFNotification::Arg::Borrow(args[0]), QFNotification::Arg::Borrow(args[1]),
                      QFNotification::Arg::Borrow(args[2]));
        break;
    }
  } catch (const QFNotification::BroadcastException& e) {
    eng::Log::Error("Tree event \"" + std::string(name) + "\" not sent on the bus: " + e.what());
    return false;
  }
  return true;
}
