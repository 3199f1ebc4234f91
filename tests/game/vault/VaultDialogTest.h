#pragma once

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng
namespace gs {
class GameServer;
}
class QFDialogBasic;
class VaultRoom;
class VaultSceneManager;

namespace vault_test {

// Every test is a new process of the game against the real game server, run
// in this process on a loopback port with a clock of the test's own and a new
// store: an account logged in, then (OpenVault) a vault scene with the
// shipped dialog templates and English texts, the busy icon, and a manager
// with the ten rooms, whose snapshot (1031) the server sends.
class VaultDialogTest : public ::testing::Test {
 public:
  static constexpr std::int64_t START_TIME = 1'800'000'000;

 protected:
  VaultDialogTest();
  ~VaultDialogTest() override;
  void SetUp() override;
  void TearDown() override;

  // The server's vault of the account, before OpenVault.
  void SeedVault(std::int64_t level, std::int64_t electric, std::int64_t heart = 0, std::int64_t box = 0);
  void SeedItem(const std::string& id, std::int64_t num);
  void SeedOpenRoom(std::int64_t roomId);
  // Builds the scene and waits until the snapshot is applied.
  void OpenVault();

  static VaultSceneManager& Scene();
  static VaultRoom& Room(int id);
  // A character free for work, made by hand when the scene made none.
  void EnsureFreeWorker();

  static QFDialogBasic* Pop(const std::string& name);
  static QFDialogBasic* Pop(const std::string& name, int roomId);
  static bool IsShown(const QFDialogBasic* dialog);
  static eng::Text* TextAt(const QFDialogBasic& dialog, const std::string& path);
  static eng::GameObject* ObjectAt(const QFDialogBasic& dialog, const std::string& path);
  // Clicks as the pointer would; false when the button did not react.
  static bool Click(const QFDialogBasic& dialog, const std::string& path);
  static std::string English(const std::string& key);
  // Shows the shipped texts and fonts of language ("EN_US", "ZH_CN") from now on.
  static void UseLanguage(const std::string& language);

  static bool RequestsPending();
  // Steps until every request has its reply; false when one failed.
  static bool WaitForReplies();
  // Shows and hides the busy icon as a request does.
  static void SetBusy(bool busy);

  // What went out on "m4" and "m6".
  const std::vector<std::string>& errors() const { return mErrors; }
  const std::vector<std::string>& flyMessages() const { return mFly; }

  // The server's stored vault row: level, electric, heart, box.
  struct ServerVault {
    std::int64_t level = 0, electric = 0, heart = 0, box = 0;
  };
  ServerVault StoredVault();
  bool StoredRoomOpen(std::int64_t roomId);
  std::string StoredRoomNpc(std::int64_t roomId);

  std::unique_ptr<gs::GameServer> mServer;
  std::atomic<std::int64_t> mNow{START_TIME};
  std::filesystem::path mTemp;
  std::optional<zs::test::LogCapture> mLog;
  std::string mUuid;
  std::int64_t mAccountId = 0;

 private:
  struct Recorder;
  void Login();

  std::unique_ptr<Recorder> mRecorder;
  std::vector<std::string> mErrors;
  std::vector<std::string> mFly;
};

}  // namespace vault_test
