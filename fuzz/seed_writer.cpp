// Writes the fuzzers' seed corpora: valid request and reply frames of every
// command for frame_decode_fuzz, and short request scripts that walk the
// server's main paths (a run, the shop, boxes, skills, dailies, gift codes,
// the board, retries, refusals) for dispatch_fuzz.
//   fuzz_seed_writer <folder>   writes <folder>/frame_decode_fuzz/ and <folder>/dispatch_fuzz/
#include "fuzz/DispatchFuzzScript.h"
#include "fuzz/DispatchFuzzServer.h"
#include "fuzz/FuzzMessages.h"

#include "server/app/ServerSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameFrameCodec.h"
#include "game/net/proto/game_proto.pb.h"

#include <google/protobuf/message.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Step = DispatchFuzzScript::Step;
using Script = std::vector<Step>;

// A fixed value keeps the frame seeds the same from run to run; the refused script also uses it
// for a player who is not one of the seeded slots.
constexpr const char* SOME_UUID = "0123456789abcdef0123456789abcdef";
constexpr std::int32_t RUN_SECONDS = 6 * 86400;  // six game days

// A failed open leaves the stream in a failed state, so the write does nothing and the result is
// false. Binary mode keeps newline bytes in a frame as they are, and an older seed of the same
// name is replaced.
bool WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// A command step of player slot 0 unless told; numbers count up per script.
Step Command(std::int16_t commandId, const google::protobuf::Message& message, std::int32_t number,
             std::uint8_t player = 0, std::uint8_t clockStep = 0) {
  // The uuid may stay unset in message: whoever runs the step writes the slot's uuid into the
  // payload, unless the slot is KEEP_UUID or another value past the players.
  Step step;
  step.commandId = commandId;
  step.requestNumber = number;
  step.player = player;
  step.clockStep = clockStep;
  step.bytes = message.SerializeAsString();
  return step;
}

// Carries bodies that Command cannot make, such as broken frames, since these bytes go out without
// framing. The clock step stays 0, so no time passes before the request.
Step Raw(std::string body) {
  Step step;
  step.raw = true;
  step.bytes = std::move(body);
  return step;
}

// The id goes into the JSON text without escaping, so it must hold no quote or backslash.
pb::GameLoginRequest Login(const std::string& id) {
  pb::GameLoginRequest login;
  login.set_channel("Google");
  login.set_data("{\"id\":\"" + id + "\",\"name\":\"Seed%20" + id + "\"}");
  login.set_version("0.1.0");
  login.set_device("seed-device");
  return login;
}

pb::GameConsumeRequest Consume(std::uint32_t shopType, const std::string& shopItem) {
  pb::GameConsumeRequest consume;
  consume.set_shop_type(shopType);
  consume.set_shop_item(shopItem);
  return consume;
}

pb::DailyRequest Daily(std::uint32_t type) {
  pb::DailyRequest daily;
  daily.set_daily_type(type);
  return daily;
}

pb::CDKeyRequest GiftCode() {
  pb::CDKeyRequest code;
  // The fuzz server seeds this same constant, so the claim finds a stored code.
  code.set_cdkey(DispatchFuzzServer::GIFT_CODE);
  return code;
}

std::vector<std::pair<std::string, std::string>> FrameSeeds() {
  std::vector<std::pair<std::string, std::string>> seeds;
  std::int32_t number = 1;
  for (const GameCommandId::Info& info : GameCommandId::ALL) {
    std::unique_ptr<google::protobuf::Message> request = FuzzMessages::NewRequest(info.id);
    // A command without a request message gets no seed and uses up no request number.
    if (!request) continue;
    // The result is ignored on purpose: a message without a uuid field is still a valid seed, just
    // an empty one.
    FuzzMessages::SetUuid(*request, SOME_UUID);
    seeds.emplace_back("request-" + std::to_string(info.id),
                       GameFrameCodec::EncodeRequest(info.id, request->SerializeAsString(), number++));
  }
  seeds.emplace_back("request-login", GameFrameCodec::EncodeRequest(GameCommandId::GAME_LOGIN,
                                                                      Login("seed").SerializeAsString(), 1));
  // An empty payload is a valid encoding of a proto3 message with every field at its default, so
  // this frame still parses as its command's message.
  seeds.emplace_back("request-empty", GameFrameCodec::EncodeRequest(GameCommandId::NOTICE, "", 7));

  pb::GameLoginResponse login;
  login.set_uuid(SOME_UUID);
  login.set_name("Seed");
  login.set_coin(300);
  pb::Item* item = login.add_bag();
  item->set_id("Item6001");
  item->set_num(2);
  seeds.emplace_back("reply-login", GameFrameCodec::EncodeReply(0, login.SerializeAsString()));
  seeds.emplace_back("reply-empty", GameFrameCodec::EncodeReply(0, ""));
  seeds.emplace_back("reply-error", GameFrameCodec::EncodeReply(4, ""));
  // The four bytes of "tail" lie beyond the two-byte payload that the frame declares. CheckReply
  // compares only the header and payload with the encoded form, so this seed reaches the case of a
  // body longer than its frame.
  seeds.emplace_back("reply-trailing", GameFrameCodec::EncodeReply(0, "\x08\x01", 3) + "tail");
  return seeds;
}

