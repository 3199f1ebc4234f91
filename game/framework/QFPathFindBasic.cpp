/*
 * By default no tile is blocked and GetTileProperty scores them equally, so a search gets no pull
 * toward the end.
 */
#include "game/framework/QFPathFindBasic.h"

void QFPathFindBasic::GetTileProperty(int, int, const QFPathFindNode&, const QFPathFindNode&, bool& isWalkable,
                                      int& score) {
  isWalkable = true;
  score = 1;
}

bool QFPathFindBasic::isTileWalkable(int, int) { return true; }

QFPathFindBasic::TILE_SERACH_TYPE QFPathFindBasic::GetTileSerachType() {
  return TILE_SERACH_TYPE::EIGHT_DIRECTION_FIX_CORNER;
}
