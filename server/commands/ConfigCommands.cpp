// 1019: where the configuration bundles lie. The game appends
// "/Android/Android.manifest" and "/Android/<bundle>" to the address.

#include "server/app/ServerSettings.h"
#include "server/commands/CommandGroups.h"
#include "server/commands/CommandTable.h"

#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

namespace gs {

namespace {

std::int16_t ConfigVersion(CommandContext& context, const pb::GameConfigVersionRequest& /*request*/,
                           pb::GameConfigVersionResponse& reply) {
  if (!context.settings.bundleBaseUrl.empty()) {
    reply.set_version(context.settings.bundleBaseUrl);
  } else {
    reply.set_version(context.origin + "/AssetBundles");
  }
  return ServerErrorCode::OK;
}

}  // namespace

void RegisterConfigCommands(CommandTable& table) {
  table.Add(GameCommandId::GAME_CONFIG_VERSION,
            OpenCommand<pb::GameConfigVersionRequest, pb::GameConfigVersionResponse>(ConfigVersion));
}

}  // namespace gs
