/*
 * Checks what a save store does when its sealed file is damaged or cannot be written. The fixture
 * starts each test with a healthy file of two entries and remembers its bytes, so a test can put
 * altered bytes in place, read them through a new store and compare afterwards. Damage has to
 * surface as Corrupt, not as NotFound or as wrong data. A failed write has to report WriteFailed
 * and leave the old bytes alone; those tests provoke real file system errors and lift the limits
 * or permissions again before they read the file back.
 */
#include "engine/storage/SaveCipher.h"
#include "engine/storage/SaveStore.h"
#include "tests/engine/storage/StorageFixture.h"

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>

namespace {

using eng::SaveCipher;
using eng::StorageError;
using eng::StorageStatus;
using storage_test::ReadFile;
using storage_test::WriteFile;

class SaveStoreDamageTest : public storage_test::StorageFixture {
 protected:
  // The ASSERT macros return from the enclosing function, so this work belongs in SetUp and not in
  // the constructor. If a save fails here, the test body does not run.
  void SetUp() override {
    ASSERT_TRUE(mStore.Save("save", "{\"c\":{\"coins\":120}}"));
    ASSERT_TRUE(mStore.Save("other", "second entry"));
    mGood = ReadFile(mFile);
  }

  // Reads through a new store and returns the error, after checking that no value came back with
  // it.
  StorageError LoadError() const {
    StorageStatus status;
    EXPECT_EQ(Store().Load("save", &status), std::nullopt);
    return status.error;
  }

