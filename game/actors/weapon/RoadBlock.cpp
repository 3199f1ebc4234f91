/*
 * Keeps a barricade's health in its record and answers hits with a red flash or the final
 * break-up. CreateNewVo makes the record with full blood, Initialize gathers the sprites and
 * settles the block through ThrownBlockLanding, and OnReceiveHitInfo then lowers the blood and
 * picks flash or break. The flash tween is keyed on this component, so a new flash and OnDestroy
 * can both cancel it.
 */
#include "game/actors/weapon/RoadBlock.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/PrefabFields.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/actors/weapon/ThrownBlockLanding.h"
#include "game/actors/weapon/WeaponTemplates.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/ThrowableBlockVo.h"
#include "game/data/rules/HitInfoData.h"
#include "game/framework/GeneralUtils.h"
#include "game/scenes/fx/QFExplosion2D.h"

void RoadBlock::ReadStuffFields(const eng::PrefabFields& fields) {
  maxBlood = fields.GetInt("maxBlood", maxBlood);
  ExplodePrefab = WeaponTemplates::Load(fields, "ExplodePrefab");
}

std::shared_ptr<BuildingStuffVoBasic> RoadBlock::CreateNewVo() {
  auto vo = std::make_shared<ThrowableBlockVo>();
  // The fields must have been read by now, or the record starts from the default maxBlood and not
  // the template's.
  vo->blood = maxBlood;
  return vo;
}

// Null both without a record and for a record of another type, so callers test the result.
ThrowableBlockVo* RoadBlock::blockVo() const { return dynamic_cast<ThrowableBlockVo*>(mVo.get()); }

int RoadBlock::RemainBlood() const {
  const ThrowableBlockVo* vo = blockVo();
  return vo != nullptr ? vo->blood : 0;
}

void RoadBlock::Initialize(bool isFirstTimeCreate) {
  // Cleared first, so that a repeated call does not list a sprite twice.
  allChildSpArray.clear();
  for (eng::SpriteRenderer* sprite : gameObject().GetComponentsInChildren<eng::SpriteRenderer>(true)) {
    allChildSpArray.emplace_back(sprite);
  }
  // A new block is still in flight and gets time to land; otherwise it is pinned at once. False
  // keeps its solid colliders on.
  if (isFirstTimeCreate) {
    StartCoroutine(ThrownBlockLanding::LaterSyncInitPos(*this, false));
  } else {
    ThrownBlockLanding::Pin(*this, false);
  }
}

void RoadBlock::OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) {
  ThrowableBlockVo* vo = blockVo();
  // Destroying is deferred: a second hit in the breaking frame must not break it again.
  if (mIsBroken || vo == nullptr || !hit) return;
  // A negative attack counts as 0 and cannot heal. With 200 blood an attack of 30 leaves 170 and
  // flashes; with 20 left it gives -10 and breaks the block.
  vo->blood -= hit->attackValue > 0 ? hit->attackValue : 0;
  if (vo->blood > 0) {
    PlayBloodChangeEffect();
    return;
  }
  mIsBroken = true;
  if (ExplodePrefab) {
    if (eng::GameObject* pieces = GeneralUtils::QFCloneFromPool(ExplodePrefab, transform().position())) {
      if (auto* explosion = pieces->GetComponent<QFExplosion2D>()) explosion->Explode();
    }
  }
  eng::Destroy(&gameObject());
  if (BuildingVo* building = CurrentBuilding()) building->TryToRemoveFromActiveStuffVo(mVo);
}

void RoadBlock::PlayBloodChangeEffect() {
  if (allChildSpArray.empty()) return;
  // A flash still running would write its own colours between those of the new one.
  eng::Tweens::Kill(this);
  mCurrentColor = eng::Color::white();
  // Red to white and back, three runs: red, white, red, white.
  OnColorChange(eng::Color::red());
  // The tween reads its start value through the getter, so this must be red before the tween is
  // made.
  mCurrentColor = eng::Color::red();
  // Three runs of 0.1 s take 0.3 s. The odd count makes the yoyo end on white; an even one would
  // leave the sprites red.
  eng::Tween::To(
      this, [this] { return mCurrentColor; },
      [this](const eng::Color& color) {
        mCurrentColor = color;
        OnColorChange(color);
      },
      eng::Color::white(), FLASH_SECONDS)
      ->SetLoops(FLASH_LOOPS, eng::LoopType::Yoyo);
}

void RoadBlock::OnColorChange(const eng::Color& color) {
  for (const auto& sprite : allChildSpArray) {
    if (sprite) sprite->SetColor(color);
  }
}

// The tween's lambdas capture this, so it must not outlive the component.
void RoadBlock::OnDestroy() { eng::Tweens::Kill(this); }
