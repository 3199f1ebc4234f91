/*
 * Draws the rest of the player's route as a line and marks its last tile. RenderPath stores the
 * route, Update shortens it as the player moves, and Stop clears both line and marker. The route
 * ends by itself at the last tile or through a call to Stop.
 */
#include "game/worldmap/BigMapPlayerPathRender.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "game/worldmap/BigMapUtils.h"

#include <cmath>

namespace {

// How close the player must come to a path tile's centre before the line drops it.
constexpr float PASSED_TILE_DISTANCE = 0.1f;

}  // namespace

// Looks up only what is not found yet. RenderPath calls it too, so it does not rely on Start
// having run.
void BigMapPlayerPathRender::FindParts() {
  if (!mLineRender) mLineRender = GetComponent<eng::LineRenderer>();
  if (!mTargetPos) {
    if (eng::Transform* child = transform().Find("TargetPos")) mTargetPos = &child->gameObject();
  }
}

void BigMapPlayerPathRender::Start() {
  FindParts();
  if (eng::LineRenderer* line = mLineRender.get()) line->SetPositions({});
  if (eng::GameObject* target = mTargetPos.get()) target->SetActive(false);
}

void BigMapPlayerPathRender::RenderPath(eng::GameObject* player, const std::vector<QFIntVector2>& paths) {
  FindParts();
  mPlayer = player;
  // Keeps its own copy, so a new search by the player cannot change the route being drawn.
  mPaths = paths;
  mMoveIndex = 0;
  mIsRenderPath = true;
  if (eng::GameObject* target = mTargetPos.get(); target && !mPaths.empty()) {
    target->SetActive(true);
    target->transform().SetPosition(BigMapUtils::GetTileCenterPos(mPaths.back().x, mPaths.back().y));
  }
}

void BigMapPlayerPathRender::Stop() {
  mIsRenderPath = false;
  if (eng::LineRenderer* line = mLineRender.get()) line->SetPositions({});
  if (eng::GameObject* target = mTargetPos.get()) target->SetActive(false);
}

void BigMapPlayerPathRender::Update() {
  if (!mIsRenderPath) return;
  eng::GameObject* player = mPlayer.get();
  if (!player || mMoveIndex < 0) {
    Stop();
    return;
  }
  const eng::Vector3 at = player->transform().position();
  if (mMoveIndex < static_cast<int>(mPaths.size())) {
    const QFIntVector2 tile = mPaths[static_cast<size_t>(mMoveIndex)];
    const eng::Vector3 centre = BigMapUtils::GetTileCenterPos(tile.x, tile.y);
    const float dx = at.x - centre.x;
    const float dy = at.y - centre.y;
    // At most one tile is dropped per frame, in path order. The starting tile is entry 0 and goes
    // the same way.
    if (std::sqrt(dx * dx + dy * dy) <= PASSED_TILE_DISTANCE) ++mMoveIndex;
  }
  if (mMoveIndex >= static_cast<int>(mPaths.size())) {
    Stop();
    return;
  }
  // The line begins at the player, so it shrinks smoothly between tiles. With 4 tiles and
  // mMoveIndex 2, it has three points: the player, tile 2 and tile 3.
  std::vector<eng::Vector3> points{at};
  for (size_t i = static_cast<size_t>(mMoveIndex); i < mPaths.size(); ++i) {
    points.push_back(BigMapUtils::GetTileCenterPos(mPaths[i].x, mPaths[i].y));
  }
  if (eng::LineRenderer* line = mLineRender.get()) line->SetPositions(std::move(points));
}
