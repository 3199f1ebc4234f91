/*
 * Keeps handlers per event name as shared records and delivers events synchronously, comparing
 * argument types at run time. Send walks a copy of the name's list, while Remove and Clear mark a
 * record before dropping it, so a delivery in progress sees the removal through the shared record.
 * Ids come from one counter for all names, which lets Remove work without a name.
 */
#include "engine/bt/EventTable.h"

#include "engine/bt/VariableTypes.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace eng::bt {

struct EventTable::Handler {
  EventHandlerId id;
  std::vector<std::type_index> types;
  Invoker invoke;
  bool removed = false;
};

namespace {

std::string TypeList(const std::vector<std::type_index>& types) {
  std::string out;
  for (const auto& t : types) out += (out.empty() ? "" : ", ") + VariableTypes::NameOf(t);
  return "(" + out + ")";
}

}  // namespace

EventTable::EventTable() = default;
EventTable::~EventTable() = default;

EventHandlerId EventTable::AddErased(std::string name, std::vector<std::type_index> types, Invoker invoke) {
  EventHandlerId id = mNextId++;
  mHandlers[std::move(name)].push_back(std::make_shared<Handler>(Handler{id, std::move(types), std::move(invoke)}));
  return id;
}

bool EventTable::Remove(EventHandlerId id) {
  for (auto& [name, list] : mHandlers) {
    auto it = std::find_if(list.begin(), list.end(), [id](const auto& h) { return h->id == id; });
    if (it == list.end()) continue;
    (*it)->removed = true;
    // The name keeps its list even when this empties it; Send and HandlerCount treat an empty list
    // as no handlers.
    list.erase(it);
    return true;
  }
  return false;
}

void EventTable::Clear() {
  for (auto& [name, list] : mHandlers) {
    // A Send further up the call stack may still hold these records in its snapshot.
    for (auto& h : list) h->removed = true;
  }
  mHandlers.clear();
}

void EventTable::Send(std::string_view name, std::span<const EventArg> args) {
  auto it = mHandlers.find(name);
  if (it == mHandlers.end() || it->second.empty()) return;
  // The handlers registered now; the list itself may change during delivery.
  std::vector<std::shared_ptr<Handler>> snapshot = it->second;
  for (const auto& handler : snapshot) {
    if (handler->removed) continue;
    bool fits = handler->types.size() == args.size();
    // No conversion is made: a handler taking float is skipped when an int is sent, because invoke
    // casts the raw pointers unchecked.
    for (size_t i = 0; fits && i < args.size(); ++i) fits = handler->types[i] == args[i].type;
    if (!fits) {
      std::vector<std::type_index> sent;
      for (const EventArg& a : args) sent.push_back(a.type);
      Log::Warning(fmt::format("BehaviorTree event \"{}\": a handler takes {}, sent with {}", name,
                               TypeList(handler->types), TypeList(sent)));
      continue;
    }
    handler->invoke(args.data());
  }
}

int EventTable::HandlerCount(std::string_view name) const {
  auto it = mHandlers.find(name);
  return it == mHandlers.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace eng::bt
