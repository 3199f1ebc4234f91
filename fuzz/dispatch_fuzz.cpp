// Fuzzes the game server's command dispatcher: every input is a short script
// of requests (DispatchFuzzScript) run against an in-memory store reset to the
// same starting rows (DispatchFuzzServer). Beyond crashes and sanitizer reports it stops on
//   - a reply frame that does not decode, or a success whose payload is not
//     the command's reply message;
//   - SERVER_FAILURE: an in-memory store does not fail on its own, so a
//     handler let a value it did not check reach the store, or threw;
//   - an error reply after which any row of the store differs.
#include "fuzz/DispatchFuzzScript.h"
#include "fuzz/DispatchFuzzServer.h"
#include "fuzz/FuzzMessages.h"

#include "server/commands/ServerErrorCode.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/net/GameFrameCodec.h"

#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The last error line of the server's log, shown when a check fails.
std::string LAST_ERROR;

DispatchFuzzServer& Server() {
  static DispatchFuzzServer server(ZS_FUZZ_CONTENT_DIR);
  return server;
}

[[noreturn]] void Fail(const std::string& what, std::string_view body) {
  std::fprintf(stderr, "dispatch_fuzz: %s (request of %zu bytes)\n", what.c_str(), body.size());
  if (!LAST_ERROR.empty()) std::fprintf(stderr, "dispatch_fuzz: last server error: %s\n", LAST_ERROR.c_str());
  std::abort();
}

std::string Frame(const DispatchFuzzScript::Step& step, const DispatchFuzzServer& server) {
  if (step.raw) return step.bytes;
  std::string payload = step.bytes;
  if (step.player < DispatchFuzzServer::PLAYER_COUNT) {
    std::unique_ptr<google::protobuf::Message> request = FuzzMessages::NewRequest(step.commandId);
    if (request && request->ParseFromString(payload) && FuzzMessages::SetUuid(*request, server.PlayerUuid(step.player))) {
      payload = request->SerializeAsString();
    }
  }
  return GameFrameCodec::EncodeRequest(step.commandId, payload, step.requestNumber);
}

// Sends one request; stateBefore is the store's dump before it, and becomes
// the dump after it when the request changed nothing (empty: not known).
void Check(DispatchFuzzServer& server, std::string_view body, std::string& stateBefore) {
  if (stateBefore.empty()) stateBefore = server.Dump();
  LAST_ERROR.clear();
  const GameFrameCodec::Reply reply = GameFrameCodec::DecodeReply(server.Handle(body));
  switch (reply.status) {
    case GameFrameCodec::Reply::Status::Malformed:
      Fail("the reply frame does not decode: " + reply.problem, body);
    case GameFrameCodec::Reply::Status::ServerError:
      if (reply.errorCode == gs::ServerErrorCode::SERVER_FAILURE) Fail("the server failed", body);
      if (server.Dump() != stateBefore) Fail("error " + std::to_string(reply.errorCode) + " changed the store", body);
      break;
    case GameFrameCodec::Reply::Status::Success: {
      stateBefore.clear();
      const std::optional<GameFrameCodec::Request> request = GameFrameCodec::DecodeRequest(body);
      if (!request) Fail("a malformed frame was answered with success", body);
      std::unique_ptr<google::protobuf::Message> message = FuzzMessages::NewReply(request->commandId);
      if (!message) Fail("an unknown command was answered with success", body);
      if (!message->ParseFromString(reply.payload)) Fail("the reply payload is not the command's reply message", body);
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  google::protobuf::SetLogHandler(nullptr);
  eng::Log::SetConsoleEnabled(false);
  eng::Log::AddHook([](const std::string& text, const std::string&, eng::LogType type) {
    if (type == eng::LogType::Error) LAST_ERROR = text;
  });
  Server();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<DispatchFuzzScript::Step> steps =
      DispatchFuzzScript::Read(std::string_view(reinterpret_cast<const char*>(data), size));
  if (steps.empty()) return -1;  // not worth keeping in the corpus
  // Box draws use the engine's random numbers: the same input draws the same.
  eng::Random::InitState(1);
  DispatchFuzzServer& server = Server();
  server.Reset();
  std::string state = server.startDump();
  for (const DispatchFuzzScript::Step& step : steps) {
    server.AdvanceClock(DispatchFuzzScript::ClockSeconds(step.clockStep));
    Check(server, Frame(step, server), state);
  }
  return 0;
}
