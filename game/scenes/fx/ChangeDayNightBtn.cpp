/*
 * Flips a light between two colours on each click, with isDayColor recording which one is current.
 * Loading the fields applies no colour; the light first changes on a click.
 */
#include "game/scenes/fx/ChangeDayNightBtn.h"

#include "engine/render/Light2D.h"
#include "engine/res/PrefabFields.h"

void ChangeDayNightBtn::ReadFields(const eng::PrefabFields& fields) {
  if (auto* light = fields.FindComponent<eng::Light2D>("lightCamera", "Light2D")) lightCamera = light;
  dayColor = fields.GetColor("dayColor", dayColor);
  nightColor = fields.GetColor("nightColor", nightColor);
  isDayColor = fields.GetBool("isDayColor", isDayColor);
}

void ChangeDayNightBtn::OnClickChangeDayNight() {
  const bool wasDay = isDayColor;
  isDayColor = !isDayColor;
  // Without a light the state has still flipped, so clicks keep alternating.
  if (lightCamera) lightCamera->SetColor(wasDay ? nightColor : dayColor);
}
