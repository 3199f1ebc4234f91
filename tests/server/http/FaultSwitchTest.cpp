/*
 * Checks the switch that holds one fault for coming requests. Configure takes JSON and returns a
 * problem or nothing, so a false result means it was accepted. Take is asked with a command's
 * number and hands out the fault while its count lasts.
 */
#include "server/http/FaultSwitch.h"

#include <gtest/gtest.h>

namespace {

using gs::FaultSwitch;

TEST(FaultSwitchTest, OnlyLoopbackAddressesCount) {
  // Any address in 127.* counts, also in its IPv6-mapped form. The text must be a numeric address:
  // the name localhost does not count.
  const std::pair<const char*, bool> cases[] = {
      {"127.0.0.1", true},   {"127.8.9.10", true}, {"::1", true},          {"::ffff:127.0.0.1", true},
      {"10.0.0.5", false},   {"192.168.1.2", false}, {"::ffff:10.0.0.1", false}, {"fe80::1", false},
      {"0.0.0.0", false},    {"", false},          {"localhost", false},  {"128.0.0.1", false}};
  for (const auto& [address, loopback] : cases) EXPECT_EQ(FaultSwitch::IsLoopback(address), loopback) << address;
}

TEST(FaultSwitchTest, IsOffUnlessEnabledWhateverIsConfigured) {
  FaultSwitch off(false);
  // A switch that is off reports no problem here, yet Take still yields nothing.
  EXPECT_FALSE(off.Configure(R"({"kind": "drop"})"));
  EXPECT_FALSE(off.Take(1007));
}

TEST(FaultSwitchTest, AFaultAppliesToItsCommandForItsCount) {
  FaultSwitch faults(true);
  ASSERT_FALSE(faults.Configure(R"({"kind": "error", "errorCode": 7, "count": 2, "command": 1009})"));
  // Asking for another command uses up none of the count: 1009 still gets its two faults, and the
  // third call gets none.
  EXPECT_FALSE(faults.Take(1007));
  auto first = faults.Take(1009);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->kind, FaultSwitch::Kind::ErrorCode);
  EXPECT_EQ(first->errorCode, 7);
  EXPECT_TRUE(faults.Take(1009));
  EXPECT_FALSE(faults.Take(1009));
  EXPECT_EQ(faults.Describe(), R"({"enabled":true,"kind":"none"})");
}

TEST(FaultSwitchTest, KindNoneClearsAPendingFault) {
  FaultSwitch faults(true);
  ASSERT_FALSE(faults.Configure(R"({"kind": "delay", "delayMs": 50})"));
  ASSERT_FALSE(faults.Configure(R"({"kind": "none"})"));
  EXPECT_FALSE(faults.Take(1019));
}

TEST(FaultSwitchTest, RefusesMalformedFaultsAndKeepsThePendingOne) {
  FaultSwitch faults(true);
  ASSERT_FALSE(faults.Configure(R"({"kind": "truncate"})"));
  const char* bad[] = {R"({"kind": "explode"})",          R"({"kind": "error"})",
                       R"({"kind": "drop", "count": 0})", R"({"kind": "delay", "delayMs": -5})",
                       R"({"kind": "drop", "extra": 1})", R"({"kind": "error", "errorCode": 0})",
                       R"("drop")",                       R"({"kind": "drop", "afterHandling": 1})",
                       R"({"kind": "truncate", "bodyBytes": -1})"};
  for (const char* json : bad) EXPECT_TRUE(faults.Configure(json)) << json;
  auto pending = faults.Take(1);
  ASSERT_TRUE(pending);
  EXPECT_EQ(pending->kind, FaultSwitch::Kind::Truncate);
  // Without bodyBytes the field reads -1, though a request may not give -1 itself: the last entry
  // above is refused.
  EXPECT_EQ(pending->bodyBytes, -1);

  ASSERT_FALSE(faults.Configure(R"({"kind": "truncate", "bodyBytes": 3})"));
  pending = faults.Take(1);
  ASSERT_TRUE(pending);
  EXPECT_EQ(pending->bodyBytes, 3);
}

}  // namespace
