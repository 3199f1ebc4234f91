#pragma once

#include "engine/bundle/AssetBundle.h"
#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"
#include "game/net/GameFrameCodec.h"
#include "game/net/GameLoginLogic.h"
#include "game/net/proto/game_proto.pb.h"
#include "tests/game/net/NetRequestTest.h"

#include <any>
#include <filesystem>
#include <string>
#include <vector>

namespace net_test {

// Stands in for the server-notice dialog: records what it was shown with
// and, like the real one, runs the continuation when it closes.
class RecordingServerInfoDialog final : public QFDialogBasic {
 public:
  static inline std::vector<pb::GameLoginResponse> shows;
  static inline eng::Handle<RecordingServerInfoDialog> shown;

  void OnShow(const std::any& a1, const std::any& a2) override {
    mReply = std::any_cast<pb::GameLoginResponse>(a1);
    mContinuation = std::any_cast<GameLoginLogic::LoginReplyHandler>(a2);
    shows.push_back(mReply);
    shown = this;
  }
  void OnHide() override {
    shown.reset();
    if (mContinuation) mContinuation(mReply);
  }

 private:
  pb::GameLoginResponse mReply;
  GameLoginLogic::LoginReplyHandler mContinuation;
};

// The request fixture plus everything the start-up touches, as in a new
// process: the once-per-process flags, the records, the configuration tables,
// the bundle fetcher and the sign-in. The data and content folders are a
// fresh temporary folder (no packaged bundles, so every bundle is
// downloaded), and the sign-in is the desktop's local account "tester-01".
class StartupTest : public NetRequestTest {
 public:
  static constexpr const char* ACCOUNT_ID = "tester-01";
  static constexpr const char* CONTENT_PATH = "/cdn";

 protected:
  void SetUp() override;
  void TearDown() override;

  static void ResetStartup();
  static std::filesystem::path FixtureFolder();
  // The files of the fixture's "gameconfigs" folder as bundle entries.
  static std::vector<eng::AssetBundle::Entry> ConfigEntries();

  // The content location of the 1019 reply ("https://127.0.0.1:<port>/cdn/").
  std::string ContentUrl() const;
  // The fixture's bundle folder packed and served with its manifest.
  void ServePackedBundle();
  // A "gameconfigs" of these entries served with a manifest that lists it.
  void ServeBundle(const std::vector<eng::AssetBundle::Entry>& entries);
  std::string ManifestPath() const;
  std::string BundlePath() const;

  // The frame of the last request to "/game"; fails the test when there is none.
  GameFrameCodec::Request LastGameRequest() const;

  std::filesystem::path mTemp;
  std::filesystem::path mDataWas;
  std::filesystem::path mContentWas;
};

}  // namespace net_test
