/*
 * Checks which notice addresses may be handed to the browser. The fixture replaces the opener with
 * one that only records, and each table row states whether its address is openable. IsOpenable and
 * Open must agree on that verdict; a refused address must leave the opener uncalled and a warning
 * in the log.
 */
#include "game/net/NoticeLink.h"

#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct LinkCase {
  const char* name;
  // A std::string and not a C string, because the Nul case holds a zero byte that would end a C
  // string early.
  std::string url;
  bool openable;
};

std::ostream& operator<<(std::ostream& out, const LinkCase& c) { return out << c.name; }

class NoticeLinkTest : public ::testing::TestWithParam<LinkCase> {
 protected:
  void SetUp() override {
    // The opener reports success, so when Open returns false for a refused address, the opener is
    // not the cause.
    NoticeLink::SetOpenerForTests([this](std::string_view url) {
      mOpened.emplace_back(url);
      return true;
    });
  }
  // The installed lambda holds a pointer to this fixture, so it must be removed before the fixture
  // is destroyed.
  void TearDown() override { NoticeLink::SetOpenerForTests({}); }

  std::vector<std::string> mOpened;
  zs::test::LogCapture mLog;
};

TEST_P(NoticeLinkTest, OnlyHttpsAddressesReachTheBrowser) {
  const LinkCase& c = GetParam();
  EXPECT_EQ(NoticeLink::IsOpenable(c.url), c.openable);
  EXPECT_EQ(NoticeLink::Open(c.url), c.openable);
  if (c.openable) {
    ASSERT_EQ(mOpened.size(), 1u);
    // The address must arrive unchanged, query and port included.
    EXPECT_EQ(mOpened[0], c.url);
  } else {
    EXPECT_TRUE(mOpened.empty());
    EXPECT_TRUE(mLog.Contains(eng::LogType::Warning, "is not opened"));
  }
}

// The length 22 in the Nul case is needed to keep the zero byte: 20 characters up to the last
// slash, then the zero byte and the x. Without it the string would end at the slash and be
// openable.
INSTANTIATE_TEST_SUITE_P(
    Table, NoticeLinkTest,
    ::testing::Values(LinkCase{"StorePage", "https://example.com/game/download?v=2", true},
                      LinkCase{"HostAndPort", "https://downloads.example.com:8443/", true},
                      LinkCase{"HostOnly", "https://example.com", true},
                      LinkCase{"PlainHttp", "http://example.com/download", false},
                      LinkCase{"UpperCaseScheme", "HTTPS://example.com/", false},
                      LinkCase{"FileUrl", "file:///etc/passwd", false},
                      LinkCase{"ScriptUrl", "javascript:alert(1)", false},
                      LinkCase{"Empty", "", false},
                      LinkCase{"SchemeOnly", "https://", false},
                      LinkCase{"NoHost", "https:///path", false},
                      LinkCase{"OnlyUser", "https://user@/x", false},
                      LinkCase{"Blank", "https://example.com/a b", false},
                      LinkCase{"LeadingBlank", " https://example.com/", false},
                      LinkCase{"Newline", "https://example.com/\n--flag", false},
                      LinkCase{"Nul", std::string("https://example.com/\0x", 22), false},
                      LinkCase{"Backslash", "https://example.com\\@evil.test/", false},
                      LinkCase{"OptionLike", "--new-window", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
