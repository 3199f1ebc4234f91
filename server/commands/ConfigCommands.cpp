// 1019: where the configuration bundles lie, always ending in "/": a client
// appends "Android/Android.manifest" and "Android/<bundle>" to the address.

#include "server/app/ServerSettings.h"
#include "server/commands/CommandGroups.h"
#include "server/commands/CommandTable.h"

#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

#include <string>

namespace gs {

namespace {

std::int16_t ConfigVersion(CommandContext& context, const pb::GameConfigVersionRequest& /*request*/,
                           pb::GameConfigVersionResponse& reply) {
  std::string base = context.settings.bundleBaseUrl.empty() ? context.origin + "/AssetBundles"
                                                            : context.settings.bundleBaseUrl;
  if (base.back() != '/') base += '/';
  reply.set_version(base);
  return ServerErrorCode::OK;
}

}  // namespace

void RegisterConfigCommands(CommandTable& table) {
  table.Add(GameCommandId::GAME_CONFIG_VERSION,
            OpenCommand<pb::GameConfigVersionRequest, pb::GameConfigVersionResponse>(ConfigVersion));
}

}  // namespace gs
