#pragma once

#include "server/app/ServerSettings.h"
#include "server/commands/GameCommandDispatcher.h"
#include "server/commands/ServerConfigTables.h"
#include "server/store/GameStore.h"

#include "game/net/GameFrameCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace zs::test {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return mPath; }

 private:
  std::filesystem::path mPath;
};

// The server's own small content: tables in bundles/gameconfigs/ (items,
// shop rows, the box drop table, skills) and stand-in bundle files.
std::filesystem::path ServerFixtureContent();

// Every row of every table of the store, as text: equal dumps mean an
// unchanged store.
std::string DumpStore(gs::GameStore& store);

// The command dispatcher over a fresh store in a temporary folder, with the
// fixture tables and a clock the test sets.
class CommandHarness {
 public:
  static constexpr std::int64_t START_TIME = 1'800'000'000;  // a Unix time well after the epoch

  template <class Reply>
  struct Result {
    std::int16_t errorCode = -1;
    Reply reply{};
  };

  explicit CommandHarness(gs::ServerSettings settings = {});

  // The reply frame decoded: error code and payload bytes.
  GameFrameCodec::Reply SendFrame(std::string_view frame);

  // Frames request with commandId and the next request number (or the given
  // one) and decodes the reply.
  template <class Reply, class Request>
  Result<Reply> Send(std::int16_t commandId, const Request& request, std::int32_t requestNumber = 0) {
    const GameFrameCodec::Reply raw =
        SendFrame(GameFrameCodec::EncodeRequest(commandId, request.SerializeAsString(), NumberOr(requestNumber)));
    Result<Reply> result;
    result.errorCode = raw.errorCode;
    if (raw.status == GameFrameCodec::Reply::Status::Success) {
      EXPECT_TRUE(result.reply.ParseFromString(raw.payload)) << "the reply does not parse";
    }
    return result;
  }

  // Logs in a sign-in id (a new account the first time); the player id.
  std::string Login(const std::string& signInId = "player-1", const std::string& name = "Ann");

  gs::AccountRow Account(const std::string& uuid);
  // Sets currencies of an account directly in the store.
  void Give(const std::string& uuid, std::int64_t coins, std::int64_t diamonds, std::int64_t boxes = 0);
  void GiveItem(const std::string& uuid, const std::string& itemId, std::int64_t num);

  gs::GameStore& store() { return *mStore; }
  gs::ServerSettings& settings() { return mSettings; }
  gs::GameCommandDispatcher& dispatcher() { return *mDispatcher; }
  std::int64_t now() const { return mNow; }
  void SetNow(std::int64_t now) { mNow = now; }
  void AdvanceSeconds(std::int64_t seconds) { mNow += seconds; }
  const std::filesystem::path& folder() const { return mFolder.path(); }

  static constexpr const char* ORIGIN = "https://127.0.0.1:8443";

 private:
  std::int32_t NumberOr(std::int32_t requestNumber) { return requestNumber != 0 ? requestNumber : ++mLastNumber; }

  TempFolder mFolder;
  gs::ServerSettings mSettings;
  gs::ServerConfigTables mTables;
  std::unique_ptr<gs::GameStore> mStore;
  std::unique_ptr<gs::GameCommandDispatcher> mDispatcher;
  std::int64_t mNow = START_TIME;
  std::int32_t mLastNumber = 0;
};

}  // namespace zs::test
