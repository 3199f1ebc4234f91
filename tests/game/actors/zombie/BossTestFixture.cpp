#include "tests/game/actors/zombie/BossTestFixture.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/BDConfig.h"
#include "game/actors/zombie/ZombieCommandArgBD.h"
#include "game/actors/zombie/ZombieObjectHolder.h"
#include "game/actors/zombie/ZombieSceneHooks.h"
#include "game/data/records/ActorVo.h"
#include "game/data/rules/GameLogicUtils.h"
#include "game/data/rules/HitInfoData.h"

namespace zombie_test {

void BossTest::SetUp() {
  ZombieTest::SetUp();
  GameLogicUtils::SetPlayerObjectProvider([] { return eng::GameObject::FindWithTag("Player"); });
}

void BossTest::TearDown() {
  GameLogicUtils::SetPlayerObjectProvider(nullptr);
  ZombieTest::TearDown();
}

GoodGuyHolder* BossTest::Survivor(float x, float y) {
  eng::GameObject* actor = eng::GameObject::Create("Survivor");
  actor->SetTag("GoodGuy");
  actor->SetLayer(eng::LayerMask::NameToLayer("Actor"));
  actor->transform().SetPosition({x, y, 0});
  auto* body = actor->AddComponent<eng::Rigidbody2D>();
  body->SetGravityScale(0.0f);
  body->SetFreezeRotation(true);
  auto* box = actor->AddComponent<eng::BoxCollider2D>();
  box->SetSize({0.5f, 1.7f});
  box->SetOffset({0.0f, 0.85f});
  auto* holder = actor->AddComponent<GoodGuyHolder>();
  holder->actorMetaID = "David";
  // The empty sequence does no work; the tree exists so that the hit event has a receiver.
  auto* tree = AddTree(R"({"variables": [], "root": {"task": "Sequence", "children": []}})", actor);
  // The callbacks below can be called after the actor is destroyed, so they hold a handle and test
  // it instead of keeping the raw pointer.
  eng::Handle<GoodGuyHolder> handle = holder;
  tree->RegisterEvent<std::shared_ptr<HitInfoData>>(
      BDConfig::Name(BDConfig::EVENT::RECEIVE_HIT_INFO), [handle](std::shared_ptr<HitInfoData> hit) {
        if (!handle) return;
        handle->received.push_back(hit->attackValue);
        // Blood has no floor here: a hit of 120 on 100 leaves -20, which IsDead still counts as
        // dead.
        handle->blood -= hit->attackValue;
      });
  holder->Initialize();
  ZombieSceneHooks::player = [handle]() -> eng::GameObject* { return handle ? &handle->gameObject() : nullptr; };
  // Replaces the lookup from SetUp, which searches for the tag "Player" and would miss this actor,
  // tagged "GoodGuy".
  GameLogicUtils::SetPlayerObjectProvider([handle]() -> eng::GameObject* {
    return handle ? &handle->gameObject() : nullptr;
  });
  return holder;
}

ZombieObjectHolder* BossTest::Bare(const std::string& path, float x, eng::GameObject* target) {
  eng::GameObject* actor = Spawn(path, x, 0.0f);
  if (actor == nullptr) return nullptr;
  eng::Destroy(actor->GetComponent<eng::bt::BehaviorTree>());
  actor->GetComponent<eng::Rigidbody2D>()->SetGravityScale(0.0f);
  ZombieObjectHolder* holder = Holder(actor);
  if (holder->isBoss) {
    auto record = std::make_shared<ActorVo>();
    record->blood = 1000;
    // Repeats the spawn position, so applying the record leaves the boss at x.
    record->posV3 = {x, 0, 0};
    record->localScaleV3 = {1, 1, 1};
    holder->ReCreateByVo(record);
  }
  holder->Initialize();
  command = std::make_shared<ZombieCommandArgBD>(ZombieCommandArgBD::COMMAND_TYPE::CHASE_ATTACK, target);
  // The constructor's target is what the command aims at; the attack target is a separate field
  // and has to be set as well.
  command->currentAttackTarget = target;
  holder->SetCurrentCommand(command);
  return holder;
}

void BossTest::Ground() { Block("Ground", "Untagged", "PhysicStaicBlock", 0.0f, -0.1f, 40.0f, 0.2f); }

}  // namespace zombie_test
