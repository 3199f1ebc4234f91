/*
 * Searches from the start tile by expanding the open tile with the lowest score, as given by the
 * engine. Reset must come first; TickSearch then expands a limited number of tiles per call until
 * it returns true, and Finish builds the path by following parents back from the current node. A
 * tile is scored once and keeps the parent that found it first. mNodes owns the nodes during a
 * search, and afterwards they go back to a pool shared by the agents.
 */
#include "game/framework/QFPathFindAgent.h"

#include "game/framework/QFPathFindBasic.h"

#include <algorithm>

std::vector<std::unique_ptr<QFPathFindNode>> QFPathFindAgent::nodePool;

namespace {

// The casts through uint32_t keep a negative y from spreading its sign bits over x: (1, -1) gives
// 0x00000001FFFFFFFF.
uint64_t TileKey(int x, int y) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}

// The table index uses the low bits, so the shifts fold x, held in the high half, down into them.
size_t TileHash(uint64_t key) {
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdULL;
  key ^= key >> 33;
  return static_cast<size_t>(key);
}

}  // namespace

QFPathFindAgent::~QFPathFindAgent() { ReleaseNodes(); }

void QFPathFindAgent::Reset(QFPathFindBasic* engine, QFIntVector2 start, QFIntVector2 end) {
  ReleaseNodes();
  mHolder = engine;
  mExpandNodeNum = 0;
  // A new stamp makes the whole table stale without clearing it. When the counter comes round to
  // 0, old stamps could match again, so they are wiped and counting restarts at 1.
  if (++mVisitStamp == 0) {
    std::fill(mVisitStamps.begin(), mVisitStamps.end(), 0);
    mVisitStamp = 1;
  }
  mVisitCount = 0;
  mStarNode = TakeNode(start.x, start.y);
  mStarNode->isWalkable = engine->isTileWalkable(start.x, start.y);
  mEndNode = TakeNode(end.x, end.y);
  mEndNode->isWalkable = engine->isTileWalkable(end.x, end.y);
  mCurrentNode = mStarNode;
}

bool QFPathFindAgent::TickSearch(QFPathFindResult& result) {
  if (!mHolder) {
    result = QFPathFindResult{};
    return true;
  }
  if (!mStarNode->isWalkable || !mEndNode->isWalkable) {
    Finish(result, false);
    return true;
  }
  for (int pass = 0; pass < EACH_TICK_SEARCH_NODE_NUM; ++pass) {
    // Compared by position because the search makes its own node for the end tile. If start and
    // end are the same tile, the path is that one tile.
    if (mCurrentNode->x == mEndNode->x && mCurrentNode->y == mEndNode->y) {
      Finish(result, true);
      return true;
    }
    if (mExpandNodeNum >= MAX_SEARCH_NODE_NUM) {
      Finish(result, false);
      return true;
    }
    ++mExpandNodeNum;
    mCloseList.push_back(mCurrentNode);
    MarkVisited(mCurrentNode->x, mCurrentNode->y);
    SearchNeighbours();
    if (mOpenList.empty()) {
      Finish(result, false);
      return true;
    }
    mCurrentNode = mOpenList.back();
    mOpenList.pop_back();
  }
  return false;
}

void QFPathFindAgent::SearchNeighbours() {
  const int x = mCurrentNode->x;
  const int y = mCurrentNode->y;
  CheckTile(x + 1, y);
  CheckTile(x - 1, y);
  CheckTile(x, y + 1);
  CheckTile(x, y - 1);
  switch (mHolder->GetTileSerachType()) {
    case QFPathFindBasic::TILE_SERACH_TYPE::FOUR_DIRECTION:
      break;
    case QFPathFindBasic::TILE_SERACH_TYPE::EIGHT_DIRECTION:
      CheckTile(x + 1, y + 1);
      CheckTile(x + 1, y - 1);
      CheckTile(x - 1, y - 1);
      CheckTile(x - 1, y + 1);
      break;
    case QFPathFindBasic::TILE_SERACH_TYPE::EIGHT_DIRECTION_FIX_CORNER: {
      // Asked again here since CheckTile reports nothing back. A step from (3, 3) to (4, 4) needs
      // both (3, 4) and (4, 3) walkable.
      const bool up = mHolder->isTileWalkable(x, y + 1);
      const bool down = mHolder->isTileWalkable(x, y - 1);
      const bool right = mHolder->isTileWalkable(x + 1, y);
      const bool left = mHolder->isTileWalkable(x - 1, y);
      if (up && right) CheckTile(x + 1, y + 1);
      if (down && right) CheckTile(x + 1, y - 1);
      if (down && left) CheckTile(x - 1, y - 1);
      if (up && left) CheckTile(x - 1, y + 1);
      break;
    }
  }
}

