/*
 * Requests the ranking on each show and turns the reply into a sorted list of row objects plus the
 * player's own labels. OnShow resets the labels, turns on the loading icon and sends the request;
 * exactly which of the two handlers runs next depends on the outcome, and both turn the icon off.
 * mRequest holds the request so that hiding, destroying or showing again can dispose of it, and
 * mRows holds the rows so that the next reply can replace them.
 */
#include "game/ui/dialogs/LeaderboardDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Text.h"
#include "game/data/records/RankVo.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/CurrentPlayerId.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameHttpRequestProxy.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/ui/dialogs/LeaderboardCellRender.h"

#include <algorithm>
#include <string>

namespace {

// Does nothing when the template has no such label.
void SetLabel(const eng::Handle<eng::Text>& label, const std::string& text) {
  if (eng::Text* target = label.get()) target->SetText(text);
}

}  // namespace

void LeaderboardDialog::OnShow() {
  // Wipes the own values of the last reply. These placeholders stay if the request fails or the
  // reply has no own entry.
  SetLabel(selfRankTF, NO_RANK);
  SetLabel(selfNameTF, "");
  SetLabel(selfTimeTF, "");
  SetLoading(true);

  pb::RankRequest rank;
  rank.set_platform(PLATFORM);
  rank.set_uuid(CurrentPlayerId());

  // Showing again without a hide in between would otherwise leave an older request whose reply
  // could still fill the list.
  DisposeRequest();
  mRequest = GameHttpRequestProxy::Create();
  mRequest->SetProperty(false, false);
  // A reply may arrive after the dialog is gone, so the callbacks hold a handle and test it
  // instead of capturing this.
  eng::Handle<LeaderboardDialog> self(this);
  mRequest->SendRequest<pb::RankResponse>(
      GameCommandId::RANK, rank,
      [self](const pb::RankResponse& reply) {
        if (LeaderboardDialog* dialog = self.get()) dialog->OnReceiveRankInfo(reply);
      },
      [self] {
        if (LeaderboardDialog* dialog = self.get()) dialog->OnReceiveRankInfoError();
      });
}

void LeaderboardDialog::OnHide() { DisposeRequest(); }

// Covers a dialog destroyed without being hidden first; after a hide mRequest is already null and
// the call has no effect.
void LeaderboardDialog::OnDestroy() { DisposeRequest(); }

void LeaderboardDialog::OnReceiveRankInfo(const pb::RankResponse& reply) {
  eng::Log::Info("[NETWORK] Receive rank info data succeed");
  SetLoading(false);
  if (reply.has_my()) {
    SetLabel(selfRankTF, std::to_string(reply.my().index()));
    SetLabel(selfNameTF, reply.my().name());
    SetLabel(selfTimeTF, LeaderboardCellRender::TimeText(reply.my().time()));
  }

  std::vector<RankVo> entries;
  entries.reserve(static_cast<std::size_t>(reply.list_size()));
  for (const pb::Rank& rank : reply.list()) entries.emplace_back(rank.name(), rank.time());
  // Stable, so equal times keep the order of the reply: times 50, 90, 50 become 90, then the first
  // 50, then the second.
  std::stable_sort(entries.begin(), entries.end(), [](const RankVo& a, const RankVo& b) { return a.time > b.time; });

  eng::Log::Info("[LEADERBOARD] " + std::to_string(entries.size()) + " rows, own rank " +
                 (reply.has_my() ? std::to_string(reply.my().index()) : std::string(NO_RANK)));

  // Comes before the checks below, so old rows go even when no new ones can be built.
  ClearRows();
  eng::Transform* root = listRoot.get();
  if (!root || !CellRenderPrefab) {
    if (!entries.empty()) eng::Log::Error("LeaderboardDialog: no list root or row template for the rows");
    return;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    eng::GameObject* row = eng::Instantiate(*CellRenderPrefab, root);
    if (!row) return;
    mRows.emplace_back(row);
    // Positions start at 1, sibling indexes at 0: the first entry gets position 1 and index 0,
    // which makes the display follow the sorted order.
    const int position = static_cast<int>(i) + 1;
    row->transform().SetSiblingIndex(position - 1);
    if (LeaderboardCellRender* cell = row->GetComponent<LeaderboardCellRender>()) {
      cell->Refresh(entries[i], position);
    } else {
      eng::Log::Error("LeaderboardDialog: the row template has no LeaderboardCellRender");
    }
  }
}

// Leaves mRows alone, so rows from an earlier reply stay listed while the own rank shows the
// placeholder.
void LeaderboardDialog::OnReceiveRankInfoError() {
  SetLoading(false);
  eng::Log::Error("[NETWORK] On gain rank info in error");
}

void LeaderboardDialog::ReadDialogFields(const eng::PrefabFields& fields) {
  if (fields.Has("loadingIcon")) loadingIcon = fields.FindObject("loadingIcon");
  if (fields.Has("listRoot")) {
    eng::GameObject* object = fields.FindObject("listRoot");
    listRoot = object ? &object->transform() : nullptr;
  }
  if (fields.Has("CellRenderPrefab")) {
    const std::string path = fields.GetString("CellRenderPrefab");
    CellRenderPrefab = path.empty() ? nullptr : QuillframeFacade::RES().GetRes<eng::Prefab>(path);
    // A missing template is only logged here; OnReceiveRankInfo tests for it again before building
    // rows.
    if (!CellRenderPrefab) eng::Log::Error(fields.context() + ": no row template at \"" + path + "\"");
  }
  if (fields.Has("selfRankTF")) selfRankTF = fields.FindComponent<eng::Text>("selfRankTF", "Text");
  if (fields.Has("selfNameTF")) selfNameTF = fields.FindComponent<eng::Text>("selfNameTF", "Text");
  if (fields.Has("selfTimeTF")) selfTimeTF = fields.FindComponent<eng::Text>("selfTimeTF", "Text");
}

void LeaderboardDialog::SetLoading(bool shown) {
  if (eng::GameObject* icon = loadingIcon.get()) icon->SetActive(shown);
}

void LeaderboardDialog::DisposeRequest() {
  if (mRequest) mRequest->Dispose();
  mRequest.reset();
}

void LeaderboardDialog::ClearRows() {
  for (const auto& row : mRows) {
    // Destroyed immediately, so the old rows are gone before the new ones take their sibling
    // indexes. The handle is empty if a row was already destroyed elsewhere.
    if (eng::GameObject* object = row.get()) eng::DestroyImmediate(object);
  }
  mRows.clear();
}
