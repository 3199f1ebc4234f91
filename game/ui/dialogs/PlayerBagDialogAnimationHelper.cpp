/*
 * Swaps the bag dialog's two panels by moving and scaling them between their own places and a
 * shared hide anchor. Initialize must run first: it stores the target and both home positions,
 * which every later slide starts from or ends at. Both public moves go through Slide, which
 * differs only in which panel leaves.
 */
#include "game/ui/dialogs/PlayerBagDialogAnimationHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/ui/dialogs/PlayerBagDialog.h"

void PlayerBagDialogAnimationHelper::Initialize(PlayerBagDialog& target) {
  mTarget = &target;
  eng::GameObject* inventory = target.inventoryPanel.get();
  eng::GameObject* wear = target.changeWearPanel.get();
  eng::GameObject* anchor = target.phPanelHide.get();
  if (inventory) mInventoryPanleDefaultPosV3 = inventory->transform().position();
  // Must be read before the panel is parked below, or the anchor's place would be remembered as
  // its home. For the same reason a second Initialize would record the wrong place.
  if (wear) mChangeWearPanelDefaultPosV3 = wear->transform().position();
  if (wear) {
    // The panel stays active while parked; its position and scale put it away, not its active
    // state.
    wear->SetActive(true);
    wear->transform().SetLocalScale({HIDDEN_SCALE, HIDDEN_SCALE, 1.0f});
    if (anchor) wear->transform().SetPosition(anchor->transform().position());
  }
  if (inventory) inventory->SetActive(true);
}

void PlayerBagDialogAnimationHelper::ToChangeWearPanel() { Slide(true); }

void PlayerBagDialogAnimationHelper::ToInventoryPanel() { Slide(false); }

void PlayerBagDialogAnimationHelper::Slide(bool toChangeWear) {
  if (!mTarget) return;
  eng::GameObject* inventory = mTarget->inventoryPanel.get();
  eng::GameObject* wear = mTarget->changeWearPanel.get();
  eng::GameObject* anchor = mTarget->phPanelHide.get();
  // All three objects are needed; with one missing, neither panel moves.
  if (!inventory || !wear || !anchor) return;
  eng::GameObject* leaving = toChangeWear ? inventory : wear;
  eng::GameObject* coming = toChangeWear ? wear : inventory;
  const eng::Vector3 leavingHome = toChangeWear ? mInventoryPanleDefaultPosV3 : mChangeWearPanelDefaultPosV3;
  const eng::Vector3 comingHome = toChangeWear ? mChangeWearPanelDefaultPosV3 : mInventoryPanleDefaultPosV3;
  const eng::Vector3 hidden = anchor->transform().position();
  const eng::Vector3 small{HIDDEN_SCALE, HIDDEN_SCALE, 1.0f};

  // Running tweens must end before the positions are set, or they would keep overwriting them.
  eng::Tweens::Kill(eng::Handle<eng::Object>(&leaving->transform()));
  eng::Tweens::Kill(eng::Handle<eng::Object>(&coming->transform()));
  // Both panels snap to the start of the slide, so a reversal halfway jumps first and then runs
  // its full length.
  leaving->transform().SetPosition(leavingHome);
  leaving->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  coming->transform().SetPosition(hidden);
  coming->transform().SetLocalScale(small);
  // All four tweens share one duration, so one panel arrives at the anchor at scale 0.6 just as
  // the other reaches home at scale 1.
  eng::Tweens::Move(leaving->transform(), hidden, SLIDE_TIME)->SetUpdate(true);
  eng::Tweens::Scale(leaving->transform(), small, SLIDE_TIME)->SetUpdate(true);
  eng::Tweens::Move(coming->transform(), comingHome, SLIDE_TIME)->SetUpdate(true);
  eng::Tweens::Scale(coming->transform(), eng::Vector3{1.0f, 1.0f, 1.0f}, SLIDE_TIME)->SetUpdate(true);
}