void QFPathFindAgent::CheckTile(int x, int y) {
  if (IsVisited(x, y)) return;
  QFPathFindNode* node = TakeNode(x, y);
  mHolder->GetTileProperty(x, y, *mStarNode, *mEndNode, node->isWalkable, node->score);
  node->parent = mCurrentNode;
  MarkVisited(x, y);
  if (!node->isWalkable) {
    mCloseList.push_back(node);
    return;
  }
  // Before every node of the same or a lower score, so that among equal
  // scores the one found first is picked first.
  auto at = std::partition_point(mOpenList.begin(), mOpenList.end(),
                                 [&](const QFPathFindNode* n) { return n->score > node->score; });
  // The list runs from high to low: with 9, 5, 2 a new 5 goes in right after the 9, and taking
  // from the back yields 2, then the older 5.
  mOpenList.insert(at, node);
}

void QFPathFindAgent::Finish(QFPathFindResult& result, bool isHavePath) {
  result = QFPathFindResult{};
  result.isHavePath = isHavePath;
  if (isHavePath) {
    for (const QFPathFindNode* n = mCurrentNode; n; n = n->parent) result.paths.emplace_back(n->x, n->y);
    std::reverse(result.paths.begin(), result.paths.end());
  }
  // Comes last, as it clears mCurrentNode, where the path walk starts.
  ReleaseNodes();
}

QFPathFindNode* QFPathFindAgent::TakeNode(int x, int y) {
  std::unique_ptr<QFPathFindNode> node;
  if (!nodePool.empty()) {
    node = std::move(nodePool.back());
    nodePool.pop_back();
    node->Reset();
  } else {
    node = std::make_unique<QFPathFindNode>();
  }
  node->x = x;
  node->y = y;
  mNodes.push_back(std::move(node));
  return mNodes.back().get();
}

void QFPathFindAgent::ReleaseNodes() {
  for (auto& node : mNodes) nodePool.push_back(std::move(node));
  mNodes.clear();
  mOpenList.clear();
  mCloseList.clear();
  mStarNode = mEndNode = mCurrentNode = nullptr;
  mHolder = nullptr;
}

bool QFPathFindAgent::IsVisited(int x, int y) const {
  if (mVisitKeys.empty()) return false;
  const uint64_t key = TileKey(x, y);
  const size_t mask = mVisitKeys.size() - 1;
  // Ends because MarkVisited keeps at least half of the slots stale; the mask works because the
  // size is a power of two.
  for (size_t i = TileHash(key) & mask;; i = (i + 1) & mask) {
    if (mVisitStamps[i] != mVisitStamp) return false;
    if (mVisitKeys[i] == key) return true;
  }
}

void QFPathFindAgent::MarkVisited(int x, int y) {
  // Keeps the table at most half full: 256 slots hold 128 tiles, and the next call doubles them to
  // 512.
  if (static_cast<size_t>(mVisitCount + 1) * 2 > mVisitKeys.size()) {
    // Grow and re-insert this search's tiles.
    std::vector<uint64_t> keys;
    for (size_t i = 0; i < mVisitKeys.size(); ++i) {
      if (mVisitStamps[i] == mVisitStamp) keys.push_back(mVisitKeys[i]);
    }
    const size_t capacity = std::max<size_t>(256, mVisitKeys.size() * 2);
    mVisitKeys.assign(capacity, 0);
    mVisitStamps.assign(capacity, 0);
    mVisitStamp = 1;
    mVisitCount = 0;
    for (uint64_t k : keys) {
      MarkVisited(static_cast<int>(static_cast<uint32_t>(k >> 32)), static_cast<int>(static_cast<uint32_t>(k)));
    }
  }
  const uint64_t key = TileKey(x, y);
  const size_t mask = mVisitKeys.size() - 1;
  for (size_t i = TileHash(key) & mask;; i = (i + 1) & mask) {
    if (mVisitStamps[i] != mVisitStamp) {
      mVisitStamps[i] = mVisitStamp;
      mVisitKeys[i] = key;
      ++mVisitCount;
      return;
    }
    if (mVisitKeys[i] == key) return;
  }
}
