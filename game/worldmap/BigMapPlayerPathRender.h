#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/framework/QFIntVector2.h"

#include <vector>

namespace eng {
class GameObject;
class LineRenderer;
}  // namespace eng

// The line from the walking player through the path tiles still ahead, and
// the goal marker (child "TargetPos") on the last tile.
class BigMapPlayerPathRender : public eng::Component {
 public:
  void RenderPath(eng::GameObject* player, const std::vector<QFIntVector2>& paths);
  void Stop();

  bool isRenderPath() const { return mIsRenderPath; }
  int moveIndex() const { return mMoveIndex; }
  eng::LineRenderer* lineRender() const { return mLineRender.get(); }
  eng::GameObject* targetPos() const { return mTargetPos.get(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  void FindParts();

  eng::Handle<eng::LineRenderer> mLineRender;
  eng::Handle<eng::GameObject> mTargetPos;
  eng::Handle<eng::GameObject> mPlayer;
  std::vector<QFIntVector2> mPaths;
  int mMoveIndex = 0;
  bool mIsRenderPath = false;
};
