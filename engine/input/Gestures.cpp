/*
 * Static front for the gesture state held by the InputSystem: calls go straight to its dispatcher,
 * or to the recogniser for settings.
 */
#include "engine/input/Gestures.h"

#include "engine/core/Runtime.h"
#include "engine/input/GestureDispatcher.h"
#include "engine/input/InputSystem.h"

namespace eng {

namespace {
// Looked up on each call, so nothing here holds a reference across a runtime reset.
GestureDispatcher& System() { return Runtime::instance().GetSystem<InputSystem>().gestures(); }
}  // namespace

int Gestures::AddListener(GestureType type, Listener listener) { return System().AddListener(type, std::move(listener)); }
void Gestures::RemoveListener(int id) { System().RemoveListener(id); }
void Gestures::SetPicker(Picker picker) { System().SetPicker(std::move(picker)); }
GameObject* Gestures::Pick(Vector3 world) { return System().Pick(world); }
void Gestures::SetUiHitTest(std::function<bool(Vector2 screen)> test) { System().SetUiHitTest(std::move(test)); }
// The reference is to the recogniser's own settings, so a later SetSettings shows through it.
const GestureSettings& Gestures::settings() { return System().recognizer().settings(); }
void Gestures::SetSettings(const GestureSettings& settings) { System().recognizer().SetSettings(settings); }

}  // namespace eng
