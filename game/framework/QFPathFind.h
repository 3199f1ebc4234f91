#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/framework/QFPathFindResult.h"

#include <functional>
#include <memory>
#include <vector>

class QFPathFindAgent;
class QFPathFindBasic;

// Path searches between two tiles of a caller's tile engine. The synchronous
// FindPath runs the whole search at once; the one with a callback spreads it
// over frames (QFPathFindAgent::EACH_TICK_SEARCH_NODE_NUM expansions per
// frame) and needs a QFPathFind component in the scene to run it.
class QFPathFind : public eng::Component {
 public:
  using FinishCallback = std::function<void(const QFPathFindResult&)>;

  static QFPathFindResult FindPath(int starTileX, int starTileY, int endTileX, int endTileY,
                                   QFPathFindBasic* findEngine);
  // finishCallback gets the result in a later frame; findEngine must live until then.
  static void FindPath(int starTileX, int starTileY, int endTileX, int endTileY, QFPathFindBasic* findEngine,
                       FinishCallback finishCallback);

  ~QFPathFind() override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct AgentProxy {
    std::unique_ptr<QFPathFindAgent> agent;
    FinishCallback callback;
    bool isFinish = false;
  };

  static std::unique_ptr<QFPathFindAgent> mShareAgent;
  static eng::Handle<QFPathFind> mInstance;

  std::vector<AgentProxy> mAllAgentProxyList;
};
