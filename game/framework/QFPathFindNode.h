#pragma once

// One tile of a running path search. Nodes are pooled and reused between searches.
struct QFPathFindNode {
  QFPathFindNode* parent = nullptr;  // the node this tile was reached from
  int x = -1;
  int y = -1;
  int score = 0;  // from the tile engine; lower is picked first
  bool isWalkable = false;

  void Reset() { *this = QFPathFindNode{}; }
};
