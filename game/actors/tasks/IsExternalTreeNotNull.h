#pragma once

#include "engine/bt/BehaviorTreeAsset.h"
#include "engine/bt/Conditional.h"
#include "engine/bt/ExternalTree.h"
#include "engine/bt/Shared.h"

#include <memory>

// Failure when tree holds no sub-tree or holds the empty tree "BD/Dummy".
class IsExternalTreeNotNull : public eng::bt::Conditional {
 public:
  eng::bt::Shared<eng::bt::ExternalTree> tree;
  std::shared_ptr<eng::bt::BehaviorTreeAsset> mDummy;

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;
};
