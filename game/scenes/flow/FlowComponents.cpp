#include "game/scenes/flow/FlowComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/scenes/flow/AndroidExitHandler.h"
#include "game/scenes/flow/BottomBtnGroup.h"
#include "game/scenes/flow/GameLoseDialog.h"
#include "game/scenes/flow/JumpToBigMapScene.h"
#include "game/scenes/flow/LoadingFacade.h"
#include "game/scenes/flow/LoadingLoopCircle.h"
#include "game/scenes/flow/ReloadWelcomeScene.h"
#include "game/scenes/flow/TutorialPopNewUserGuideDialog.h"
#include "game/scenes/flow/VersionTF.h"
#include "game/scenes/flow/WaitAndShowTutorialTalk.h"
#include "game/scenes/flow/WelcomeSceneLoadGameBtn.h"
#include "game/scenes/flow/WelcomeSceneNewGameBtn.h"
#include "game/scenes/flow/WelcomeSceneStartHelper.h"

void RegisterFlowComponents() {
  eng::ComponentRegistry::Register<WelcomeSceneStartHelper>("WelcomeSceneStartHelper");
  eng::ComponentRegistry::Register<WelcomeSceneNewGameBtn>("WelcomeSceneNewGameBtn");
  eng::ComponentRegistry::Register<WelcomeSceneLoadGameBtn>("WelcomeSceneLoadGameBtn");
  eng::ComponentRegistry::Register<BottomBtnGroup>("BottomBtnGroup");
  eng::ComponentRegistry::Register<VersionTF>("VersionTF");
  eng::ComponentRegistry::Register<AndroidExitHandler>("AndroidExitHandler");
  eng::ComponentRegistry::Register<LoadingFacade>("LoadingFacade");
  eng::ComponentRegistry::Register<LoadingLoopCircle>("LoadingLoopCircle");
  eng::ComponentRegistry::Register<JumpToBigMapScene>("JumpToBigMapScene");
  eng::ComponentRegistry::Register<ReloadWelcomeScene>("ReloadWelcomeScene");
  eng::ComponentRegistry::Register<GameLoseDialog>("GameLoseDialog");
  eng::ComponentRegistry::Register<WaitAndShowTutorialTalk>("WaitAndShowTutorialTalk");
  eng::ComponentRegistry::Register<TutorialPopNewUserGuideDialog>("TutorialPopNewUserGuideDialog");
}
