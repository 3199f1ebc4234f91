#pragma once

#include "server/commands/CommandContext.h"
#include "server/commands/ServerErrorCode.h"
#include "server/store/AccountRow.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

namespace gs {

using CommandFunction = std::function<CommandResult(CommandContext& context, std::string_view payload)>;

// The handler of each command id the server serves; an id without one is an
// unknown command.
class CommandTable {
 public:
  void Add(std::int16_t commandId, CommandFunction handler) { mHandlers[commandId] = std::move(handler); }
  const CommandFunction* Find(std::int16_t commandId) const {
    auto it = mHandlers.find(commandId);
    return it == mHandlers.end() ? nullptr : &it->second;
  }
  bool Has(std::int16_t commandId) const { return mHandlers.contains(commandId); }

 private:
  std::map<std::int16_t, CommandFunction> mHandlers;
};

// The message in payload, or nothing when it is not a valid encoding.
template <class Message>
std::optional<Message> ParsePayload(std::string_view payload) {
  if (payload.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  Message message;
  if (!message.ParseFromArray(payload.data(), static_cast<int>(payload.size()))) return std::nullopt;
  return message;
}

// The answer of a handler that ran to code, having filled response: the
// encoded response when the code is OK (the dispatcher keeps it for a retried
// frame), else the code alone.
template <class Response>
CommandResult Reply(std::int16_t code, const Response& response) {
  if (code != ServerErrorCode::OK) return CommandResult::Error(code);
  return CommandResult::Ok(response.SerializeAsString());
}

// Marks the account as the frame's owner; the stored reply when this exact
// frame (same account, request number and bytes) was already answered.
std::optional<CommandResult> ClaimFrame(CommandContext& context, const AccountRow& account);

// A command without a player: fn(context, request, response) → error code.
template <class Request, class Response, class Fn>
CommandFunction OpenCommand(Fn fn) {
  return [fn](CommandContext& context, std::string_view payload) -> CommandResult {
    std::optional<Request> request = ParsePayload<Request>(payload);
    if (!request) return CommandResult::Error(ServerErrorCode::BAD_PAYLOAD);
    Response response;
    const std::int16_t code = fn(context, *request, response);
    return Reply(code, response);
  };
}

// A command of a known player, named by the request's uuid:
// fn(context, account, request, response) → error code. An unknown player is
// refused; a retried frame gets its stored reply without running fn.
// Looks the player up and claims the frame (see ClaimFrame), then runs body.
CommandResult RunPlayerCommand(CommandContext& context, std::string_view uuid,
                               const std::function<CommandResult(AccountRow& account)>& body);

template <class Request, class Response, class Fn>
CommandFunction PlayerCommand(Fn fn) {
  return [fn](CommandContext& context, std::string_view payload) -> CommandResult {
    std::optional<Request> request = ParsePayload<Request>(payload);
    if (!request) return CommandResult::Error(ServerErrorCode::BAD_PAYLOAD);
    return RunPlayerCommand(context, request->uuid(), [&](AccountRow& account) {
      Response response;
      const std::int16_t code = fn(context, account, *request, response);
      return Reply(code, response);
    });
  };
}

}  // namespace gs
