/*
 * Runs tile searches either to the end in one call, on an agent kept between calls, or a slice per
 * frame from Update. The callback form of FindPath just queues an agent with its callback on the
 * component in mInstance, so the Awake of one must have run before. Update ticks the queued agents
 * in order and hands over the results.
 */
#include "game/framework/QFPathFind.h"

#include "engine/core/Log.h"
#include "game/framework/QFPathFindAgent.h"

#include <algorithm>

std::unique_ptr<QFPathFindAgent> QFPathFind::mShareAgent;
eng::Handle<QFPathFind> QFPathFind::mInstance;

QFPathFind::~QFPathFind() = default;

QFPathFindResult QFPathFind::FindPath(int starTileX, int starTileY, int endTileX, int endTileY,
                                      QFPathFindBasic* findEngine) {
  if (!mShareAgent) mShareAgent = std::make_unique<QFPathFindAgent>();
  // An engine that searches from inside its own callbacks gets an agent of its own.
  std::unique_ptr<QFPathFindAgent> nested;
  QFPathFindAgent* agent = mShareAgent.get();
  if (agent->IsSearching()) {
    nested = std::make_unique<QFPathFindAgent>();
    agent = nested.get();
  }
  agent->Reset(findEngine, QFIntVector2(starTileX, starTileY), QFIntVector2(endTileX, endTileY));
  QFPathFindResult result;
  while (!agent->TickSearch(result)) {
  }
  return result;
}

void QFPathFind::FindPath(int starTileX, int starTileY, int endTileX, int endTileY, QFPathFindBasic* findEngine,
                          FinishCallback finishCallback) {
  QFPathFind* runner = mInstance.get();
  if (!runner) {
    eng::Log::Error("QFPathFind : put a QFPathFind component on a scene object before a FindPath with a callback");
    // finishCallback is dropped here without being called.
    return;
  }
  AgentProxy proxy;
  proxy.agent = std::make_unique<QFPathFindAgent>();
  proxy.agent->Reset(findEngine, QFIntVector2(starTileX, starTileY), QFIntVector2(endTileX, endTileY));
  proxy.callback = std::move(finishCallback);
  runner->mAllAgentProxyList.push_back(std::move(proxy));
}

// The component that woke last takes the new searches.
void QFPathFind::Awake() { mInstance = this; }

void QFPathFind::Update() {
  // Searches started by a callback during this pass wait for the next frame.
  const size_t count = mAllAgentProxyList.size();
  for (size_t i = 0; i < count; ++i) {
    if (mAllAgentProxyList[i].isFinish) continue;
    QFPathFindResult result;
    if (!mAllAgentProxyList[i].agent->TickSearch(result)) continue;
    mAllAgentProxyList[i].isFinish = true;
    // Copied, because a callback that starts another search may make the list reallocate, which
    // would move the function while it runs.
    FinishCallback callback = mAllAgentProxyList[i].callback;
    if (callback) callback(result);
  }
  // Erased after the loop, so that the indices above hold during the pass.
  std::erase_if(mAllAgentProxyList, [](const AgentProxy& proxy) { return proxy.isFinish; });
}
