#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/data/records/RankVo.h"

#include <string>
#include <vector>

namespace eng {
class GameObject;
class Text;
}  // namespace eng

// One row of the leaderboard: position, name and survival time over one of
// four backgrounds (first, second, third, every later place).
class LeaderboardCellRender : public eng::Component {
 public:
  static constexpr int BACKGROUND_COUNT = 4;

  // Template settings: "bgList" (paths of the four background objects below
  // the row), "rankTF", "nameTF", "timeTF" (the labels).
  std::vector<eng::Handle<eng::GameObject>> bgList;
  eng::Handle<eng::Text> rankTF;
  eng::Handle<eng::Text> nameTF;
  eng::Handle<eng::Text> timeTF;
  int index = 0;  // position, from 1

  void Refresh(const RankVo& data, int position);
  const RankVo& data() const { return mData; }

  // "Leaderboard_03" with the day, hour and minute of that many game seconds.
  static std::string TimeText(int seconds);

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void Awake() override;

 private:
  RankVo mData;
  std::vector<std::string> mBgPaths;
};
