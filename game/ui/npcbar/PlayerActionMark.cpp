/*
 * Bus events set a small state (target type, shown flag, deadline) and Update turns it into
 * visible markers every frame. Entering a command clears the deadline and shows its marker until
 * the matching quit event; a floor tap sets a deadline instead. The newest event wins, since all
 * of them write the same fields. Item and floor marks are placed once, when their event arrives,
 * while the enemy mark is moved each frame.
 */
#include "game/ui/npcbar/PlayerActionMark.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "game/actors/BDConfig.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"

namespace {

constexpr const char* RESTART_TRIGGER = "restar";

void SetShown(eng::GameObject* mark, bool shown) {
  // Update calls this every frame, so SetActive runs only on a real change.
  if (mark != nullptr && mark->activeSelf() != shown) mark->SetActive(shown);
}

}  // namespace

void PlayerActionMark::Start() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NotifyConfig::PLAYER_ENTER_SEARCH_COMMAND, this, &PlayerActionMark::OnEnterSearchCommand);
  bus.AddListener(BDConfig::Name(BDConfig::EVENT::SEARCH_COMMAND_QUIT), this, &PlayerActionMark::OnQuitSearchCommand);
  bus.AddListener(NotifyConfig::PLAYER_ENTER_ATTACK_COMMAND, this, &PlayerActionMark::OnEnterAttackCommand);
  bus.AddListener(BDConfig::Name(BDConfig::EVENT::PLAY_ATTACK_COMMAND_QUIT), this,
                  &PlayerActionMark::OnQuitAttackCommand);
  bus.AddListener(NotifyConfig::GAME_TAP_ON_FLOOR, this, &PlayerActionMark::OnReceiveClickAtFloor);
  mIsListening = true;
  SetShown(enemyMark.get(), false);
  SetShown(itemMark.get(), false);
}

void PlayerActionMark::OnDestroy() {
  // Start may never have run, in which case there is nothing to remove. Every pair below must
  // match the registrations in Start.
  if (!mIsListening) return;
  mIsListening = false;
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.RemoveListener(NotifyConfig::PLAYER_ENTER_SEARCH_COMMAND, this, &PlayerActionMark::OnEnterSearchCommand);
  bus.RemoveListener(BDConfig::Name(BDConfig::EVENT::SEARCH_COMMAND_QUIT), this,
                     &PlayerActionMark::OnQuitSearchCommand);
  bus.RemoveListener(NotifyConfig::PLAYER_ENTER_ATTACK_COMMAND, this, &PlayerActionMark::OnEnterAttackCommand);
  bus.RemoveListener(BDConfig::Name(BDConfig::EVENT::PLAY_ATTACK_COMMAND_QUIT), this,
                     &PlayerActionMark::OnQuitAttackCommand);
  bus.RemoveListener(NotifyConfig::GAME_TAP_ON_FLOOR, this, &PlayerActionMark::OnReceiveClickAtFloor);
}

void PlayerActionMark::ShowItemMarkAt(const eng::Vector2& point) {
  eng::GameObject* mark = itemMark.get();
  if (mark == nullptr) return;
  mark->transform().SetPosition({point.x, point.y, 0.0f});
  SetShown(mark, true);
  // The trigger is set after activation, so a repeated tap replays the animation even though the
  // mark was already visible.
  if (auto* animator = mark->GetComponent<eng::Animator>()) animator->SetTrigger(RESTART_TRIGGER);
}

void PlayerActionMark::OnEnterSearchCommand(eng::GameObject* target) {
  eng::Vector2 at{};
  if (target != nullptr) {
    eng::Transform* anchor = target->transform().Find("IconMark");
    // Without the named child the mark sits on the target's own position.
    const eng::Vector3 p = (anchor != nullptr ? *anchor : target->transform()).position();
    at = {p.x, p.y};
  }
  mTargetType = TARGET_TYPE::ITEM_OR_FLOOR;
  // A negative deadline means no timer. Leaving an old one from a floor tap would let Update end
  // this command's mark early.
  mShowUntilTime = -1.0f;
  mIsDuringShow = true;
  ShowItemMarkAt(at);
}

void PlayerActionMark::OnQuitSearchCommand() { mIsDuringShow = false; }

void PlayerActionMark::OnEnterAttackCommand(eng::GameObject* target) {
  // An attack event without a target leaves the current marker as it was.
  if (target == nullptr) return;
  mCurrentEnemyMarkPH = target->transform().Find("actionMarkPH");
  mTargetType = TARGET_TYPE::ENEMY;
  mShowUntilTime = -1.0f;
  mIsDuringShow = true;
}

void PlayerActionMark::OnQuitAttackCommand() { mIsDuringShow = false; }

void PlayerActionMark::OnReceiveClickAtFloor(const eng::Vector2& point) {
  mTargetType = TARGET_TYPE::ITEM_OR_FLOOR;
  mIsDuringShow = true;
  // Scaled time: a floor mark under a dialog that pauses the game stays up.
  mShowUntilTime = eng::Time::time() + FLOOR_MARK_SECONDS;
  ShowItemMarkAt(point);
}

void PlayerActionMark::Update() {
  // A tap at 12.5 s sets the deadline to 13.5, and the first update at or past that hides the
  // mark. While a deadline is set, this line overwrites the flag, so a quit event does not cut the
  // floor mark short.
  if (mShowUntilTime > 0.0f) mIsDuringShow = eng::Time::time() < mShowUntilTime;
  if (!mIsDuringShow) {
    SetShown(enemyMark.get(), false);
    SetShown(itemMark.get(), false);
    return;
  }
  if (mTargetType == TARGET_TYPE::ITEM_OR_FLOOR) {
    SetShown(itemMark.get(), true);
    SetShown(enemyMark.get(), false);
    return;
  }
  SetShown(itemMark.get(), false);
  eng::Transform* anchor = mCurrentEnemyMarkPH.get();
  eng::GameObject* mark = enemyMark.get();
  // The anchor is lost when the target is destroyed or lacks the child; the mark is hidden rather
  // than left at its last place.
  if (anchor == nullptr || mark == nullptr) {
    SetShown(mark, false);
    return;
  }
  // Moved before it is shown, so it never appears at the previous target's position.
  mark->transform().SetPosition(anchor->position());
  SetShown(mark, true);
}

void PlayerActionMark::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("enemyMark")) enemyMark = fields.FindObject("enemyMark");
  if (fields.Has("itemMark")) itemMark = fields.FindObject("itemMark");
}
