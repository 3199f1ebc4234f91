#include "game/scenes/flow/FlowComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/scenes/flow/AirportFinalTalkTrigger.h"
#include "game/scenes/flow/AirportMissionFinishListener.h"
#include "game/scenes/flow/AndroidExitHandler.h"
#include "game/scenes/flow/BottomBtnGroup.h"
#include "game/scenes/flow/FinalFightCountdownTimer.h"
#include "game/scenes/flow/FinalFightFinishCover.h"
#include "game/scenes/flow/FinalFightHideTarget.h"
#include "game/scenes/flow/FinalFightManger.h"
#include "game/scenes/flow/FinishCGScene.h"
#include "game/scenes/flow/GameEndScene.h"
#include "game/scenes/flow/GameLoseDialog.h"
#include "game/scenes/flow/JumpToBigMapScene.h"
#include "game/scenes/flow/LoadCGOnStart.h"
#include "game/scenes/flow/LoadingFacade.h"
#include "game/scenes/flow/LoadingLoopCircle.h"
#include "game/scenes/flow/ReloadWelcomeScene.h"
#include "game/scenes/flow/StorySceneFacade.h"
#include "game/scenes/flow/SubtitleTF.h"
#include "game/scenes/flow/TutorialPopNewUserGuideDialog.h"
#include "game/scenes/flow/TutorialRoomGuidManger.h"
#include "game/scenes/flow/TutorialTalkTrigger.h"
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
  eng::ComponentRegistry::Register<TutorialRoomGuidManger>("TutorialRoomGuidManger");
  eng::ComponentRegistry::Register<TutorialTalkTrigger>("TutorialTalkTrigger");
  eng::ComponentRegistry::Register<LoadCGOnStart>("LoadCGOnStart");
  eng::ComponentRegistry::Register<SubtitleTF>("SubtitleTF");
  eng::ComponentRegistry::Register<FinishCGScene>("FinishCGScene");
  eng::ComponentRegistry::Register<FinalFightManger>("FinalFightManger");
  eng::ComponentRegistry::Register<FinalFightCountdownTimer>("FinalFightCountdownTimer");
  eng::ComponentRegistry::Register<FinalFightFinishCover>("FinalFightFinishCover");
  eng::ComponentRegistry::Register<FinalFightHideTarget>("FinalFightHideTarget");
  eng::ComponentRegistry::Register<AirportMissionFinishListener>("AirportMissionFinishListener");
  eng::ComponentRegistry::Register<AirportFinalTalkTrigger>("AirportFinalTalkTrigger");
  eng::ComponentRegistry::Register<GameEndScene>("GameEndScene");
  eng::ComponentRegistry::Register<StorySceneFacade>("StorySceneFacade");
}
