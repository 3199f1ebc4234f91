/*
 * Tests saving in the background. SaveAsync queues a save for the shared SaveWriter, which makes
 * the value, writes the file and reports to a callback. WriterGate blocks the writer so a test can
 * build up a queue and look at it; after that Flush, Load, a synchronous Save, a pause or a
 * shutdown has to wait until the queue is done. Writer, Runtime and Preferences are shared by the
 * process, so the fixture drains or resets them after each test. The last tests cover the two file
 * formats.
 */
#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveCipher.h"
#include "engine/storage/SaveContainer.h"
#include "engine/storage/SaveWriter.h"
#include "tests/engine/storage/StorageFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using eng::SaveCipher;
using eng::SaveStore;
using eng::SaveWriter;
using eng::StorageError;
using eng::StorageStatus;
using storage_test::PASS_PHRASE;
using storage_test::ReadFile;
using storage_test::WriteFile;

// Holds the writer on a task of its own until Open, so what is queued
// behind it waits.
class WriterGate {
 public:
  // The task owns a shared_future, so it does not refer to the gate object and can outlive it.
  // Unlike a plain future, a shared one also keeps the lambda copyable.
  WriterGate() {
    SaveWriter::instance().Enqueue({}, [opened = mOpened.get_future().share()] {
      opened.wait();
      return StorageStatus::Ok();
    });
  }
  // Opening here releases the writer even when a failed ASSERT leaves the test early; otherwise
  // the Flush in the fixture's destructor would wait forever.
  ~WriterGate() { Open(); }
  void Open() {
    // A second set_value on a promise throws. Open may be called by a helper thread and again by
    // the destructor, so only the first call sets it.
    std::call_once(mOnce, [this] { mOpened.set_value(); });
  }

 private:
  std::promise<void> mOpened;
  std::once_flag mOnce;
};

class SaveWriterTest : public storage_test::StorageFixture {
 protected:
  // The flush comes first because queued tasks hold this and append to the vectors below. They
  // must have finished before those members are destroyed.
  ~SaveWriterTest() override {
    SaveStore::Flush();
    eng::Preferences::ResetInstance();
    eng::Runtime::Reset();
  }

  // Queues value under key; its value is made on the writer and counted.
  void Queue(SaveStore& store, const std::string& key, const std::string& value) {
    // Both lambdas run after this function has returned, so they take value by copy.
    ASSERT_TRUE(store.SaveAsync(
        key,
        [this, value] {
          std::lock_guard lock(mMutex);
          mMade.push_back(value);
          return value;
        },
        [this, value](const StorageStatus& status) {
          // Each callback reports the value it was queued with, so a save that was replaced can
          // still be recognised in mDone.
          std::lock_guard lock(mMutex);
          mDone.push_back(value + (status ? ":ok" : ":failed"));
        }));
  }

  // Guards both vectors, which are filled by the queued functions. The tests read them without the
  // lock, but only after Flush.
  std::mutex mMutex;
  std::vector<std::string> mMade;
  std::vector<std::string> mDone;
};

TEST_F(SaveWriterTest, QueuedSavesRunInOrderAndLaterOnesReplaceOnlyTheLastWaitingOne) {
  SaveStore store = Store();
  SaveStore other({.fileName = "other.data", .passPhrase = PASS_PHRASE});
  {
    WriterGate gate;
    Queue(store, "save", "1");
    Queue(store, "save", "2");  // replaces 1, which never runs
    Queue(other, "save", "x");
    Queue(store, "save", "3");  // 2 is no longer last: both run
    Queue(store, "extra", "e");
    Queue(store, "extra", "f");
    // The five are the gate's own task and the saves 2, x, 3 and f. Saves 1 and e were replaced
    // while they were last in the queue.
    EXPECT_EQ(SaveWriter::instance().pending(), 5u);
  }
  SaveStore::Flush();
  // 1 and e are absent because the function that makes the value is not run for a replaced save.
  EXPECT_EQ(mMade, (std::vector<std::string>{"2", "x", "3", "f"}));
  // A replaced save still gets its callback, with the result of the save that took its place. So 1
  // reports ok just before 2, and e just before f.
  EXPECT_EQ(mDone, (std::vector<std::string>{"1:ok", "2:ok", "x:ok", "3:ok", "e:ok", "f:ok"}));
  EXPECT_EQ(store.Load("save"), "3");
  EXPECT_EQ(store.Load("extra"), "f");
  EXPECT_EQ(other.Load("save"), "x");
  EXPECT_EQ(SaveWriter::instance().pending(), 0u);
}