std::vector<std::pair<std::string, Script>> DispatchSeeds() {
  // The fuzz server also starts from default settings and adds only a gift code, so prices and
  // rewards taken from here match what it expects.
  const gs::ServerSettings rules;
  std::vector<std::pair<std::string, Script>> seeds;

  // One request of each command, as the game sends it.
  for (const GameCommandId::Info& info : GameCommandId::ALL) {
    std::unique_ptr<google::protobuf::Message> request = FuzzMessages::NewRequest(info.id);
    // The seeded players logged in with request number 1, so the scripts that act for them start
    // at 2.
    if (request) seeds.emplace_back("each-" + std::to_string(info.id), Script{Command(info.id, *request, 2)});
  }
  // The same login comes twice under one request number, the second a day later, because clock
  // step 6 is 86400 seconds.
  seeds.emplace_back("login-new", Script{Command(GameCommandId::GAME_LOGIN, Login("newcomer"), 1, 0),
                                         Command(GameCommandId::GAME_LOGIN, Login("newcomer"), 1, 0, 6)});

  pb::GameBeginRequest begin;
  pb::Item* tool = begin.add_use();
  tool->set_id("Item6001");
  tool->set_num(1);
  pb::GameReviveRequest revive;
  // The amount is the first price in the list, as this is the first revive of the run.
  revive.set_cash(static_cast<std::uint32_t>(rules.reviveDiamondPrices.front()));
  pb::GameEndRequest end;
  end.set_time(RUN_SECONDS);
  // RUN_SECONDS / 86400 is 6, so boxes and coins are the rewards for six days and agree with the
  // time sent above. Changing the run length changes all three together.
  end.set_box(static_cast<std::uint32_t>(rules.FinishBoxes(RUN_SECONDS / 86400)));
  end.set_coin(static_cast<std::uint32_t>(rules.FinishCoins(RUN_SECONDS / 86400)));
  seeds.emplace_back("run", Script{Command(GameCommandId::GAME_BEGIN, begin, 2), Command(GameCommandId::GAME_REVIVE, revive, 3),
                                   Command(GameCommandId::GAME_END, end, 4)});
  // The last two steps are the same request with the same number 3, one second apart, as a client
  // sends it when it retries.
  seeds.emplace_back("run-retried", Script{Command(GameCommandId::GAME_BEGIN, pb::GameBeginRequest(), 2),
                                           Command(GameCommandId::GAME_END, end, 3), Command(GameCommandId::GAME_END, end, 3, 0, 1)});

  seeds.emplace_back("shop", Script{Command(GameCommandId::GAME_BEGIN, pb::GameBeginRequest(), 2),
                                    Command(GameCommandId::GAME_CONSUME, Consume(2, "ShopItem001"), 3),
                                    Command(GameCommandId::GAME_CONSUME, Consume(1, "ShopItem002"), 4),
                                    Command(GameCommandId::GAME_CONSUME, Consume(1, "ShopItem011"), 5),
                                    Command(GameCommandId::GAME_CONSUME, Consume(2, "Item6001"), 6),
                                    Command(GameCommandId::GAME_CONSUME, Consume(1, "Item6006"), 7)});
  // Slot 2 has only a new account's currencies, while the shop script buys this same item with
  // slot 0's larger funds.
  seeds.emplace_back("shop-poor", Script{Command(GameCommandId::GAME_CONSUME, Consume(1, "ShopItem011"), 2, 2)});

  pb::ChangeCoinRequest change;
  pb::Item* chip = change.add_change_item();
  chip->set_id("Skill03");
  chip->set_num(2);
  pb::LevelUpSkillRequest levelUp;
  levelUp.set_id("Skill02");
  // Three openings match the three boxes slot 0 starts with. The level-up names Skill02, which
  // that slot holds at level 1 with 20 chips added.
  seeds.emplace_back("boxes", Script{Command(GameCommandId::OPEN_BOX_NEW, pb::OpenBoxNewRequest(), 2),
                                     Command(GameCommandId::OPEN_BOX_NEW, pb::OpenBoxNewRequest(), 3),
                                     Command(GameCommandId::OPEN_BOX_NEW, pb::OpenBoxNewRequest(), 4),
                                     Command(GameCommandId::CHANGE_COIN, change, 5),
                                     Command(GameCommandId::GAME_SHARE_BOX, pb::GameShareBoxRequest(), 6),
                                     Command(GameCommandId::LEVEL_UP_SKILL, levelUp, 7)});

  // Type 2 is asked for again after clock step 6, a day later. The adverts then come at 0, 839 and
  // 839 + 900 = 1739 seconds, so the second falls just inside the interval and the third waits
  // longer than it.
  seeds.emplace_back("daily", Script{Command(GameCommandId::DAILY, Daily(2), 2), Command(GameCommandId::DAILY, Daily(3), 3),
                                     Command(GameCommandId::DAILY, Daily(2), 4, 0, 6), Command(GameCommandId::DAILY, Daily(1), 5),
                                     Command(GameCommandId::GAME_AD_ITEM, pb::GameAdItemRequest(), 6),
                                     Command(GameCommandId::GAME_AD_ITEM, pb::GameAdItemRequest(), 7, 0, 3),
                                     Command(GameCommandId::GAME_AD_ITEM, pb::GameAdItemRequest(), 8, 0, 4)});

  // Slot 0 claims twice under different numbers, then slots 1 and 2 claim once each, against a
  // code seeded with maxUses 2.
  seeds.emplace_back("gift", Script{Command(GameCommandId::CD_KEY, GiftCode(), 2), Command(GameCommandId::CD_KEY, GiftCode(), 3),
                                    Command(GameCommandId::CD_KEY, GiftCode(), 2, 1), Command(GameCommandId::CD_KEY, GiftCode(), 2, 2)});

  pb::UploadRankRequest upload;
  // The blanks around the name are part of the seed, so the handler gets a name that is not
  // trimmed.
  upload.set_name(" Seed Runner ");
  upload.set_time(RUN_SECONDS);
  pb::RankRequest board;
  pb::NoticeRequest notice;
  notice.set_language("ZH_CN");
  pb::RegisterRequest anonymous;
  anonymous.set_name("Anon");
  pb::RegisterRequest bound;
  bound.set_login_type(2);
  bound.set_openid("open-1");
  bound.set_name("Bound");
  pb::GameConfigVersionRequest config;
  config.set_channel("Google");
  config.set_version("0.1.0");
  // The second RANK keeps its own uuid field, which is empty here, so the board is also asked for
  // by no known player.
  seeds.emplace_back("board", Script{Command(GameCommandId::UPLOAD_RANK, upload, 2), Command(GameCommandId::RANK, board, 3, 1),
                                     Command(GameCommandId::RANK, board, 4, DispatchFuzzScript::KEEP_UUID),
                                     Command(GameCommandId::NOTICE, notice, 5), Command(GameCommandId::REGISTER, anonymous, 6),
                                     Command(GameCommandId::REGISTER, bound, 7), Command(GameCommandId::GAME_CONFIG_VERSION, config, 8)});

  pb::GameEndRequest stranger;
  stranger.set_uuid(SOME_UUID);
  // Bytes that do not parse have to go in as raw steps, because Command only takes a message. The
  // stranger needs KEEP_UUID, or a seeded uuid would replace its own, and the last step ends a run
  // that this script never began.
  seeds.emplace_back("refused", Script{Raw(""), Raw(std::string("\xef\x03\xff\xff\xff\xff", 6) + "abcd"),
                                       Raw(GameFrameCodec::EncodeRequest(1002, "", 2)),
                                       Raw(GameFrameCodec::EncodeRequest(GameCommandId::GAME_END, "\xff", 3)),
                                       Command(GameCommandId::GAME_END, stranger, 4, DispatchFuzzScript::KEEP_UUID),
                                       Command(GameCommandId::GAME_END, end, 5)});
  return seeds;
}

