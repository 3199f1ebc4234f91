/*
 * Turns a statistics event into one compact JSON line and appends it to the back end's own file,
 * opened anew for each event.
 */
#include "game/platform/JsonLinesStatisticsSink.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

void JsonLinesStatisticsSink::Write(std::string_view backEnd, std::string_view eventName, const Pairs& data) {
  nlohmann::ordered_json line;
  line["event"] = eventName;
  // Made an object explicitly, so an event without pairs is written with {} and not null. A
  // repeated key keeps its first place and takes the last value.
  nlohmann::ordered_json members = nlohmann::ordered_json::object();
  for (const auto& [key, value] : data) members[key] = value;
  line["data"] = std::move(members);

  const auto file = eng::Application::persistentDataPath() / (std::string(backEnd) + "-events.jsonl");
  std::ofstream out(file, std::ios::app | std::ios::binary);
  out << line.dump() << '\n';
  out.flush();
  if (!out && !mFailureLogged) {
    mFailureLogged = true;
    eng::Log::Error("Statistics: cannot write " + file.string());
  }
}
