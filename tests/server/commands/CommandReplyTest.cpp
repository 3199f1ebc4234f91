/*
 * Checks how Reply turns an error code and a response message into a command result: the message
 * is encoded as the payload for OK and left out for an error code.
 */
#include "server/commands/CommandTable.h"

#include "game/net/proto/game_proto.pb.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

pb::RegisterResponse Filled() {
  pb::RegisterResponse response;
  response.set_uuid("player-7");
  return response;
}

TEST(CommandReplyTest, AnOkCodeCarriesTheEncodedResponse) {
  const CommandResult result = Reply(ServerErrorCode::OK, Filled());
  EXPECT_EQ(result.errorCode, ServerErrorCode::OK);
  EXPECT_FALSE(result.replayed);
  std::optional<pb::RegisterResponse> decoded = ParsePayload<pb::RegisterResponse>(result.payload);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->uuid(), "player-7");
}

// Filled sets a uuid, so its encoding is not empty; an empty payload therefore shows that the
// response was dropped.
TEST(CommandReplyTest, AnErrorCodeDropsWhatTheHandlerFilledIn) {
  for (std::int16_t code : {ServerErrorCode::BAD_ARGUMENT, ServerErrorCode::NOT_ALLOWED, ServerErrorCode::SERVER_FAILURE}) {
    SCOPED_TRACE(code);
    const CommandResult result = Reply(code, Filled());
    EXPECT_EQ(result.errorCode, code);
    EXPECT_TRUE(result.payload.empty());
  }
}

}  // namespace
}  // namespace gs
