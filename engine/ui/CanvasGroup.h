#pragma once

#include "engine/core/Component.h"

namespace eng {

// Settings for a whole subtree: its alpha multiplies every graphic below,
// interactable false makes every widget below ignore the pointer (they still
// block it), blocksRaycasts false lets the pointer pass through to what is
// behind. ignoreParentGroups stops groups further up from applying.
class CanvasGroup final : public Component {
 public:
  float alpha() const { return mAlpha; }
  void SetAlpha(float alpha);
  bool interactable() const { return mInteractable; }
  void SetInteractable(bool interactable) { mInteractable = interactable; }
  bool blocksRaycasts() const { return mBlocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { mBlocksRaycasts = blocks; }
  bool ignoreParentGroups() const { return mIgnoreParentGroups; }
  void SetIgnoreParentGroups(bool ignore) { mIgnoreParentGroups = ignore; }

  // What the enabled groups on object and its ancestors allow, together.
  struct Effect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect Of(const GameObject& object);

  void ReadFields(const PrefabFields& fields) override;

 private:
  float mAlpha = 1.0f;
  bool mInteractable = true;
  bool mBlocksRaycasts = true;
  bool mIgnoreParentGroups = false;
};

}  // namespace eng