// The error code of every step of every dispatch seed, so a seed that no
// longer reaches its path shows; checks on the way that each reset brings the
// starting rows back, as the fuzzer relies on.
bool ShowReplies() {
  // Keeps the server's log lines out of the printed list of codes.
  eng::Log::SetConsoleEnabled(false);
  try {
    DispatchFuzzServer server(ZS_FUZZ_CONTENT_DIR);
    const std::string start = server.Dump();
    for (const auto& [name, script] : DispatchSeeds()) {
      server.Reset();
      // From the second script on this compares the store after the previous script's changes, so
      // a table that Reset misses shows up here.
      if (server.Dump() != start) {
        std::fprintf(stderr, "fuzz_seed_writer: a reset did not bring the starting rows back\n");
        return false;
      }
      // Seeding again for each script makes its box draws independent of the scripts before it.
      // The value is the one dispatch_fuzz uses, so the codes shown here come from the same draws.
      eng::Random::InitState(1);
      std::string codes;
      for (const Step& step : script) {
        server.AdvanceClock(DispatchFuzzScript::ClockSeconds(step.clockStep));
        std::string body = step.bytes;
        // Follows the same rule as Frame in dispatch_fuzz: raw bytes go out untouched, and a
        // payload that does not parse or has no uuid field is framed as it stands. The two must
        // stay alike, or the codes shown would not be those the fuzzer meets.
        if (!step.raw) {
          std::unique_ptr<google::protobuf::Message> request = FuzzMessages::NewRequest(step.commandId);
          if (request && step.player < DispatchFuzzServer::PLAYER_COUNT && request->ParseFromString(body) &&
              FuzzMessages::SetUuid(*request, server.PlayerUuid(step.player))) {
            body = request->SerializeAsString();
          }
          body = GameFrameCodec::EncodeRequest(step.commandId, body, step.requestNumber);
        }
        // A success adds 0. Other codes do not make the function fail, since several scripts are
        // meant to be refused; a person reads the list.
        codes += " " + std::to_string(GameFrameCodec::DecodeReply(server.Handle(body)).errorCode);
      }
      std::printf("  %-12s error codes:%s\n", name.c_str(), codes.c_str());
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fuzz_seed_writer: %s\n", error.what());
    return false;
  }
  return true;
}

bool WriteAll(const std::filesystem::path& folder, const std::vector<std::pair<std::string, std::string>>& seeds) {
  std::error_code ec;
  // The error code is not looked at, because a folder that could not be made shows as a failed
  // write of the first seed.
  std::filesystem::create_directories(folder, ec);
  for (const auto& [name, bytes] : seeds) {
    // Writing stops at the first failure and leaves the files already written. Seeds from an
    // earlier run under other names are not removed.
    if (!WriteFile(folder / ("seed-" + name), bytes)) {
      std::fprintf(stderr, "fuzz_seed_writer: cannot write %s\n", (folder / name).c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

// Returns 2 for wrong arguments, 1 when a file cannot be written or the replies cannot be shown,
// and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seed_writer <folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::vector<std::pair<std::string, std::string>> scripts;
  // Write sets no limit on steps, but Read stops at 16; the longest script here has seven, so none
  // loses its end.
  for (const auto& [name, script] : DispatchSeeds()) scripts.emplace_back(name, DispatchFuzzScript::Write(script));
  if (!WriteAll(folder / "frame_decode_fuzz", FrameSeeds()) || !WriteAll(folder / "dispatch_fuzz", scripts)) return 1;
  std::printf("fuzz_seed_writer: %zu frame seeds, %zu dispatch seeds in %s\n", FrameSeeds().size(), scripts.size(),
              folder.c_str());
  // Runs after the files are written, so the seeds are on disk even when this check fails.
  if (!ShowReplies()) return 1;
  return 0;
}
