/*
 * Carries out the two requests a skill cell broadcasts. A choice is written to the account at
 * once. An upgrade is first checked against level, maximum and chips, then sent to the server, and
 * its cost and new level are applied only when the reply has status 0. Both end in
 * CHOICE_SKILL_DIALOG_ON_CHANGE, which makes an open skill dialog redraw.
 */
#include "game/ui/dialogs/ChoiceSkillDialogMediator.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaSkillConfig.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/proto/game_proto.pb.h"

void ChoiceSkillDialogMediator::RegisterEvent() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NotifyConfig::CHOICE_SKILL_DIALOG_CHOICE_ONE_SKILL, this,
                  &ChoiceSkillDialogMediator::OnReceiveChoiceOneSkill);
  bus.AddListener(NotifyConfig::CHOICE_SKILL_DIALOG_UPDATE_ONE_SKILL, this,
                  &ChoiceSkillDialogMediator::OnReceiveUpdateOneSkill);
}

void ChoiceSkillDialogMediator::OnReceiveChoiceOneSkill(const std::string& _skillMetaID) {
  AppVo* app = VoManger::instance().appVo.get();
  if (!app) return;
  app->choiceSkillMetaID = _skillMetaID;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CHOICE_SKILL_DIALOG_ON_CHANGE);
}

void ChoiceSkillDialogMediator::OnReceiveUpdateOneSkill(const std::string& _skillMetaID) {
  AppVo* app = VoManger::instance().appVo.get();
  if (!app) return;
  const MetaSkillConfig& skills = MetaSkillConfig::instance();
  const int level = app->GetSkillNowLevel(_skillMetaID);
  // A skill not learned yet has nothing to raise (boxes teach level 1).
  if (level < 1) return;
  // With a maximum of 5, level 4 passes (5 < 5 is false) and level 5 stops here (5 < 6).
  if (skills.GetSkillMaxLevel(_skillMetaID) < level + 1) return;
  // The cost of leaving the current level. The callback captures it, so the chips taken later are
  // the amount checked and not one worked out from a newer level.
  const int cost = skills.GetLevelUpChipCost(_skillMetaID, level);
  if (app->GetItemVoNum(_skillMetaID) < cost) return;

  pb::LevelUpSkillRequest request;
  request.set_uuid(app->playerID);
  request.set_id(_skillMetaID);
  auto proxy = GameHttpRequestProxy::Create();
  proxy->SetProperty(true, true);
  // The callback needs its own copy, as the reference parameter may be gone when the reply
  // arrives.
  const std::string id = _skillMetaID;
  proxy->SendRequest<pb::LevelUpSkillResponse>(
      GameCommandId::LEVEL_UP_SKILL, request, [id, cost](const pb::LevelUpSkillResponse& reply) {
        // A refusal in the reply's status applies nothing.
        if (reply.status() != 0) {
          eng::Log::Warning("[NETWORK] skill level-up of " + id + " refused: " + std::to_string(reply.status()));
          QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::UICOMMON_SHOW_ERROR_MSG,
                                               RuleText::FormatIndexed(QuillframeFacade::I18N().GetText("Error_07"),
                                                                       {std::to_string(reply.status())}));
          return;
        }
        // Fetched afresh, because the record may have changed while the request was on its way.
        AppVo* account = VoManger::instance().appVo.get();
        if (!account) return;
        // Chips and level both change before the broadcast, so the redraw never shows one without
        // the other.
        account->SubItemNum(cost, id);
        account->LevelUpSkill(id);
        QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CHOICE_SKILL_DIALOG_ON_CHANGE);
      });
}
