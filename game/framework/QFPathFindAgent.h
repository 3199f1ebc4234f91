#pragma once

#include "game/framework/QFIntVector2.h"
#include "game/framework/QFPathFindNode.h"
#include "game/framework/QFPathFindResult.h"

#include <cstdint>
#include <memory>
#include <vector>

class QFPathFindBasic;

// One greedy best-first search over the tiles of an engine: it always expands
// the open tile with the lowest score (ties: the one found first), with no
// path cost, so the route is found fast but is not always the shortest. The
// search runs in slices so that it can be spread over frames.
class QFPathFindAgent {
 public:
  static constexpr int EACH_TICK_SEARCH_NODE_NUM = 50;
  // Expansions after which a search gives up with no path, so that an engine
  // with an unbounded walkable area cannot keep it running (the world map has
  // 600 tiles).
  static constexpr int MAX_SEARCH_NODE_NUM = 20000;

  QFPathFindAgent() = default;
  ~QFPathFindAgent();
  QFPathFindAgent(const QFPathFindAgent&) = delete;
  QFPathFindAgent& operator=(const QFPathFindAgent&) = delete;

  // Starts a new search; engine must outlive it. A search still running is dropped.
  void Reset(QFPathFindBasic* engine, QFIntVector2 start, QFIntVector2 end);
  // Runs up to EACH_TICK_SEARCH_NODE_NUM expansions. Returns true when the
  // search is over, with result filled; false while it goes on.
  bool TickSearch(QFPathFindResult& result);

  bool IsSearching() const { return mHolder != nullptr; }
  // Expansions of the current (or last) search.
  int GetExpandNodeNum() const { return mExpandNodeNum; }

 private:
  QFPathFindNode* TakeNode(int x, int y);
  void CheckTile(int x, int y);
  void SearchNeighbours();
  void Finish(QFPathFindResult& result, bool isHavePath);
  void ReleaseNodes();

  // Tiles already in the open or the closed list.
  bool IsVisited(int x, int y) const;
  void MarkVisited(int x, int y);

  QFPathFindBasic* mHolder = nullptr;
  std::vector<QFPathFindNode*> mOpenList;  // by descending score: the next pick is last
  std::vector<QFPathFindNode*> mCloseList;
  QFPathFindNode* mStarNode = nullptr;
  QFPathFindNode* mEndNode = nullptr;
  QFPathFindNode* mCurrentNode = nullptr;
  int mExpandNodeNum = 0;

  // Every node this search took from the pool.
  std::vector<std::unique_ptr<QFPathFindNode>> mNodes;

  // Open-addressing set of visited tiles; a slot belongs to this search when
  // its stamp is mVisitStamp, so clearing is one increment.
  std::vector<uint64_t> mVisitKeys;
  std::vector<uint32_t> mVisitStamps;
  uint32_t mVisitStamp = 0;
  int mVisitCount = 0;

  // Free nodes shared by all agents.
  static std::vector<std::unique_ptr<QFPathFindNode>> nodePool;
};
