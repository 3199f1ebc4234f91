/*
 * Ages an effect from each activation and removes it when its time is up.
 */
#include "game/actors/zombie/ActorFxLifetime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/res/PoolManager.h"
#include "engine/res/PrefabFields.h"
#include "engine/render/ParticleSystem.h"

void ActorFxLifetime::ReadFields(const eng::PrefabFields& fields) { seconds = fields.GetFloat("seconds", seconds); }

void ActorFxLifetime::OnEnable() {
  // A reused object still carries the age of its last run and would otherwise expire on its first
  // update.
  mAge = 0.0f;
  // A pooled burst plays again each time it is taken out.
  if (auto* particles = GetComponent<eng::ParticleSystem>()) {
    particles->Clear();
    particles->Play();
  }
}

void ActorFxLifetime::Update() {
  mAge += eng::Time::deltaTime();
  if (mAge < seconds) return;
  // An object that belongs to no pool has nowhere to go back to, so it is destroyed.
  if (eng::PoolManager::PoolOf(&gameObject()).empty()) {
    eng::Destroy(&gameObject());
  } else {
    eng::PoolManager::Despawn(&gameObject());
  }
}
