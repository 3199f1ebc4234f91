/*
 * Switches a lamp between on, off and broken. ReadFields supplies the sprites and options, Awake
 * looks up the renderer and a default light source, and state changes go through Show, which sets
 * sprite and light together.
 */
#include "game/scenes/objects/GameLightImg.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/PrefabFields.h"
#include "game/framework/QuillframeFacade.h"

#include <string>

namespace {

std::shared_ptr<eng::Sprite> LoadSprite(const eng::PrefabFields& fields, const char* key) {
  const std::string path = fields.GetString(key);
  return path.empty() ? nullptr : QuillframeFacade::RES().GetRes<eng::Sprite>(path);
}

}  // namespace

void GameLightImg::ReadFields(const eng::PrefabFields& fields) {
  BrokenImg = LoadSprite(fields, "BrokenImg");
  OffImg = LoadSprite(fields, "OffImg");
  OnImg = LoadSprite(fields, "OnImg");
  isAlwaysOn = fields.GetBool("isAlwaysOn", isAlwaysOn);
  if (eng::GameObject* source = fields.FindObject("lightSource")) lightSource = source;
}

void GameLightImg::Awake() {
  if (!lightSource && transform().childCount() > 0) lightSource = &transform().GetChild(0)->gameObject();
  mRender = gameObject().GetComponent<eng::SpriteRenderer>();
  // Calls Show directly because Interactive returns early for an always-on lamp.
  if (isAlwaysOn) Show(OnImg, true);
}

// Read from the light source itself, so a lamp without one counts as off.
bool GameLightImg::isLightOn() const { return lightSource && lightSource->activeSelf(); }

void GameLightImg::Show(const std::shared_ptr<eng::Sprite>& sprite, bool lightOn) {
  // A sprite without a configured path is null and leaves the current picture, while the light
  // still switches.
  if (mRender && sprite) mRender->SetSprite(sprite);
  if (lightSource) lightSource->SetActive(lightOn);
}

void GameLightImg::Interactive(bool isOn) {
  if (mIsBroken || isAlwaysOn) return;
  Show(isOn ? OnImg : OffImg, isOn);
}

void GameLightImg::SetToBroken() {
  // Nothing in this class resets it, so from here on Interactive has no effect.
  mIsBroken = true;
  Show(BrokenImg, false);
}