TEST_F(SaveWriterTest, LoadAndSyncSaveWaitForTheQueuedSaves) {
  SaveStore store = Store();
  std::optional<std::string> loaded;
  {
    WriterGate gate;
    Queue(store, "save", "queued");
    // Load blocks this thread until the queue is done, so another thread has to open the gate. The
    // short sleep gives Load time to start waiting first.
    std::thread opener([&gate] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      gate.Open();
    });
    loaded = store.Load("save");
    // The thread refers to gate, so it has to end before the gate goes out of scope.
    opener.join();
  }
  EXPECT_EQ(loaded, "queued");
  Queue(store, "save", "queued again");
  ASSERT_TRUE(store.Save("save", "sync"));  // after the queued one, never under it
  EXPECT_EQ(store.Load("save"), "sync");
}

TEST_F(SaveWriterTest, AFailureOnTheWriterIsLoggedAndKeepsThePreviousFile) {
  SaveStore store = Store();
  ASSERT_TRUE(store.Save("save", "old"));
  const std::string before = ReadFile(mFile);
  // A folder under the temporary file's name makes the writes fail while the old file stays
  // readable.
  std::filesystem::create_directory(mData / "save.data.tmp");
  Queue(store, "save", "new");  // reports to its callback
  // No gate holds the writer here, so this save may or may not replace the one before it. The
  // checks below have to hold in both cases: one failed callback and one logged error.
  ASSERT_TRUE(store.SaveAsync("save", [] { return std::string("newer"); }));  // logs
  SaveStore::Flush();
  EXPECT_EQ(mDone, std::vector<std::string>{"new:failed"});
  EXPECT_EQ(mLog.Count(eng::LogType::Error), 1) << mLog.Dump();
  EXPECT_TRUE(mLog.Contains(eng::LogType::Error, "background save of \"save\" failed")) << mLog.Dump();
  EXPECT_EQ(ReadFile(mFile), before);
  std::filesystem::remove(mData / "save.data.tmp");
  EXPECT_EQ(store.Load("save"), "old");
}

TEST_F(SaveWriterTest, BadSettingsAreRefusedBeforeAnythingIsQueued) {
  SaveStore bad({.fileName = "../save.data", .passPhrase = PASS_PHRASE});
  EXPECT_EQ(bad.SaveAsync("save", [] { return std::string("x"); }).error, StorageError::InvalidArgument);
  EXPECT_EQ(Store().SaveAsync("save", nullptr).error, StorageError::InvalidArgument);
  // The refusal comes back from the call itself, so no task is left to fail later on the writer.
  EXPECT_EQ(SaveWriter::instance().pending(), 0u);
}

// Quit and pause must not return before the queued saves are on disk. The
// gate opens from another thread a little later; a flush that did not wait
// would find the save still undone.
TEST_F(SaveWriterTest, QuitAndPauseWaitForTheQueuedSaves) {
  for (const bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "quit" : "pause");
    eng::Runtime::Reset();
    SaveStore store = Store();
    // Set by the save's callback and read by this thread, hence atomic.
    std::atomic<bool> written{false};
    {
      WriterGate gate;
      ASSERT_TRUE(store.SaveAsync("save", [] { return std::string("at exit"); },
                                  [&written](const StorageStatus& status) { written = status.ok(); }));
      std::thread opener([&gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        gate.Open();
      });
      if (quit) {
        eng::Runtime::instance().Shutdown();
      } else {
        eng::Runtime::instance().NotifyPause(true);
      }
      // Checked before the Load below, which would itself wait for the queue and so hide a pause
      // or shutdown that did not.
      EXPECT_TRUE(written.load());
      opener.join();
    }
    EXPECT_EQ(store.Load("save"), "at exit");
    // Removes the first round's file, so the second cannot pass by reading what the first one
    // wrote.
    std::filesystem::remove(mFile);
  }
}

