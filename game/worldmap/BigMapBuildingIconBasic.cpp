/*
 * Places a building's icon and follows the fog over its tile. Initialize takes the record, reads
 * the fog state, starts listening, sets label, order and position, then calls the subclass's
 * Refresh. Later fog broadcasts refresh it again, and the one that finds the tile clear also plays
 * the shake.
 */
#include "game/worldmap/BigMapBuildingIconBasic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/data/records/BuildingVo.h"
#include "game/data/records/MapVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFI18NManger.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"
#include "game/worldmap/BigMapUtils.h"

void BigMapBuildingIconBasic::Initialize(std::shared_ptr<BuildingVo> vo) {
  mVo = std::move(vo);
  if (!mVo) return;
  const auto& map = VoManger::instance().mapVo;
  // Without a map record the tile counts as under fog.
  mIsCurrentUnderFog = !map || map->isUnderGrayTile(mVo->x, mVo->y);
  // A second Initialize must not register again, or one broadcast could be handled twice.
  if (!mIsListening) {
    QuillframeFacade::NOTIFY().AddListener(NotifyConfig::BIG_MAP_FOG_VO_CHANGE, this,
                                           &BigMapBuildingIconBasic::OnReceveFogVoChange);
    mIsListening = true;
  }
  if (eng::Transform* label = transform().Find(NAME_LABEL)) {
    if (auto* text = label->gameObject().GetComponent<eng::TextRenderer>()) {
      text->SetText(QuillframeFacade::I18N().GetText(mVo->metaBuildingType + "_Name"));
    }
  }
  // Negated so that a smaller y draws on top: y 3 gets order -3, above y 5 with -5.
  SetSortingOrder(-mVo->y);
  transform().SetLocalPosition(BigMapUtils::GetTileCenterPos(mVo->x, mVo->y));
  Refresh();
}

void BigMapBuildingIconBasic::SetSortingOrder(int order) {
  for (eng::Renderer* renderer : gameObject().GetComponentsInChildren<eng::Renderer>(true)) {
    renderer->SetSortingOrder(order);
  }
}

void BigMapBuildingIconBasic::OnReceveFogVoChange() {
  // A clear icon never goes back under fog here, so the shake cannot repeat; only another
  // Initialize reads the fog state afresh.
  if (!mIsCurrentUnderFog || !mVo) {
    Refresh();
    return;
  }
  const auto& map = VoManger::instance().mapVo;
  mIsCurrentUnderFog = !map || map->isUnderGrayTile(mVo->x, mVo->y);
  // Comes before the shake, so the picture that shakes is already the clear one.
  Refresh();
  if (!mIsCurrentUnderFog) PlayShowUpAnimation();
}

void BigMapBuildingIconBasic::PlayShowUpAnimation() {
  eng::Transform* icon = GetIconTransform();
  if (!icon) return;
  eng::Tweens::ShakeScale(*icon, SHOW_UP_SHAKE_SECONDS, eng::Vector3{0.0f, SHOW_UP_SHAKE_STRENGTH, 0.0f},
                          SHOW_UP_SHAKE_VIBRATO);
}

void BigMapBuildingIconBasic::OnDestroy() {
  // During quit the facade's notifications are left alone and only the flag is reset.
  if (mIsListening && !QuillframeFacade::IsDuringQuit()) {
    QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::BIG_MAP_FOG_VO_CHANGE, this,
                                              &BigMapBuildingIconBasic::OnReceveFogVoChange);
  }
  mIsListening = false;
}
