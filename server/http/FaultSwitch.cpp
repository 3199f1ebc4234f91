/*
 * Keeps at most one pending fault, which Configure or Set stores and Take hands to matching
 * requests until its count is used up. Configure fills a local Fault and stores it only after the
 * whole text has passed, so a refused text leaves the pending fault as it was. mMutex guards
 * mFault; mEnabled is const and is read without it.
 */
#include "server/http/FaultSwitch.h"

#include <arpa/inet.h>
#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace gs {

namespace {

// Read in both directions, by Configure and by KindName. A kind without a row here could not be
// configured and would be described as "none".
constexpr std::array<std::pair<FaultSwitch::Kind, const char*>, 5> KIND_NAMES = {{
    {FaultSwitch::Kind::None, "none"},
    {FaultSwitch::Kind::Drop, "drop"},
    {FaultSwitch::Kind::ErrorCode, "error"},
    {FaultSwitch::Kind::Truncate, "truncate"},
    {FaultSwitch::Kind::Delay, "delay"},
}};

}  // namespace

const char* FaultSwitch::KindName(Kind kind) {
  for (const auto& [value, name] : KIND_NAMES) {
    if (value == kind) return name;
  }
  return "none";
}

std::optional<std::string> FaultSwitch::Configure(std::string_view json) {
  // The false turns exceptions off: malformed text comes back as a discarded value, tested next.
  const auto root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return "a fault is a JSON object";
  Fault fault;
  for (const auto& [key, value] : root.items()) {
    if (key == "kind") {
      if (!value.is_string()) return "\"kind\" must be a string";
      bool known = false;
      for (const auto& [kind, name] : KIND_NAMES) {
        if (value.get<std::string>() == name) {
          fault.kind = kind;
          known = true;
        }
      }
      if (!known) return "unknown kind \"" + value.get<std::string>() + "\"";
    } else if (key == "afterHandling") {
      if (!value.is_boolean()) return "\"afterHandling\" must be true or false";
      fault.afterHandling = value.get<bool>();
    } else if (key == "bodyBytes") {
      // The default of -1 cannot be written in JSON; leaving the member out is how to ask for it.
      if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > 1000000) {
        return "\"bodyBytes\" must be from 0 to 1000000";
      }
      fault.bodyBytes = static_cast<int>(value.get<std::int64_t>());
    } else if (key == "count" || key == "command" || key == "errorCode" || key == "delayMs") {
      if (!value.is_number_integer()) return "\"" + key + "\" must be a whole number";
      const auto number = value.get<std::int64_t>();
      if (key == "count") {
        if (number < 1 || number > 1000000) return "\"count\" must be from 1 to 1000000";
        fault.count = static_cast<int>(number);
      } else if (key == "command") {
        if (number < 0 || number > 32767) return "\"command\" must be a command id";
        fault.commandId = static_cast<std::int16_t>(number);
      } else if (key == "errorCode") {
        if (number == 0 || number < -32768 || number > 32767) return "\"errorCode\" must be a non-zero int16";
        fault.errorCode = static_cast<std::int16_t>(number);
      } else {
        if (number < 0 || number > 60000) return "\"delayMs\" must be from 0 to 60000";
        fault.delayMs = static_cast<int>(number);
      }
    } else {
      return "unknown member \"" + key + "\"";
    }
  }
  // Checked after the loop because the members may come in any order. Zero is refused above, so
  // here it means the member was missing.
  if (fault.kind == Kind::ErrorCode && fault.errorCode == 0) return "an error fault needs \"errorCode\"";
  // An empty object also ends here, since the default kind is None, and clears the pending fault.
  // Set and Clear lock for themselves, so the mutex must not be held at this point.
  if (fault.kind == Kind::None) {
    Clear();
  } else {
    Set(fault);
  }
  return std::nullopt;
}

void FaultSwitch::Set(const Fault& fault) {
  std::lock_guard lock(mMutex);
  mFault = fault;
}

void FaultSwitch::Clear() {
  std::lock_guard lock(mMutex);
  mFault.reset();
}

std::optional<FaultSwitch::Fault> FaultSwitch::Take(std::int16_t commandId) {
  if (!mEnabled) return std::nullopt;
  // Held over both the test and the countdown, so two requests at once cannot share the last use.
  std::lock_guard lock(mMutex);
  if (!mFault || mFault->kind == Kind::None) return std::nullopt;
  // A request for another command does not use the fault up. With command 12 and count 2, a
  // request for 7 gets nothing, the next two for 12 get the fault, and the second of them removes
  // it.
  if (mFault->commandId != 0 && mFault->commandId != commandId) return std::nullopt;
  // Copied first, because the reset below destroys the original. The copy's count still includes
  // this use.
  Fault taken = *mFault;
  if (--mFault->count <= 0) mFault.reset();
  return taken;
}

std::string FaultSwitch::Describe() const {
  std::lock_guard lock(mMutex);
  nlohmann::json out = {{"enabled", mEnabled}, {"kind", "none"}};
  if (mFault) {
    out["kind"] = KindName(mFault->kind);
    out["count"] = mFault->count;
    out["command"] = mFault->commandId;
    out["errorCode"] = mFault->errorCode;
    out["delayMs"] = mFault->delayMs;
    out["afterHandling"] = mFault->afterHandling;
    out["bodyBytes"] = mFault->bodyBytes;
  }
  return out.dump();
}

bool FaultSwitch::IsLoopback(std::string_view address) {
  // inet_pton needs a terminated string, which a string_view does not promise.
  const std::string text(address);
  in_addr v4{};
  if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (inet_pton(AF_INET6, text.c_str(), &v6) != 1) return false;
  if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
  return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
}

}  // namespace gs
