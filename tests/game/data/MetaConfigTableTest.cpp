/*
 * Pins down the load-once rule of the configuration table base with a table small enough to write
 * inline. TinyTable passes LoadOnce its name and a lambda that parses the text, and the tests read
 * the result back through the singleton. Since that singleton outlives a test, the process is
 * reset before and after each one.
 */
#include "game/data/config/MetaConfigTable.h"

#include "engine/core/ProcessReset.h"
#include "game/data/config/MetaJson.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// {"rows": ["a", "b"]}: the smallest table there is.
class TinyTable : public MetaConfigTable<TinyTable> {
 public:
  void Initialize(std::string_view jsonText) {
    LoadOnce("TinyTable", [&] {
      const MetaJson::Json root = MetaJson::ParseRoot(jsonText, "TinyTable");
      // Rows collect in a local and move into the member after the last one was accepted. With
      // ["a", 3] the throw comes after "a" was read, and the member is still empty.
      std::vector<std::string> read;
      for (const auto& row : root.at("rows")) {
        if (!row.is_string()) throw ConfigLoadError("TinyTable: a row is not a string");
        read.push_back(row.get<std::string>());
      }
      rows = std::move(read);
    });
  }

  std::vector<std::string> rows;

 private:
  // The constructor is private, so the base needs this friendship to create the instance.
  friend class MetaConfigTable<TinyTable>;
  TinyTable() = default;
};

class MetaConfigTableTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::ResetProcess(); }
  void TearDown() override { eng::ResetProcess(); }
};

TEST_F(MetaConfigTableTest, LoadsOnceAndIgnoresTheSecondInitialize) {
  TinyTable::instance().Initialize(R"({"rows": ["a", "b"]})");
  EXPECT_EQ(&TinyTable::instance(), &TinyTable::instance());

  zs::test::LogCapture log;
  TinyTable::instance().Initialize(R"({"rows": ["c"]})");
  EXPECT_EQ(TinyTable::instance().rows, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "TinyTable is already initialized; the second Initialize is ignored"))
      << log.Dump();
}

TEST_F(MetaConfigTableTest, AFailedLoadLeavesItEmptyAndMayBeTriedAgain) {
  // The first text fails halfway through its rows, the second already in parsing.
  for (const char* bad : {R"({"rows": ["a", 3]})", "{not json"}) {
    EXPECT_THROW(TinyTable::instance().Initialize(bad), ConfigLoadError) << bad;
    EXPECT_TRUE(TinyTable::instance().rows.empty()) << bad;
  }
  zs::test::LogCapture log;
  TinyTable::instance().Initialize(R"({"rows": ["a"]})");
  EXPECT_EQ(TinyTable::instance().rows, (std::vector<std::string>{"a"}));
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
}

TEST_F(MetaConfigTableTest, AResetForgetsTheTableAndTheLoad) {
  using Reset = void (*)();
  // The casts give both functions one pointer type, which the braced list needs.
  for (Reset reset : {Reset(&TinyTable::ResetInstance), Reset(&eng::ResetProcess)}) {
    TinyTable::instance().Initialize(R"({"rows": ["a"]})");
    reset();
    EXPECT_TRUE(TinyTable::instance().rows.empty());
    TinyTable::instance().Initialize(R"({"rows": ["b"]})");
    EXPECT_EQ(TinyTable::instance().rows, (std::vector<std::string>{"b"}));
    // Clears "b", or the next round's Initialize would be ignored.
    eng::ResetProcess();
  }
}

}  // namespace