  eng::SaveStore mStore = Store();
  std::string mGood;
};

TEST_F(SaveStoreDamageTest, AFlippedByteAnywhereMakesTheFileCorrupt) {
  // The tag is the last part of the file, so the ciphertext runs from HEADER_BYTES to tagStart -
  // 1. The cases below hit the edges of the fields, where an unprotected byte would be easiest to
  // overlook.
  const size_t tagStart = mGood.size() - SaveCipher::TAG_BYTES;
  const struct {
    const char* where;
    size_t offset;
  } cases[] = {
      {"magic", 0},
      {"version", SaveCipher::VERSION_OFFSET},
      {"salt first", SaveCipher::SALT_OFFSET},
      {"salt last", SaveCipher::SALT_OFFSET + SaveCipher::SALT_BYTES - 1},
      {"iterations low", SaveCipher::ITERATIONS_OFFSET},
      {"iterations high", SaveCipher::ITERATIONS_OFFSET + 3},
      {"nonce first", SaveCipher::NONCE_OFFSET},
      {"nonce last", SaveCipher::NONCE_OFFSET + SaveCipher::NONCE_BYTES - 1},
      {"ciphertext first", SaveCipher::HEADER_BYTES},
      {"ciphertext middle", (SaveCipher::HEADER_BYTES + tagStart) / 2},
      {"ciphertext last", tagStart - 1},
      {"tag first", tagStart},
      {"tag last", mGood.size() - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    std::string bad = mGood;
    // XOR with 1 flips the lowest bit, so the byte differs from the good one whatever it was.
    bad[c.offset] = static_cast<char>(bad[c.offset] ^ 0x01);
    WriteFile(mFile, bad);
    EXPECT_EQ(LoadError(), StorageError::Corrupt);
    StorageStatus status;
    // All entries are sealed together, so damage found while looking for one key hides the others
    // too. The false result alone would look like a missing entry; the status tells the two apart.
    EXPECT_FALSE(Store().Exists("other", &status));
    EXPECT_EQ(status.error, StorageError::Corrupt);
  }
}

TEST_F(SaveStoreDamageTest, ShortLongAndEmptyFilesAreCorrupt) {
  // The lengths run from nothing, through one byte less than a header and a tag need, to one byte
  // too many. An extra byte must be refused as firmly as a missing one.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"magic only", mGood.substr(0, 4)},
      {"header and tag less one", mGood.substr(0, SaveCipher::HEADER_BYTES + SaveCipher::TAG_BYTES - 1)},
      {"half", mGood.substr(0, mGood.size() / 2)},
      {"last byte missing", mGood.substr(0, mGood.size() - 1)},
      {"one byte appended", mGood + "x"},
      {"plain text", std::string("{\"c\":{\"coins\":120}} and some more text to fill a header")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(mFile, c.bytes);
    EXPECT_EQ(LoadError(), StorageError::Corrupt);
  }
}

TEST_F(SaveStoreDamageTest, AWrongPassPhraseReadsAsCorruptNotAsMissing) {
  StorageStatus status;
  // This pass phrase differs from the fixture's only in its last character.
  EXPECT_EQ(Store("q7#Vt2!mZr9$Lw4&Hc8@y").Load("save", &status), std::nullopt);
  EXPECT_EQ(status.error, StorageError::Corrupt);
  // A wrong key and altered bytes both fail authentication, so the error code is the same. The
  // message has to name the pass phrase as a possible cause.
  EXPECT_NE(status.message.find("pass phrase"), std::string::npos) << status.message;
  EXPECT_EQ(ReadFile(mFile), mGood) << "a failed read changes nothing";
}

// A damaged iteration count must not stall the game in a huge derivation.
TEST_F(SaveStoreDamageTest, AnImplausibleIterationCountIsRefusedWithoutDerivingAKey) {
  // With 0x7F in the highest of its four bytes the count is at least 0x7F000000, about 2.1 billion
  // rounds.
  std::string bad = mGood;
  bad[SaveCipher::ITERATIONS_OFFSET + 3] = static_cast<char>(0x7F);
  WriteFile(mFile, bad);
  // The counter covers the whole process and SetUp has already saved, so only the difference
  // across the load means anything.
  const uint64_t before = SaveCipher::derivationCount();
  EXPECT_EQ(LoadError(), StorageError::Corrupt);
  EXPECT_EQ(SaveCipher::derivationCount(), before);
}

TEST_F(SaveStoreDamageTest, QuarantineMovesTheBadFileAsideAndKeepsEarlierOnes) {
  StorageStatus status;
  EXPECT_EQ(mStore.QuarantineCorrupt(&status), std::nullopt) << "a healthy file stays";
  EXPECT_EQ(ReadFile(mFile), mGood);

  WriteFile(mFile, "first bad file");
  auto first = mStore.QuarantineCorrupt(&status);
  ASSERT_TRUE(first) << status.message;
  // The same status object took part in the earlier call, so a successful move has to leave it ok.
  EXPECT_TRUE(status.ok());
  EXPECT_EQ(first->parent_path(), mData);
  const std::string name = first->filename().string();
  const std::string prefix = "save.data.corrupt-";
  ASSERT_EQ(name.rfind(prefix, 0), 0u) << name;
  // A UTC time such as 20250102T030405Z.
  EXPECT_EQ(name.size(), prefix.size() + 16) << name;
  EXPECT_FALSE(std::filesystem::exists(mFile));
  EXPECT_EQ(ReadFile(*first), "first bad file");
  // Once the bad file is moved, the store sees no file at all, and the error changes from Corrupt
  // to NotFound.
  EXPECT_EQ(LoadError(), StorageError::NotFound);

  WriteFile(mFile, "second bad file");
  auto second = mStore.QuarantineCorrupt();
  ASSERT_TRUE(second);
  // Both moves usually fall within the same second, so the time alone would give the same name
  // twice. The second must get another name, or it would replace the first.
  EXPECT_NE(*second, *first);
  EXPECT_EQ(ReadFile(*first), "first bad file");
  EXPECT_EQ(ReadFile(*second), "second bad file");

  EXPECT_EQ(mStore.QuarantineCorrupt(&status), std::nullopt);
  EXPECT_EQ(status.error, StorageError::NotFound);
}

TEST_F(SaveStoreDamageTest, SavingOverACorruptFileKeepsItAsideAndStartsAFreshFile) {
  WriteFile(mFile, "damaged");
  // Save has to merge with the entries already in the file. When they cannot be read it moves the
  // file aside first and then writes only the new entry.
  ASSERT_TRUE(mStore.Save("save", "new run"));
  EXPECT_EQ(mStore.Load("save"), "new run");
  EXPECT_FALSE(mStore.Exists("other")) << "entries of the unreadable file are gone from the new one";
  // The folder also holds the new save.data, so the copies set aside are counted by prefix. There
  // must be exactly one.
  int aside = 0;
  for (const auto& name : FolderNames()) {
    if (name.rfind("save.data.corrupt-", 0) == 0) {
      ++aside;
      EXPECT_EQ(ReadFile(mData / name), "damaged");
    }
  }
  EXPECT_EQ(aside, 1);
  EXPECT_TRUE(mLog.Contains(eng::LogType::Warning, "kept aside")) << mLog.Dump();
}

// The previous file must survive every failed write untouched.
class SaveStoreWriteFailureTest : public SaveStoreDamageTest {
 protected:
  // Call this only after limits and permissions are restored, because it reads the file. It
  // compares the raw bytes, decodes an entry through the same store that failed, and checks that
  // no temporary file stayed behind.
  void ExpectOldFileIntact() {
    EXPECT_EQ(ReadFile(mFile), mGood);
    EXPECT_EQ(mStore.Load("other"), "second entry");
    EXPECT_FALSE(std::filesystem::exists(mData / "save.data.tmp"));
  }
};

TEST_F(SaveStoreWriteFailureTest, DiskFullPartWayThroughTheWrite) {
  // A file size limit makes write(2) fail as a full disk would, even for root.
  struct sigaction ignore {}, previous {};
  // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, write fails with an error the store can report.
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &previous);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
  // again without special rights.
  rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // Bytes that do not compress, so the sealed file is larger than the limit.
  std::string noise(100000, '\0');
  // The fixed seed gives the same bytes in every run.
  uint32_t state = 12345;
  for (char& c : noise) {
    // Unsigned arithmetic wraps modulo 2^32 by definition. The top byte is taken because the low
    // bits of such a generator repeat in short cycles.
    state = state * 1103515245u + 12345u;
    c = static_cast<char>(state >> 24);
  }
  // Limit and signal handling are restored straight after this call, since they apply to every
  // file the process writes, test output included.
  StorageStatus status = mStore.Save("save", noise);
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::sigaction(SIGXFSZ, &previous, nullptr);

  EXPECT_EQ(status.error, StorageError::WriteFailed);
  EXPECT_FALSE(status.message.empty());
  ExpectOldFileIntact();
}

TEST_F(SaveStoreWriteFailureTest, ReadOnlyFolder) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  // Without write permission on the folder no file can be created or renamed in it, while the
  // existing one can still be read.
  std::filesystem::permissions(mData, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  StorageStatus status = mStore.Save("save", "new");
  std::filesystem::permissions(mData, std::filesystem::perms::owner_all);
  EXPECT_EQ(status.error, StorageError::WriteFailed);
  ExpectOldFileIntact();
}

TEST_F(SaveStoreWriteFailureTest, TemporaryNameTakenByAFolder) {
  std::filesystem::create_directory(mData / "save.data.tmp");
  EXPECT_EQ(mStore.Save("save", "new").error, StorageError::WriteFailed);
  // ExpectOldFileIntact does not fit here: the folder that blocks the temporary name is still
  // there and would fail its last check.
  EXPECT_EQ(ReadFile(mFile), mGood);
  EXPECT_EQ(mStore.Load("save"), "{\"c\":{\"coins\":120}}");
}

TEST_F(SaveStoreWriteFailureTest, FolderWhoseParentIsAFile) {
  WriteFile(mFolder.path() / "plain", "not a folder");
  // The data folder would have to be created beneath a plain file, which the system refuses for
  // any user.
  eng::SaveStore store({.passPhrase = storage_test::PASS_PHRASE, .folder = mFolder.path() / "plain" / "data"});
  StorageStatus status = store.Save("save", "x");
  EXPECT_EQ(status.error, StorageError::WriteFailed);
  EXPECT_FALSE(status.message.empty());
  EXPECT_EQ(ReadFile(mFolder.path() / "plain"), "not a folder");
}

TEST_F(SaveStoreWriteFailureTest, AnUnreadableFileIsNotOverwritten) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
  // The folder itself stays writable, so a rename over the file would succeed. Save has to stop
  // because it cannot read the entries it must carry over; otherwise "other" would be lost.
  std::filesystem::permissions(mFile, std::filesystem::perms::none);
  StorageStatus status = mStore.Save("save", "new");
  std::filesystem::permissions(mFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(status.error, StorageError::WriteFailed);
  ExpectOldFileIntact();
}

}  // namespace
