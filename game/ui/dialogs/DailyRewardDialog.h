#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng
namespace pb {
class DailyResponse;
}

// "DailyRewardDialog": the check-in days and, after more than six, the
// one-time blueprint of "Item4015". The game server counts the days and
// decides (command 1024, type 1); a reply whose status is not 0 is a
// refusal: nothing is granted and the error is shown. The video and share
// rewards (types 2 and 3) are wired but every refresh hides their buttons.
class DailyRewardDialog : public QFDialogBasic {
 public:
  static constexpr int CHECK_DAY_NUM = 6;
  static constexpr int BLUEPRINT_CHECK_IN_DAYS = 6;  // more than this many days
  static constexpr const char* BLUEPRINT_META_ID = "Item4015";
  static constexpr std::uint32_t DAILY_TYPE_BLUEPRINT = 1;
  static constexpr std::uint32_t DAILY_TYPE_VIDEO = 2;
  static constexpr std::uint32_t DAILY_TYPE_SHARE = 3;

  void Initialize() override;
  void OnShow() override;

  void RefreshRewardBtn();
  void OnClickGainGunBtn();
  void OnClickVideoRewardBtn();
  void OnClickShareRewardBtn();
  void handleShareSuccess();

  // The replies (also reached without the dialog).
  static void GainBluePrint(const pb::DailyResponse& reply);
  static void GainRewardBox(const pb::DailyResponse& reply, std::uint32_t dailyType);

  bool IsDayChecked(int index) const;

  // The picture share (image address, text, success), which lives in the
  // platform layer above this one; none installed means no share.
  using ShareStarter =
      std::function<void(const std::string& imageUri, const std::string& text, std::function<void()> onSuccess)>;
  static void SetShareStarter(ShareStarter starter) { sShareStarter = std::move(starter); }

 private:
  static void SendDaily(std::uint32_t dailyType, std::function<void(const pb::DailyResponse&)> onReply);
  eng::Handle<eng::Text> TextAt(const std::string& path) const;
  eng::Handle<eng::Button> ButtonAt(const std::string& path) const;

  eng::Handle<eng::Button> mGainGunBtn;
  eng::Handle<eng::Text> mGunBtnTextTF;
  eng::Handle<eng::Button> mVideoRewardBtn;
  eng::Handle<eng::Button> mShareRewardBtn;
  std::array<eng::Handle<eng::GameObject>, CHECK_DAY_NUM> mCheckIcons;
  static inline ShareStarter sShareStarter;
};
