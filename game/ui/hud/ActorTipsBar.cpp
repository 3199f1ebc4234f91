/*
 * Shows short tips above the player's head. Awake builds a list of rules, and a coroutine started
 * in Start asks them in turn, pops the bar up for the first that fires and shrinks it again.
 * LateUpdate separately keeps the bar over its target, shown or not. Visibility is purely the
 * scale: zero means hidden.
 */
#include "game/ui/hud/ActorTipsBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/res/PrefabFields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/ui/hud/ActorTipsBossArrivedCheckLogic.h"
#include "game/ui/hud/ActorTipsBossNearCheckLogic.h"
#include "game/ui/hud/ActorTipsMaxWeightCheckLogic.h"
#include "game/ui/hud/ActorTipsPlayerPropertyCheckLogic.h"

#include <limits>

ActorTipsBar::ActorTipsBar() = default;
// Defined here, where the rule headers are included, because destroying the unique_ptr list needs
// complete types.
ActorTipsBar::~ActorTipsBar() = default;

void ActorTipsBar::Awake() {
  transform().SetLocalScale({0.0f, 0.0f, 1.0f});
  if (eng::Transform* child = transform().Find("MsgTF")) mTipsTF = child->gameObject().GetComponent<eng::Text>();
  if (!mTipsTF) eng::Log::Error("ActorTipsBar: no label \"MsgTF\"");
  using Type = PlayerProperty::PROPERTY_TYPE;
  // The order is the priority: blood is asked before hunger, and the boss rules come last. The
  // random values are drawn once here and stay fixed for this bar's life.
  auto& rules = mAllCheckLogicList;
  rules.clear();
  rules.push_back(std::make_unique<ActorTipsPlayerPropertyCheckLogic>(Type::BLOOD, "ActorTips_Blood",
                                                                      eng::Random::Range(10.0f, 20.0f), 1.0f));
  rules.push_back(std::make_unique<ActorTipsPlayerPropertyCheckLogic>(Type::HUNGRY, "ActorTips_Hungry",
                                                                      eng::Random::Range(10.0f, 20.0f), 1.0f));
  rules.push_back(std::make_unique<ActorTipsPlayerPropertyCheckLogic>(Type::ENERGY, "ActorTips_Energy",
                                                                      eng::Random::Range(10.0f, 20.0f), 1.0f));
  rules.push_back(std::make_unique<ActorTipsMaxWeightCheckLogic>("ActorTips_Weight", eng::Random::Range(20.0f, 30.0f), 5.0f));
  rules.push_back(std::make_unique<ActorTipsBossNearCheckLogic>("ActorTips_BossNear", eng::Random::Range(10.0f, 20.0f), 5.0f));
  rules.push_back(std::make_unique<ActorTipsBossArrivedCheckLogic>("ActorTips_BossArrived",
                                                                   std::numeric_limits<float>::max(), 2.0f));
}

void ActorTipsBar::Start() { StartCoroutine(TipsRoutine()); }

bool ActorTipsBar::CheckEachTipsLogic() {
  const float now = eng::Time::time();
  for (const auto& rule : mAllCheckLogicList) {
    // Stops at the first rule that fires; those after it are not run in this pass, so they cannot
    // use up their turn unseen.
    if (!rule->RunCheckLogic(now)) continue;
    if (eng::Text* label = mTipsTF.get()) label->SetText(rule->GetTipsText());
    return true;
  }
  return false;
}

eng::Coroutine ActorTipsBar::TipsRoutine() {
  while (true) {
    co_await eng::WaitForSeconds{CHECK_GAP_SECONDS};
    // No rule is asked while a tip is up. After one fires, the next check comes SHOW_SECONDS plus
    // two gaps later: the gap at the end of the loop and the one at its start.
    if (!CheckEachTipsLogic()) continue;
    transform().SetLocalScale({0.5f, 0.5f, 0.57f});
    // The tween is not awaited, so the pop runs inside the show time; OutBack overshoots 1.2
    // before settling there.
    eng::Tweens::Scale(transform(), 1.2f, POP_SECONDS)->SetEase(eng::Ease::OutBack);
    co_await eng::WaitForSeconds{SHOW_SECONDS};
    eng::Tweens::Scale(transform(), 0.0f, POP_SECONDS)->SetEase(eng::Ease::InBack);
    co_await eng::WaitForSeconds{CHECK_GAP_SECONDS};
  }
}

void ActorTipsBar::LateUpdate() {
  // A set followTarget wins over the player. With no target or no main camera the bar stays where
  // it was.
  eng::GameObject* player = followTarget ? followTarget.get() : PlayerObjectHolder::self();
  eng::Camera* camera = eng::Camera::main();
  if (player == nullptr || camera == nullptr) return;
  const eng::Vector3 screen = camera->WorldToScreenPoint(player->transform().position() + headOffset);
  // Camera screen points count y down from the top; the canvas counts up.
  const eng::Vector3 at = transform().position();
  // Flips y: on a 1080 pixel high view a point 200 from the top lands at 880. The bar keeps its
  // own depth.
  transform().SetPosition({screen.x, static_cast<float>(camera->pixelHeight()) - screen.y, at.z});
}

void ActorTipsBar::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("headOffset")) headOffset = fields.GetVector3("headOffset");
}
