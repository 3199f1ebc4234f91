/*
 * Checks how the basic building record saves its position and scale, its two ids and its class
 * code. Vectors are written without their zero components, so an empty object means zero, while a
 * missing vector has a fallback of its own.
 */
#include "game/data/records/BuildingStuffVoBasic.h"

#include "tests/game/data/RecordsFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using records_test::Json;

class BuildingStuffVoBasicTest : public records_test::RecordsTest {};

struct VectorCase {
  eng::Vector3 v;
  const char* text;
};

class BuildingStuffVoBasicVectorTest : public BuildingStuffVoBasicTest,
                                       public ::testing::WithParamInterface<VectorCase> {};

TEST_P(BuildingStuffVoBasicVectorTest, ZeroComponentsAreLeftOutAndReadBackAsZero) {
  BuildingStuffVoBasic vo;
  vo.posV3 = GetParam().v;
  vo.localScaleV3 = GetParam().v;
  const Json json = vo.ToJsonObject();
  EXPECT_EQ(json["basic_a"].dump(), GetParam().text);
  EXPECT_EQ(json["basic_b"].dump(), GetParam().text);

  // Components left out must read as 0 in the scale too, although a scale that is missing
  // altogether reads as one.
  BuildingStuffVoBasic fresh;
  fresh.FromJsonObject(json);
  EXPECT_EQ(fresh.posV3, GetParam().v);
  EXPECT_EQ(fresh.localScaleV3, GetParam().v);
}

// These numbers are exact in binary floating point, so the text stays short and the values compare
// equal after reading.
INSTANTIATE_TEST_SUITE_P(Vectors, BuildingStuffVoBasicVectorTest,
                         ::testing::Values(VectorCase{{3.5f, 0.0f, 0.0f}, R"({"x":3.5})"},
                                           VectorCase{{0.0f, 0.0f, 0.0f}, "{}"},
                                           VectorCase{{0.0f, -2.0f, 0.0f}, R"({"y":-2.0})"},
                                           VectorCase{{1.0f, 0.0f, 0.25f}, R"({"x":1.0,"z":0.25})"},
                                           VectorCase{{-1.0f, 1.0f, 1.0f}, R"({"x":-1.0,"y":1.0,"z":1.0})"}));

TEST_F(BuildingStuffVoBasicTest, AFreshRecordWritesItsClassCodeLast) {
  BuildingStuffVoBasic vo;
  vo.prefabID = "Room01";
  vo.UID = "R1_2";
  EXPECT_EQ(vo.ToJsonObject().dump(), R"({"basic_a":{},"basic_b":{},"basic_c":"Room01","basic_d":"R1_2","class":"a"})");
}

// The second read reuses the record: the position goes from x = 2 back to zero because "basic_a"
// is now missing. Reading therefore resets absent members and does not keep their old values.
TEST_F(BuildingStuffVoBasicTest, AMissingScaleIsOneWhileAnEmptyOneIsZero) {
  BuildingStuffVoBasic vo;
  vo.FromJsonObject(Json::parse(R"({"basic_a": {"x": 2}})"));
  EXPECT_EQ(vo.posV3, eng::Vector3(2.0f, 0.0f, 0.0f));
  EXPECT_EQ(vo.localScaleV3, eng::Vector3::one());

  vo.FromJsonObject(Json::parse(R"({"basic_b": {}})"));
  EXPECT_EQ(vo.posV3, eng::Vector3::zero());
  EXPECT_EQ(vo.localScaleV3, eng::Vector3::zero());
}

TEST_F(BuildingStuffVoBasicTest, TheClassMemberIsNotReadByTheRecord) {
  // The owner picks the class from it; a record read with another code keeps its own.
  BuildingStuffVoBasic vo;
  vo.FromJsonObject(Json::parse(R"({"class": "d"})"));
  // EXPECT_STREQ compares the characters; comparing the returned C string directly could compare
  // addresses.
  EXPECT_STREQ(vo.GetVoClassName(), "a");
  EXPECT_EQ(vo.ToJsonObject()["class"], "a");
}

}  // namespace
