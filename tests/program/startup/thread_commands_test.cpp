#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/log/log_hooks.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/sync_link.h"
#include "core/util/text_copy.h"
#include "dbsync/sync_objects.h"
#include "outputs/output_defs/output_level.h"
#include "platform/ui/messages.h"
#include "platform/ui/messaging.h"
#include "program/startup/main_window.h"
#include "program/startup/startup_hooks.h"
#include "program/startup/thread_commands.h"
#include "shell_fixture.h"

namespace skx {
namespace {

using Calls = std::vector<std::string>;
using namespace dbsync;

class ThreadCommands : public ShellTest {
 protected:
  bool OpenTables() const override { return true; }
  void SetUp() override {
    ShellTest::SetUp();
    InstallDatabaseSyncHooks(MainWindow);
  }

  // Sent as a receive thread does: from another thread, waiting until the
  // user-interface thread has applied it.
  void SendFromWorker(int command, intptr_t object) {
    done_ = false;
    std::thread worker([&] {
      ui::SendMessage(MainWindow, ui::kMsgCommand, ui::MakeCommandParam(command, 0), object);
      done_ = true;
    });
    while (!done_.load()) driver_.Pump();
    worker.join();
  }

  static store::NatRecord Nation(int32_t id, const char* name) {
    store::NatRecord nat{};
    nat.NAT_ID = id;
    CopyText(nat.NAT_QEV, "GER");
    CopyText(nat.NAT_NAME, name);
    return nat;
  }

  std::atomic<bool> done_{false};
};

TEST_F(ThreadCommands, PeerRecordsAreAppliedOnTheUserInterfaceThreadWithoutEcho) {
  SendFromWorker(SYNC_CMD_INSERT,
                 reinterpret_cast<intptr_t>(MakeDecodedSyncRecord("NAT", 5, Nation(5, "Germany"))));
  store::NatRecord read{};
  ASSERT_EQ(store::NatAccess(5, store::ACCESS_READ, &read), 0);
  EXPECT_STREQ(read.NAT_NAME, "Germany");

  SendFromWorker(SYNC_CMD_UPDATE, reinterpret_cast<intptr_t>(
                                      MakeDecodedSyncRecord("NAT", 5, Nation(5, "Deutschland"))));
  ASSERT_EQ(store::NatAccess(5, store::ACCESS_READ, &read), 0);
  EXPECT_STREQ(read.NAT_NAME, "Deutschland");

  SendFromWorker(SYNC_CMD_DELETE,
                 reinterpret_cast<intptr_t>(MakeDecodedSyncRecord("NAT", 5, Nation(5, ""))));
  EXPECT_EQ(store::NatAccess(5, store::ACCESS_READ, &read), -1);

  // A code that names no open table changes nothing; the object is freed all the same.
  SendFromWorker(SYNC_CMD_INSERT,
                 reinterpret_cast<intptr_t>(MakeDecodedSyncRecord("XYZ", 1, Nation(1, "x"))));

  EXPECT_TRUE(outputs::ReloadBeforeOutput());         // the outputs reload their level from now on
  EXPECT_TRUE(store::TakeQueuedSyncTexts().empty());  // nothing goes back to the peer
}

TEST_F(ThreadCommands, FinishedNoticeShowsNoBoxAndBackupTextsStayTheSenders) {
  // The peer's "finished" reply must not hold the receive thread with a box
  // (an unexpected box fails the test).
  auto* finished = new ReceivedSyncRequest;
  CopyText(finished->code, "RDF");
  SendFromWorker(SYNC_CMD_REQUEST, reinterpret_cast<intptr_t>(finished));

  // The mirror's text reaches the backup reader and stays the sender's: it
  // is still intact afterwards.
  std::string logged;
  LogDebugOutputHook old = SetLogDebugOutputHook([&](const char* line) { logged += line; });
  char text[] = "B|1|2";
  SendFromWorker(CMD_BACKUP_TEXT, reinterpret_cast<intptr_t>(text));
  SetLogDebugOutputHook(old);
  EXPECT_STREQ(text, "B|1|2");
  EXPECT_NE(logged.find("Backup: a received text is no CalcBackup message"), std::string::npos);
  EXPECT_TRUE(Taken().empty());
}

}  // namespace
}  // namespace skx
