/*
 * Pins the protobuf schema and the code that relies on it. Descriptors are compared with a listing
 * kept as a fixture, the command table is checked against the message names, and small messages
 * are written and read as literal bytes. The parser tests feed such bytes through
 * GameResponseParser and look at the typed message, or at the null it returns for a payload it
 * cannot read.
 */
#include "game/net/GameCommandId.h"
#include "game/net/GameResponseParser.h"
#include "game/net/proto/game_proto.pb.h"

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using google::protobuf::FieldDescriptor;

// Built byte by byte, so a zero byte is kept where a C string literal would end, and values such
// as 0xFF can be given as plain ints.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

// Gives the type as the listing spells it: messages by their short name, without the package, and
// other fields by their proto type, so a repeated string field becomes "repeated string".
std::string TypeText(const FieldDescriptor& field) {
  std::string text = field.is_repeated() ? "repeated " : "";
  if (field.type() == FieldDescriptor::TYPE_MESSAGE) return text + field.message_type()->name();
  return text + field.type_name();
}

// The wire format is pinned by a listing of every message and field, in
// declaration order: renumbering, retyping or reordering a field fails here.
TEST(GameProtoSchemaTest, EveryMessageAndFieldMatchesTheWireListing) {
  std::ifstream in(std::filesystem::path(ZS_TEST_FIXTURES) / "net" / "game_proto_fields.txt");
  ASSERT_TRUE(in) << "fixture missing";
  std::vector<std::string> expected;
  for (std::string line; std::getline(in, line);) {
    // Blank lines and lines starting with # are left out, so the listing can carry notes. The
    // emptiness test must come first, as the second one reads the first character.
    if (!line.empty() && line[0] != '#') expected.push_back(line);
  }

  // Any message of the schema leads to its file descriptor; the login reply serves as the way in.
  const auto* file = pb::GameLoginResponse::descriptor()->file();
  EXPECT_EQ(file->package(), "pb");
  EXPECT_EQ(file->syntax(), google::protobuf::FileDescriptor::SYNTAX_PROTO3);
  EXPECT_EQ(file->message_type_count(), 62);
  // The listing covers messages and fields only, so enums, services and imports are held at zero
  // here; one that was added would not show up in the comparison.
  EXPECT_EQ(file->enum_type_count(), 0);
  EXPECT_EQ(file->service_count(), 0);
  EXPECT_EQ(file->dependency_count(), 0);
  std::vector<std::string> actual;
  for (int m = 0; m < file->message_type_count(); ++m) {
    const auto* message = file->message_type(m);
    // The loop visits top-level messages only and a row does not tell of a oneof, so both are
    // required to be absent.
    EXPECT_EQ(message->nested_type_count(), 0) << message->name();
    EXPECT_EQ(message->oneof_decl_count(), 0) << message->name();
    for (int f = 0; f < message->field_count(); ++f) {
      const FieldDescriptor& field = *message->field(f);
      actual.push_back(message->name() + " " + std::to_string(field.number()) + " " + field.name() + " " +
                       TypeText(field));
    }
  }
  EXPECT_EQ(actual, expected);
}

TEST(GameProtoSchemaTest, EveryCommandNamesARequestAndReplyOfTheSchema) {
  // The generated pool knows the messages compiled into the program by full name, which is why the
  // "pb." prefix is added to the names of the table.
  const auto* pool = google::protobuf::DescriptorPool::generated_pool();
  std::set<std::int16_t> ids;
  for (const GameCommandId::Info& info : GameCommandId::ALL) {
    // The insert reports false for an id already in the set, so two commands sharing an id fail
    // here.
    EXPECT_TRUE(ids.insert(info.id).second) << info.id;
    EXPECT_NE(pool->FindMessageTypeByName(std::string("pb.") + info.request), nullptr) << info.request;
    EXPECT_NE(pool->FindMessageTypeByName(std::string("pb.") + info.reply), nullptr) << info.reply;
    const std::string request = info.request;
    const std::string reply = info.reply;
    // Cuts the seven letters of "Request" and appends "Response": HomeNPCTaskRequest must pair
    // with HomeNPCTaskResponse.
    EXPECT_EQ(request.substr(0, request.size() - 7) + "Response", reply);
    // Compares addresses, so Find has to return the entry of the table itself and not a copy.
    EXPECT_EQ(GameCommandId::Find(info.id), &info);
  }
  // Ids without a command, zero among them, must give null and not a neighbouring entry.
  for (std::int16_t unused : {1002, 1003, 1015, 1020, 1025, 0, 1034}) {
    EXPECT_EQ(GameCommandId::Find(unused), nullptr) << unused;
  }
  EXPECT_STREQ(GameCommandId::Find(GameCommandId::HOME_NPC_TASK)->request, "HomeNPCTaskRequest");
  EXPECT_FALSE(GameCommandId::Find(GameCommandId::CD_KEY)->isBlocking);
  EXPECT_TRUE(GameCommandId::Find(GameCommandId::CHANGE_COIN)->isBlocking);
}