TEST_F(SaveWriterTest, PreferencesReachTheFileAtPauseAndQuit) {
  const std::filesystem::path prefs = mData / "preferences.json";
  eng::Runtime::Reset();
  ASSERT_TRUE(eng::Preferences::instance().SetString("language", "en"));
  eng::Runtime::instance().NotifyPause(false);  // resuming saves nothing
  EXPECT_FALSE(std::filesystem::exists(prefs));
  // Nothing here calls Save on the preferences; the pause alone has to write them.
  eng::Runtime::instance().NotifyPause(true);
  EXPECT_NE(ReadFile(prefs).find("\"en\""), std::string::npos);

  // A new value is needed, since the pause has already put "en" in the file and finding that again
  // would prove nothing.
  ASSERT_TRUE(eng::Preferences::instance().SetString("language", "fr"));
  eng::Runtime::instance().Shutdown();
  EXPECT_NE(ReadFile(prefs).find("\"fr\""), std::string::npos);
}

// Format 2 compresses the entries before sealing them; format 1 files, the
// entries sealed as they are, still read, and the next save rewrites them
// in format 2 with every entry kept.
TEST_F(SaveWriterTest, FormatTwoIsCompressedAndFormatOneStillReads) {
  std::string records = "{\"b\":[";
  // Only 40 different names occur in 3000 records, so the text is highly repetitive. It comes to
  // about 95,000 bytes, which means the sealed file has to stay below roughly 12,000.
  for (int i = 0; i < 3000; ++i) records += "{\"basic_d\":\"chest_" + std::to_string(i % 40) + "\",\"hp\":100},";
  // The empty object follows the comma left by the last record and keeps the JSON valid.
  records += "{}]}";
  SaveStore store = Store();
  ASSERT_TRUE(store.Save("save", records));
  const std::string sealed = ReadFile(mFile);
  EXPECT_EQ(sealed[SaveCipher::VERSION_OFFSET], 2);
  EXPECT_LT(sealed.size(), records.size() / 8);
  EXPECT_EQ(store.Load("save"), records);

  const eng::SaveContainer::Entries entries{{"save", records}, {"other", "kept"}};
  std::string old;
  // Builds a format 1 file by hand: the encoded entries go to Seal uncompressed, with 1 as the
  // version for the header.
  ASSERT_TRUE(SaveCipher::Seal(eng::SaveContainer::Encode(entries), PASS_PHRASE, 1000, old, 1));
  WriteFile(mFile, old);
  EXPECT_EQ(store.Load("save"), records);
  EXPECT_EQ(store.Load("other"), "kept");
  // This save changes one entry of a format 1 file, so it has to read the old layout, keep "other"
  // and write everything back in the new one.
  ASSERT_TRUE(store.Save("save", "newer"));
  EXPECT_EQ(ReadFile(mFile)[SaveCipher::VERSION_OFFSET], 2);
  EXPECT_EQ(store.Load("save"), "newer");
  EXPECT_EQ(store.Load("other"), "kept");
}

TEST_F(SaveWriterTest, AFormatTwoFileWhoseEntriesAreNotCompressedIsCorrupt) {
  std::string sealed;
  // The header says format 2 but the entries are sealed uncompressed. The seal itself is intact,
  // so authentication passes and the fault shows only when the entries are unpacked.
  ASSERT_TRUE(SaveCipher::Seal(eng::SaveContainer::Encode({{"save", "plain"}}), PASS_PHRASE, 1000, sealed, 2));
  WriteFile(mFile, sealed);
  StorageStatus status;
  EXPECT_FALSE(Store().Load("save", &status));
  EXPECT_EQ(status.error, StorageError::Corrupt);
  // Damaged bytes give the same error code, so the message is what shows that the load got as far
  // as decompression.
  EXPECT_NE(status.message.find("decompress"), std::string::npos) << status.message;

  std::string future;
  // An unknown version is a mistake in the call and not a damaged file, hence InvalidArgument.
  EXPECT_EQ(SaveCipher::Seal("x", PASS_PHRASE, 1000, future, 3).error, StorageError::InvalidArgument);
}

}  // namespace
