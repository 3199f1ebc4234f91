/*
 * Combines the canvas groups that apply to an object by walking from it up to the top of the
 * hierarchy. Alphas multiply, so 0.5 inside 0.5 gives 0.25, while one group with a flag off turns
 * it off for the result.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"

#include <algorithm>

namespace eng {

void CanvasGroup::SetAlpha(float alpha) { mAlpha = std::clamp(alpha, 0.0f, 1.0f); }

CanvasGroup::Effect CanvasGroup::Of(const GameObject& object) {
  Effect effect;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    bool stop = false;
    for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      effect.alpha *= group->mAlpha;
      effect.interactable = effect.interactable && group->mInteractable;
      effect.blocksRaycasts = effect.blocksRaycasts && group->mBlocksRaycasts;
      // Only breaks after the whole object is done, so other enabled groups beside this one still
      // count.
      stop = stop || group->mIgnoreParentGroups;
    }
    if (stop) break;
  }
  return effect;
}

void CanvasGroup::ReadFields(const PrefabFields& fields) {
  SetAlpha(fields.GetFloat("alpha", mAlpha));
  mInteractable = fields.GetBool("interactable", mInteractable);
  mBlocksRaycasts = fields.GetBool("blocksRaycasts", mBlocksRaycasts);
  mIgnoreParentGroups = fields.GetBool("ignoreParentGroups", mIgnoreParentGroups);
}

}  // namespace eng