TEST(GameProtoSchemaTest, AllDefaultRequestSerialisesToNothing) {
  EXPECT_EQ(pb::HomeInfoRequest().SerializeAsString(), "");
  pb::GameEndRequest end;
  // Proto3 does not write a plain field that holds its default, so setting an empty string or a
  // zero looks the same on the wire as not setting it.
  end.set_uuid("");
  end.set_time(0);
  EXPECT_EQ(end.SerializeAsString(), "");
}

TEST(GameProtoSchemaTest, FieldsGoOutInNumberOrderAndRepeatedElementsOneRecordEach) {
  pb::GameBeginRequest begin;
  begin.set_uuid("u");
  auto* first = begin.add_use();
  first->set_id("a");
  first->set_num(2);
  begin.add_use()->set_id("b");
  // A tag is the field number times 8 plus the wire type, so 0x12 is field 2 with a length. The
  // first element takes 5 bytes, id "a" and num 2; the second takes 3, because its num is 0 and is
  // left out.
  EXPECT_EQ(begin.SerializeAsString(),
            Bytes({0x0A, 0x01, 'u', 0x12, 0x05, 0x0A, 0x01, 'a', 0x10, 0x02, 0x12, 0x03, 0x0A, 0x01, 'b'}));
}

TEST(GameProtoSchemaTest, NegativeTimeTakesTenBytesAndReadsBack) {
  pb::UploadRankRequest upload;
  upload.set_time(-1);
  const std::string bytes = upload.SerializeAsString();
  // 0x20 is field 4 as a varint. The value -1 is 64 set bits, and at 7 bits a byte that takes nine
  // 0xFF bytes and a last 0x01.
  EXPECT_EQ(bytes, Bytes({0x20, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
  pb::UploadRankRequest back;
  ASSERT_TRUE(back.ParseFromString(bytes));
  EXPECT_EQ(back.time(), -1);
}

TEST(GameProtoSchemaTest, LoginReplyHighFieldsHaveTwoByteTags) {
  pb::GameLoginResponse login;
  login.set_sign_status(1);
  login.set_blueprint_status(3);
  // From field 16 on, the tag no longer fits in 7 bits: 16 times 8 is 128, written 0x80 0x01, and
  // field 19 gives 152, written 0x98 0x01.
  EXPECT_EQ(login.SerializeAsString(), Bytes({0x80, 0x01, 0x01, 0x98, 0x01, 0x03}));
  pb::GameLoginResponse back;
  // Field 17 comes before field 12 here, since a reader must accept fields in any order.
  ASSERT_TRUE(back.ParseFromString(Bytes({0x88, 0x01, 0x05, 0x60, 0x01})));
  EXPECT_EQ(back.video_status(), 5u);
  EXPECT_EQ(back.new_(), 1u);  // field 12 "new"
}

TEST(GameProtoSchemaTest, ParserKeepsWireOrderSkipsUnknownFieldsAndTakesLastSingular) {
  const GameResponseParser parser = GameResponseParser::Of<pb::HomeInfoResponse>();
  // player "b", unknown field 50 (varint), player "a", level 1 then level 4, waiting "w".
  const auto message = parser.Parse(
      Bytes({0x22, 0x01, 'b', 0x90, 0x03, 0x07, 0x22, 0x01, 'a', 0x40, 0x01, 0x40, 0x04, 0x2A, 0x01, 'w'}));
  ASSERT_NE(message, nullptr);
  // The cast relies on the parser having been made for this same message type.
  const auto& info = static_cast<const pb::HomeInfoResponse&>(*message);
  ASSERT_EQ(info.player_size(), 2);
  EXPECT_EQ(info.player(0), "b");
  EXPECT_EQ(info.player(1), "a");
  EXPECT_EQ(info.level(), 4u);
  ASSERT_EQ(info.waiting_size(), 1);
  EXPECT_EQ(parser.typeName(), "pb.HomeInfoResponse");
}

TEST(GameProtoSchemaTest, AbsentAndDefaultSubMessageAreDistinct) {
  const GameResponseParser parser = GameResponseParser::Of<pb::RankResponse>();
  const auto none = parser.Parse("");
  // 0x12 0x00 is field 2 with length zero: a sub-message that is present but empty. Message fields
  // keep their presence in proto3, so this differs from the empty payload above, which is itself
  // valid.
  const auto empty = parser.Parse(Bytes({0x12, 0x00}));
  ASSERT_NE(none, nullptr);
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(static_cast<const pb::RankResponse&>(*none).has_my());
  EXPECT_TRUE(static_cast<const pb::RankResponse&>(*empty).has_my());
  EXPECT_EQ(static_cast<const pb::RankResponse&>(*empty).my().time(), 0);
}

TEST(GameProtoSchemaTest, ParserRefusesBrokenPayloads) {
  const GameResponseParser parser = GameResponseParser::Of<pb::NoticeResponse>();
  EXPECT_EQ(parser.Parse(Bytes({0x0A, 0x05, 'a'})), nullptr);  // length beyond the input
  EXPECT_EQ(parser.Parse(Bytes({0x08})), nullptr);             // varint cut short
  EXPECT_EQ(parser.Parse(Bytes({0x0F})), nullptr);             // wire type 7 cannot be skipped
  // A parser made without a message type refuses even the empty payload, which a typed parser
  // accepts.
  EXPECT_EQ(GameResponseParser().Parse(""), nullptr);
}

}  // namespace
