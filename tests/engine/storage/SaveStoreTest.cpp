/*
 * Covers the ordinary life of the sealed save file: entries are saved, replaced, read and deleted
 * by key, and all share one file whose bytes reveal none of them. A second store on the same path
 * stands for a later run. The derived key is remembered per process and not per store, so the test
 * that counts derivations calls ResetForTests to begin as a new process would. Bad settings have
 * to be refused before anything is written.
 */
#include "engine/storage/SaveCipher.h"
#include "engine/storage/SaveStore.h"
#include "tests/engine/storage/StorageFixture.h"

#include <gtest/gtest.h>

namespace {

using eng::SaveCipher;
using eng::StorageError;
using eng::StorageStatus;
using storage_test::PASS_PHRASE;
using storage_test::ReadFile;
using storage_test::WriteFile;

class SaveStoreTest : public storage_test::StorageFixture {};

// A save-like JSON text with recognisable words in it.
const std::string SAVE_JSON =
    R"({"version":1,"json":"{\"c\":{\"a\":1},\"a\":{\"isValidData\":true}}","playerID":"player-7731"})";

TEST_F(SaveStoreTest, SeveralEntriesRoundTripInOneFileInTheDataFolder) {
  auto store = Store();
  EXPECT_EQ(store.path(), mFile);
  // The length is given because the text contains a nul: 3 + 1 + 6 + 1 = 11 bytes. Without it the
  // string would end after "nul".
  const std::string binary("nul\0inside\xff", 11);
  const std::string large(300000, 'x');
  ASSERT_TRUE(store.Save("save", SAVE_JSON));
  ASSERT_TRUE(store.Save("empty", ""));
  ASSERT_TRUE(store.Save("binary", binary));
  ASSERT_TRUE(store.Save("large", large));

  // A second store stands for a later run of the game.
  auto later = Store();
  StorageStatus status;
  EXPECT_EQ(later.Load("save", &status), SAVE_JSON);
  EXPECT_TRUE(status.ok()) << status.message;
  // An entry saved empty comes back as an optional holding "", which is not equal to the nullopt
  // of a missing entry.
  EXPECT_EQ(later.Load("empty"), "");
  EXPECT_EQ(later.Load("binary"), binary);
  EXPECT_EQ(later.Load("large"), large);
  EXPECT_TRUE(later.Exists("empty"));
  // No temporary file is left beside it.
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"save.data"});
}

TEST_F(SaveStoreTest, SavingAnEntryReplacesItAndKeepsTheOthers) {
  auto store = Store();
  ASSERT_TRUE(store.Save("save", "first run"));
  ASSERT_TRUE(store.Save("other", "kept"));
  // The file is rewritten as a whole, so replacing one entry means carrying the others over.
  ASSERT_TRUE(store.Save("save", "second run"));
  EXPECT_EQ(store.Load("save"), "second run");
  EXPECT_EQ(store.Load("other"), "kept");
}

TEST_F(SaveStoreTest, MissingFileAndMissingEntryAreNotFound) {
  auto store = Store();
  StorageStatus status;
  EXPECT_EQ(store.Load("save", &status), std::nullopt);
  EXPECT_EQ(status.error, StorageError::NotFound);
  EXPECT_FALSE(store.Exists("save", &status));
  EXPECT_EQ(status.error, StorageError::NotFound);
  EXPECT_FALSE(std::filesystem::exists(mFile)) << "reading must not create the file";

  // Now the file exists but lacks the key. The error is the same as for a missing file, so a
  // caller handles a first run and an absent entry alike.
  ASSERT_TRUE(store.Save("other", "x"));
  EXPECT_EQ(store.Load("save", &status), std::nullopt);
  EXPECT_EQ(status.error, StorageError::NotFound);
}

TEST_F(SaveStoreTest, DeleteRemovesOneEntryAndTheFileWithTheLast) {
  auto store = Store();
  ASSERT_TRUE(store.Save("a", "1"));
  ASSERT_TRUE(store.Save("b", "2"));
  // Deleting an absent key succeeds and leaves a and b in place, as the next lines rely on.
  EXPECT_TRUE(store.Delete("missing"));
  ASSERT_TRUE(store.Delete("a"));
  EXPECT_FALSE(store.Exists("a"));
  EXPECT_EQ(store.Load("b"), "2");
  // With no entry left the file is removed, not rewritten empty.
  ASSERT_TRUE(store.Delete("b"));
  EXPECT_FALSE(std::filesystem::exists(mFile));
  EXPECT_TRUE(store.Delete("b")) << "deleting from no file is no error";
}

