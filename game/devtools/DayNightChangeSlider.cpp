/*
 * Writes one slider value to red, green and blue alike, with alpha 1; while no light is set,
 * moving the slider does nothing.
 */
#include "game/devtools/DayNightChangeSlider.h"

#include "engine/core/Color.h"
#include "engine/render/Light2D.h"
#include "engine/res/PrefabFields.h"

void DayNightChangeSlider::ReadFields(const eng::PrefabFields& fields) {
  if (auto* light = fields.FindComponent<eng::Light2D>("lightCamera", "Light2D")) lightCamera = light;
}

void DayNightChangeSlider::OnSliderValueChange(float value) {
  if (lightCamera) lightCamera->SetColor(eng::Color{value, value, value, 1.0f});
}
