/*
 * Makes the sound components and one animation event known by name to the engine's registries. The
 * event's entry pairs a test for a fitting receiver with a handler that checks the clip's integer
 * before passing it on as an effect.
 */
#include "game/scenes/objects/SoundComponents.h"

#include "engine/anim/AnimationEventRegistry.h"
#include "engine/core/Log.h"
#include "engine/res/ComponentRegistry.h"
#include "game/scenes/objects/SoundFxAnimationProxy.h"
#include "game/scenes/objects/SoundFxPlayOnEnable.h"
#include "game/scenes/objects/SoundFxPlayProxy.h"
#include "game/scenes/objects/SoundManger.h"

#include <string>
#include <typeindex>

void RegisterSoundComponents() {
  eng::ComponentRegistry::Register<SoundManger>("SoundManger");
  eng::ComponentRegistry::Register<SoundFxPlayProxy>("SoundFxPlayProxy");
  eng::ComponentRegistry::Register<SoundFxAnimationProxy>("SoundFxAnimationProxy");
  eng::ComponentRegistry::Register<SoundFxPlayOnEnable>("SoundFxPlayOnEnable");
  eng::AnimationEventRegistry::Register(
      SoundFxAnimationProxy::EVENT_PLAY_SOUND_FX, typeid(SoundFxAnimationProxy),
      [](const eng::Component& component) { return dynamic_cast<const SoundFxAnimationProxy*>(&component) != nullptr; },
      [](eng::Component& receiver, int value) {
        // FX_COUNT is 125, so 124 still plays Breeder_dead, while 125 or -1 is logged and dropped.
        if (value < 0 || value >= static_cast<int>(SoundManger::FX_COUNT)) {
          eng::Log::Warning("PlaySoundFx: no effect has the value " + std::to_string(value));
          return;
        }
        // This cast checks nothing itself; it needs a receiver that the test above accepts.
        static_cast<SoundFxAnimationProxy&>(receiver).PlaySoundFx(static_cast<SoundManger::FX>(value));
      });
}
