/*
 * Loads a saved state from a fixture into the VoManger singleton, writes it back out and demands
 * identical bytes, then separately scans the fixture's raw text for the class codes it contains.
 * The singleton keeps what it read, so each pass starts with a process reset; without it the
 * second read would land on records already filled by the first.
 */
#include "game/data/records/VoManger.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/I18NLanguage.h"
#include "game/framework/QFUUID.h"
#include "game/framework/QuillframeFacade.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

namespace {

// A state using every record class, as the save writes it. Reading it into
// fresh records and writing again must give the same bytes. To regenerate
// after a deliberate format change, run with ZS_WRITE_GOLDEN=1 and review the
// diff.
const char* const GOLDEN = ZS_TEST_FIXTURES "/records/GoldenSave.json";

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void NewProcess() {
  eng::ResetProcess();
}

// ordered_json keeps keys in insertion order, so key order counts in the comparison. The two-space
// indent and the final newline must match the fixture's layout exactly.
std::string WriteAfterReading(const std::string& text) {
  NewProcess();
  VoManger::instance().FromJsonObject(nlohmann::ordered_json::parse(text));
  return VoManger::instance().ToJsonObject().dump(2) + "\n";
}

TEST(GoldenSaveTest, ReadingAndWritingTheGoldenStateGivesTheSameBytes) {
  const std::string golden = ReadFile(GOLDEN);
  ASSERT_FALSE(golden.empty()) << GOLDEN;
  zs::test::LogCapture log;
  const std::string written = WriteAfterReading(golden);
  // The rewrite comes after the emptiness check, so regenerating still needs a readable, non-empty
  // fixture. Skipping here keeps the old text in golden from being compared.
  if (std::getenv("ZS_WRITE_GOLDEN") != nullptr) {
    std::ofstream(GOLDEN, std::ios::binary) << written;
    GTEST_SKIP() << "golden rewritten";
  }
  EXPECT_EQ(written, golden);
  EXPECT_EQ(WriteAfterReading(written), written);
  EXPECT_EQ(log.Count(eng::LogType::Error), 0) << log.Dump();
  NewProcess();
}

TEST(GoldenSaveTest, TheGoldenStateHoldsEveryBuildingObjectClass) {
  const std::string golden = ReadFile(GOLDEN);
  std::set<std::string> codes;
  // Matches the raw text, so it relies on the single space that dump(2) puts after a colon. Group
  // 1 is the bare letter, and the set folds repeats.
  const std::regex code("\"class\": \"([a-z])\"");
  for (auto it = std::sregex_iterator(golden.begin(), golden.end(), code); it != std::sregex_iterator(); ++it) {
    codes.insert((*it)[1]);
  }
  EXPECT_EQ(codes, (std::set<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}));
}

}  // namespace
