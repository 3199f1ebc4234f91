#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <memory>
#include <vector>

namespace eng {
class GameObject;
class Prefab;
class Text;
class Transform;
}  // namespace eng
namespace pb {
class RankResponse;
}
class GameHttpRequestProxy;

// "LeaderboardDialog": fetches the server's board (command 1004) on every
// show, without busy icon or retry, and shows the player's own row above the
// rows sorted by survival time, longest first. Hiding it silences the
// request under way. The rows of a reply replace those of the last one.
class LeaderboardDialog : public QFDialogBasic {
 public:
  static constexpr const char* NO_RANK = "---";
  static constexpr unsigned PLATFORM = 2;

  // Template settings: "loadingIcon", "listRoot" (paths), "CellRenderPrefab"
  // (resource path of the row template, which carries a LeaderboardCellRender),
  // "selfRankTF", "selfNameTF", "selfTimeTF" (paths of the own row's labels).
  eng::Handle<eng::GameObject> loadingIcon;
  eng::Handle<eng::Transform> listRoot;
  std::shared_ptr<eng::Prefab> CellRenderPrefab;
  eng::Handle<eng::Text> selfRankTF;
  eng::Handle<eng::Text> selfNameTF;
  eng::Handle<eng::Text> selfTimeTF;

  void OnShow() override;
  void OnHide() override;

  void OnReceiveRankInfo(const pb::RankResponse& reply);
  void OnReceiveRankInfoError();

  // The request under way (null when none).
  const std::shared_ptr<GameHttpRequestProxy>& request() const { return mRequest; }

 protected:
  void OnDestroy() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  void SetLoading(bool shown);
  void DisposeRequest();
  void ClearRows();

  std::shared_ptr<GameHttpRequestProxy> mRequest;
  std::vector<eng::Handle<eng::GameObject>> mRows;
};
