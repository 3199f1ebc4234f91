/*
 * Fills one leaderboard row from a RankVo and its position, and turns a survival time into
 * localized text. ReadFields only stores the background paths; Awake resolves them below the row's
 * transform, so it must run before Refresh can switch backgrounds.
 */
#include "game/ui/dialogs/LeaderboardCellRender.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Text.h"
#include "game/data/records/GameDateTime.h"
#include "game/data/rules/RuleText.h"
#include "game/framework/QuillframeFacade.h"
#include "game/ui/dialogs/DialogUtils.h"

#include <algorithm>

void LeaderboardCellRender::Refresh(const RankVo& data, int position) {
  mData = data;
  index = position;
  // Positions count from 1 and list indexes from 0. Position 2 shows background 1, while position
  // 7 is clamped to 4 and shows background 3, the last.
  const int shown = std::clamp(position, 1, BACKGROUND_COUNT) - 1;
  for (int i = 0; i < static_cast<int>(bgList.size()); ++i) {
    if (eng::GameObject* bg = bgList[static_cast<std::size_t>(i)].get()) bg->SetActive(i == shown);
  }
  if (eng::Text* label = rankTF.get()) label->SetText(std::to_string(position));
  if (eng::Text* label = nameTF.get()) label->SetText(data.name);
  if (eng::Text* label = timeTF.get()) label->SetText(TimeText(data.time));
}

std::string LeaderboardCellRender::TimeText(int seconds) {
  GameDateTime clock;
  clock.secondFromStart = seconds;
  // Derives day, hour and minute from secondFromStart, so that has to be set first.
  clock.Recalculate();
  return RuleText::FormatIndexed(QuillframeFacade::I18N().GetText("Leaderboard_03"),
                                 {std::to_string(clock.day), std::to_string(clock.hour), std::to_string(clock.min)});
}

void LeaderboardCellRender::ReadFields(const eng::PrefabFields& fields) {
  mBgPaths = fields.GetStrings("bgList");
  if (fields.Has("rankTF")) rankTF = fields.FindComponent<eng::Text>("rankTF", "Text");
  if (fields.Has("nameTF")) nameTF = fields.FindComponent<eng::Text>("nameTF", "Text");
  if (fields.Has("timeTF")) timeTF = fields.FindComponent<eng::Text>("timeTF", "Text");
}

void LeaderboardCellRender::Awake() {
  bgList.clear();
  for (const std::string& path : mBgPaths) {
    eng::Transform* found = transform().Find(path);
    if (!found) eng::Log::Warning("LeaderboardCellRender: no background \"" + path + "\" below " + gameObject().name());
    // A background that is not found still takes an empty slot; leaving it out would shift the
    // later ones to the wrong positions.
    bgList.emplace_back(found ? &found->gameObject() : nullptr);
  }
}
