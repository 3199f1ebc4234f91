/*
 * Connects the button on its object to a handler that loads the map scene.
 */
#include "game/scenes/flow/WelcomeSceneLoadGameBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

void WelcomeSceneLoadGameBtn::Awake() {
  if (auto* button = gameObject().GetComponent<eng::Button>()) {
    // The listener holds a handle, not this, so a click after the component is gone does nothing.
    eng::Handle<WelcomeSceneLoadGameBtn> self(this);
    button->onClick.AddListener([self] {
      if (auto* target = self.get()) target->OnClickLoadGameBtn();
    });
  }
}

void WelcomeSceneLoadGameBtn::OnClickLoadGameBtn() { eng::SceneManager::LoadScene(SCENE_MAP); }
