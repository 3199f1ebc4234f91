/*
 * Checks how the server's certificate and key files are kept in a folder. EnsureIn makes a pair
 * when the folder has no usable one and otherwise returns the pair it finds, with the created flag
 * telling which happened. Each test therefore brings the folder into some state, calls EnsureIn
 * again and compares the flag, the file contents and the key's mode.
 */
#include "server/app/ServerCertificate.h"

#include "tests/server/ServerTestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace {

using gs::ServerCertificate;

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The mask keeps the permission bits and drops the file type that st_mode also holds, so the
// result compares directly with 0600.
mode_t ModeOf(const std::filesystem::path& file) {
  struct stat info {};
  EXPECT_EQ(::stat(file.c_str(), &info), 0);
  return info.st_mode & 0777;
}

TEST(ServerCertificateTest, IsMadeOnceWithAPrivateKeyAndReusedAfter) {
  zs::test::TempFolder folder;
  const ServerCertificate first = ServerCertificate::EnsureIn(folder.path());
  EXPECT_TRUE(first.created);
  EXPECT_EQ(ModeOf(first.keyFile), 0600u);
  const std::string cert = ReadAll(first.certFile);
  const std::string key = ReadAll(first.keyFile);
  EXPECT_NE(cert.find("BEGIN CERTIFICATE"), std::string::npos);

  const ServerCertificate second = ServerCertificate::EnsureIn(folder.path());
  EXPECT_FALSE(second.created);
  EXPECT_EQ(ReadAll(second.certFile), cert);
  EXPECT_EQ(ReadAll(second.keyFile), key);
}

TEST(ServerCertificateTest, AKeyLeftReadableByOthersIsMadePrivateAgain) {
  zs::test::TempFolder folder;
  const ServerCertificate made = ServerCertificate::EnsureIn(folder.path());
  ::chmod(made.keyFile.c_str(), 0644);
  // Not created means the pair was kept and only its mode was repaired.
  EXPECT_FALSE(ServerCertificate::EnsureIn(folder.path()).created);
  EXPECT_EQ(ModeOf(made.keyFile), 0600u);
}

TEST(ServerCertificateTest, APairThatDoesNotBelongTogetherIsReplaced) {
  zs::test::TempFolder one;
  zs::test::TempFolder two;
  const ServerCertificate first = ServerCertificate::EnsureIn(one.path());
  const ServerCertificate other = ServerCertificate::EnsureIn(two.path());
  // Both files are still well formed after this; only the match between certificate and key is
  // broken.
  std::filesystem::copy_file(other.keyFile, first.keyFile, std::filesystem::copy_options::overwrite_existing);
  const std::string oldCert = ReadAll(first.certFile);

  const ServerCertificate again = ServerCertificate::EnsureIn(one.path());
  EXPECT_TRUE(again.created);
  EXPECT_NE(ReadAll(again.certFile), oldCert);
  EXPECT_EQ(ModeOf(again.keyFile), 0600u);
  // The replacement is a matching pair, so a further call reuses it.
  EXPECT_FALSE(ServerCertificate::EnsureIn(one.path()).created);
}

TEST(ServerCertificateTest, AMissingOrGarbledFileIsReplaced) {
  zs::test::TempFolder folder;
  const ServerCertificate first = ServerCertificate::EnsureIn(folder.path());
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next call reads it.
  std::ofstream(first.certFile) << "not a certificate";
  EXPECT_TRUE(ServerCertificate::EnsureIn(folder.path()).created);
  std::filesystem::remove(first.keyFile);
  EXPECT_TRUE(ServerCertificate::EnsureIn(folder.path()).created);
}

}  // namespace