TEST_F(SaveStoreTest, FileShowsNoKeyValueOrPassPhraseAndChangesWithEveryWrite) {
  auto store = Store();
  ASSERT_TRUE(store.Save("save", SAVE_JSON));
  const std::string first = ReadFile(mFile);
  // The list holds the entry's key, words from the value and the pass phrase itself, so it would
  // catch a header or an entry name left in plain text.
  for (const char* word : {"save", "player-7731", "playerID", "isValidData", "version", "json", PASS_PHRASE}) {
    EXPECT_EQ(first.find(word), std::string::npos) << word;
  }
  ASSERT_TRUE(store.Save("save", SAVE_JSON));
  const std::string second = ReadFile(mFile);
  // The same text seals to the same length. This check is fatal because the comparisons below take
  // equal slices of both files.
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(first.compare(0, 4, "ZSSV"), 0);
  // One salt per process (one derivation); the nonce is fresh per write.
  EXPECT_EQ(first.substr(SaveCipher::SALT_OFFSET, SaveCipher::SALT_BYTES),
            second.substr(SaveCipher::SALT_OFFSET, SaveCipher::SALT_BYTES));
  // Both writes share a salt and so a key. Only a different nonce keeps the same text from sealing
  // to the same bytes.
  EXPECT_NE(first.substr(SaveCipher::NONCE_OFFSET, SaveCipher::NONCE_BYTES),
            second.substr(SaveCipher::NONCE_OFFSET, SaveCipher::NONCE_BYTES));
  // This slice takes in everything after the header, ciphertext and tag alike.
  EXPECT_NE(first.substr(SaveCipher::HEADER_BYTES), second.substr(SaveCipher::HEADER_BYTES));
}

TEST_F(SaveStoreTest, AFileIsReadWithTheIterationCountItWasWrittenWith) {
  // The count is stored in the header. Store() sets no count of its own, so the load has to take
  // the 1000 from the file; another count would give another key and a Corrupt result.
  eng::SaveStore light({.passPhrase = PASS_PHRASE, .iterations = 1000});
  ASSERT_TRUE(light.Save("save", "text"));
  EXPECT_EQ(Store().Load("save"), "text");
}

// Derivation is the slow part: a process pays it once, for the file it reads
// first or its first write, and later writes reuse that salt.
TEST_F(SaveStoreTest, AProcessDerivesOneKeyForAllItsReadsAndWrites) {
  // Drops any key remembered from tests that ran earlier in this process, so the first save below
  // must derive one.
  eng::SaveStore::ResetForTests();
  auto store = Store();
  const uint64_t start = SaveCipher::derivationCount();
  ASSERT_TRUE(store.Save("save", "1"));
  EXPECT_EQ(SaveCipher::derivationCount(), start + 1);
  ASSERT_TRUE(store.Save("save", "2"));
  // A different store object with the same pass phrase finds the key already derived, so the count
  // stays at start + 1.
  EXPECT_EQ(Store().Load("save"), "2");
  EXPECT_EQ(SaveCipher::derivationCount(), start + 1);

  eng::SaveStore::ResetForTests();  // a new process: reads, then writes with the file's salt
  EXPECT_EQ(store.Load("save"), "2");
  ASSERT_TRUE(store.Save("save", "3"));
  EXPECT_EQ(store.Load("save"), "3");
  // The reset costs one more derivation, paid by the load. The save and the load after it reuse
  // that key, which makes start + 2.
  EXPECT_EQ(SaveCipher::derivationCount(), start + 2);
}

TEST_F(SaveStoreTest, BadSettingsAreRefusedAndWriteNothing) {
  struct Case {
    const char* fileName;
    const char* passPhrase;
  };
  // The first case spoils only the pass phrase and the others only the file name, so each refusal
  // has a single cause.
  const Case cases[] = {{"save.data", ""}, {"", PASS_PHRASE}, {"..", PASS_PHRASE}, {"../save.data", PASS_PHRASE},
                        {"sub/save.data", PASS_PHRASE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("file \"") + c.fileName + "\" pass \"" + c.passPhrase + "\"");
    eng::SaveStore store({.fileName = c.fileName, .passPhrase = c.passPhrase});
    EXPECT_EQ(store.Save("save", "x").error, StorageError::InvalidArgument);
    StorageStatus status;
    EXPECT_FALSE(store.Load("save", &status));
    EXPECT_EQ(status.error, StorageError::InvalidArgument);
  }
  // FolderNames is also empty when the data folder does not exist, so this holds whether or not
  // the folder was created.
  EXPECT_TRUE(FolderNames().empty());
  // "../save.data" would land one level above the data folder, where the check before this one
  // does not look.
  EXPECT_FALSE(std::filesystem::exists(mFolder.path() / "save.data"));
}

}  // namespace
