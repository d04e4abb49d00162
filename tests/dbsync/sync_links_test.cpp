// The sync channel against a peer on a loopback socket: received changes are
// applied on the user-interface thread and not echoed, local writes go out,
// a peer that is not allowed changes nothing, a receive-only channel answers
// nothing, texts wait while the link is down, and a stop does not wait
// forever on a text the user-interface thread still has to apply.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "channel_fixture.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/database_open.h"
#include "core/store/field_transfer.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "dbsync/sync_answers.h"
#include "dbsync/sync_dialog.h"
#include "dbsync/sync_frames.h"
#include "dbsync/sync_install.h"
#include "dbsync/sync_links.h"
#include "platform/net/tcp_socket.h"
#include "platform/os/paths.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_items.h"
#include "platform/ui/message_box.h"
#include "platform/uitest/driver.h"
#include "platform/xbase/table.h"
#include "setup/selection/selection_state.h"

namespace skx::dbsync {
namespace {

const std::string kStx = "\x02", kEtx = "\x03";

class SyncLinks : public ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    const std::string data = os::JoinPath(folder_.path(), "data");
    std::filesystem::create_directories(os::NativePath(data));
    CopyText(DataFolder, data.c_str());
    CopyText(WorkingFolder, folder_.path().c_str());
    ASSERT_EQ(store::OpenDatabase(), 0);
    InstallDatabaseSync({nullptr, [] { ++Applied; }});
    Applied = 0;
    port_ = UnusedPort();
    Ini("DBSync1", "Portnum", "1");
    Ini("DBSync1", "IPPort", std::to_string(port_));
    Ini("DBSync1", "IPServer", "1");
    Ini("DBSync1", "Alias", "Peer");
  }
  void TearDown() override {
    StopDatabaseSync();
    DiscardSyncLists();  // "Reconnect DBSync" keeps them; the next test starts empty
    if (peer_ >= 0) net::CloseSocket(peer_);
    store::CloseDatabase();
    ChannelTest::TearDown();
  }

  // The user-interface thread's part: channel notifications and the texts
  // the receive thread hands over.
  bool PumpUntil(const std::function<bool()>& done, int ms = 5000) {
    return WaitUntil(
        [&] {
          Pump();
          driver_.Pump();
          return done();
        },
        ms);
  }

  // What the peer reads until it holds the number of whole texts, or three
  // seconds pass: a text can come in more than one piece. The receipts of
  // what the peer sent are left out.
  std::string ReadTexts(size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (static_cast<size_t>(std::count(read_.begin(), read_.end(), kEtx[0])) < count &&
           std::chrono::steady_clock::now() < deadline)
      read_ = WithoutReceipts(read_ + ReadFor(peer_, 100, 1));
    return std::exchange(read_, "");
  }

  // The bytes without whole receipt frames.
  static std::string WithoutReceipts(std::string bytes) {
    for (size_t at; (at = bytes.find(kStx + "U|ACK|")) != std::string::npos;) {
      const size_t end = bytes.find(kEtx, at);
      if (end == std::string::npos) break;
      bytes.erase(at, end + 1 - at);
    }
    return bytes;
  }

  void ConnectPeer() {
    ASSERT_TRUE(WaitUntil([&] { return (peer_ = ConnectLoopback(port_)) >= 0; }));
    ASSERT_TRUE(PumpUntil([] { return IsSyncChannelLinked(0); }));
  }

  void Send(const std::string& text) {
    const std::string frame = kStx + text + kEtx;
    ASSERT_EQ(net::SendBytes(peer_, frame.data(), static_cast<int>(frame.size())),
              static_cast<int>(frame.size()));
  }

  // Sends the receipt for every text written so far, once the send thread
  // has them all waiting for it, and waits until it took the receipt.
  void ConfirmAll(const std::string& receipt) {
    ASSERT_TRUE(WaitUntil([] { return SyncSendListSize(0) == 0; }));
    Send(receipt);
    ASSERT_TRUE(PumpUntil([] { return SyncUnconfirmedCount(0) == 0; }));
  }

  static bool NationName(int32_t id, std::string* name) {
    auto nat = std::make_unique<store::NatRecord>();
    if (store::NatAccess(id, store::ACCESS_READ, nat.get()) < 0) return false;
    *name = nat->NAT_NAME;
    return true;
  }

  static void WriteNation(int32_t id, const char* name) {
    auto nat = std::make_unique<store::NatRecord>();
    nat->NAT_ID = id;
    CopyText(nat->NAT_QEV, "AUT");
    CopyText(nat->NAT_NAME, name);
    ASSERT_EQ(store::NatTable->AppendBlank(), 0);
    ASSERT_EQ(store::NatAccess(-1, store::ACCESS_WRITE, nat.get()), 0);
  }

  static std::string NationText(int32_t id, const char* name) {
    return "U|NAT|" + std::to_string(id) + "|GER||" + name + "|||||||";
  }

  static inline int Applied = 0;
  std::string read_;  // read by ReadTexts, not yet a whole text
  ui::testing::UiDriver driver_;
  int port_ = 0;
  int peer_ = -1;
};

TEST_F(SyncLinks, ChangesTravelBothWaysWithoutEcho) {
  ASSERT_EQ(StartDatabaseSync(), 1);
  ConnectPeer();
  Send(NationText(5, "Germany"));
  std::string name;
  ASSERT_TRUE(PumpUntil([&] { return NationName(5, &name); }));
  EXPECT_EQ(name, "Germany");
  Send(NationText(5, "Deutschland"));
  ASSERT_TRUE(PumpUntil([&] { return NationName(5, &name) && name == "Deutschland"; }));
  EXPECT_EQ(Applied, 2);
  EXPECT_TRUE(LoggedAnywhere("Connection from 127.0.0.1 accepted"));
  EXPECT_TRUE(LoggedAnywhere("AllowedPeers is empty"));

  WriteNation(6, "Austria");
  const std::string out = ReadTexts(1);
  EXPECT_EQ(out.substr(0, 10), kStx + "U|NAT|6|A");
  EXPECT_EQ(out.back(), kEtx[0]);
  // The received changes did not come back.
  EXPECT_EQ(out.find("Deutschland"), std::string::npos);
}

TEST_F(SyncLinks, APeerThatIsNotAllowedChangesNothing) {
  Ini("DBSync1", "AllowedPeers", "10.9.9.9");
  ASSERT_EQ(StartDatabaseSync(), 1);
  const int intruder = ConnectLoopback(port_);
  ASSERT_GE(intruder, 0);
  const std::string frame = kStx + NationText(7, "Intruder") + kEtx;
  (void)net::SendBytes(intruder, frame.data(), static_cast<int>(frame.size()));
  // The server closes the refused connection (its log line comes once a
  // minute per peer, so it is not waited for).
  ASSERT_TRUE(PumpUntil([&] {
    char byte;
    return ::recv(intruder, &byte, 1, MSG_DONTWAIT) == 0;
  }));
  PumpUntil([] { return false; }, 200);
  std::string name;
  EXPECT_FALSE(NationName(7, &name));
  EXPECT_FALSE(IsSyncChannelLinked(0));
  net::CloseSocket(intruder);
}

TEST_F(SyncLinks, AReceiveOnlyChannelAnswersNothingAndSendsNoChanges) {
  Ini("DBSync1", "ReceiveOnly", "1");
  ASSERT_EQ(StartDatabaseSync(), 1);
  ConnectPeer();
  Send("R|RDY|-1|-1|-1");
  Send("R|STR|1|1|1");
  Send(NationText(8, "Received"));
  std::string name;
  ASSERT_TRUE(PumpUntil([&] { return NationName(8, &name); }));
  // The requests were served before the change behind them: no answer
  // waits to be sent or went out, and the local change is not queued.
  WriteNation(9, "Local");
  EXPECT_EQ(SyncSendListSize(0) + SyncUnconfirmedCount(0), 0u);
  // Only the receipt of what came goes back.
  EXPECT_EQ(WithoutReceipts(ReadFor(peer_, 300)), "");
  EXPECT_TRUE(LoggedAnywhere("request RDY not answered"));
}

TEST_F(SyncLinks, TextsWaitWhileTheLinkIsDownAndNoneIsLost) {
  ASSERT_EQ(StartDatabaseSync(), 1);
  WriteNation(10, "First");  // queued before any peer came
  ConnectPeer();
  EXPECT_NE(ReadTexts(1).find("U|NAT|10|"), std::string::npos);
  // The send thread takes the text off the list once it is written: it
  // then waits for the peer's receipt, which never comes.
  ASSERT_TRUE(WaitUntil([] { return SyncSendListSize(0) == 0; }));
  net::CloseSocket(peer_);
  peer_ = -1;
  ASSERT_TRUE(PumpUntil([] { return !IsSyncChannelLinked(0); }));
  for (int id = 11; id <= 13; ++id) WriteNation(id, "While down");
  EXPECT_EQ(SyncSendListSize(0), 3u);
  ConnectPeer();
  // The first text was never confirmed, so it goes again ahead of the three.
  const std::string out = ReadTexts(4);
  size_t last = 0;
  for (const char* id : {"U|NAT|10|", "U|NAT|11|", "U|NAT|12|", "U|NAT|13|"}) {
    const size_t at = out.find(id);
    ASSERT_NE(at, std::string::npos) << id;
    EXPECT_LE(last, at) << id;
    last = at;
  }
}

TEST_F(SyncLinks, AStopServesTheTextTheReceiveThreadWaitsOn) {
  ASSERT_EQ(StartDatabaseSync(), 1);
  ConnectPeer();
  const int before = SyncReceivedCount();
  Send(NationText(20, "Pending"));
  // The bytes are read, but the text is not applied yet: the receive thread
  // now waits for the user-interface thread.
  int delivered = 0;
  ASSERT_TRUE(WaitUntil([&] {
    delivered += Pump();
    return delivered > 0 && SyncReceiveListSize(0) == 0;
  }));
  EXPECT_EQ(Applied, 0);
  EXPECT_EQ(StopDatabaseSync(), 0);
  std::string name;
  EXPECT_TRUE(NationName(20, &name));
  EXPECT_EQ(SyncReceivedCount(), before + 1);
}

}  // namespace
}  // namespace skx::dbsync

namespace skx::dbsync {
namespace {

class SyncRequests : public SyncLinks {
 protected:
  static void AddTimetableRow(int32_t id, int32_t segment) {
    store::TtmRecord row{};
    row.TTM_ID = id;
    row.SCP_ID = segment;
    row.TTM_TYPE = 'P';
    ASSERT_EQ(store::TtmTable->AppendBlank(), 0);
    ASSERT_EQ(store::TtmAccess(-1, store::ACCESS_WRITE_NO_SYNC, &row), 0);
  }
  static int TimetableRows(int32_t segment) {
    int rows = 0;
    store::TtmRecord row{};
    for (int32_t id = 1; id < 100; ++id)
      if (store::TtmAccess(id, store::ACCESS_READ, &row) >= 0 && row.SCP_ID == segment) ++rows;
    return rows;
  }
};

TEST_F(SyncRequests, TimetableAnswersAndTheFinishedReplyComeInOrder) {
  AddTimetableRow(1, 4);
  AddTimetableRow(2, 4);
  AddTimetableRow(3, 5);
  ASSERT_EQ(StartDatabaseSync(), 1);
  ConnectPeer();
  Send("R|TTM|1|2|4");
  Send("R|RDY|-1|-1|-1");
  std::string out;
  ASSERT_TRUE(PumpUntil([&] {
    out += ReadFor(peer_, 20);
    return out.find("R|RDF|-1|-1|-1") != std::string::npos;
  }));
  const size_t first = out.find("U|TTM|1|4|"), second = out.find("U|TTM|2|4|");
  EXPECT_NE(first, std::string::npos);
  EXPECT_NE(second, std::string::npos);
  EXPECT_EQ(out.find("U|TTM|3|"), std::string::npos);
  EXPECT_LT(second, out.find("R|RDF"));
}

TEST_F(SyncRequests, LocalTimetableRowsGoOnlyWhenThePeerAnswers) {
  AddTimetableRow(1, 4);
  AddTimetableRow(2, 4);
  AddTimetableRow(3, 5);
  ASSERT_EQ(StartDatabaseSync(), 1);
  ConnectPeer();
  ExpectTimetable(4, 0);
  // A peer that does not answer costs nothing.
  PumpUntil([] { return false; }, 100);
  EXPECT_EQ(TimetableRows(4), 2);
  // The peer's first row of the segment replaces the local ones.
  Send("U|TTM|7|4|0|1|P||0|0|0|1|0|||");
  ASSERT_TRUE(PumpUntil([&] { return TimetableRows(4) == 1; }));
  EXPECT_EQ(TimetableRows(5), 1);
  // A peer without timetable rows answers with its "finished" reply alone.
  ExpectTimetable(5, 0);
  Send("R|RDF|-1|-1|-1");
  ASSERT_TRUE(PumpUntil([&] { return TimetableRows(5) == 0; }));
  EXPECT_TRUE(LoggedAnywhere("DBSync was finished successfully."));
}

}  // namespace
}  // namespace skx::dbsync

namespace skx::dbsync {
namespace {

TEST_F(SyncRequests, TheDialogAsksThePeerOnTheChosenChannel) {
  // No channel defined yet: nothing to ask on.
  bool shown = false;
  driver_.OnDialog("DBSYNC", [&](ui::Window* d) {
    shown = true;
    EXPECT_EQ(ui::ListItemText(d, SYNC_DEVICE_COMBO_ID, 0), "No Active DBSync");
    EXPECT_EQ(ui::IsItemChecked(d, SYNC_START_LIST_BOX_ID), 1);
    driver_.ExpectBox("No Device Active", ui::kIdOk, "DBSync Error");
    driver_.Click(d, SYNC_BUTTON_ID);
    driver_.Click(d, SYNC_CLOSE_BUTTON_ID);
  });
  ShowDatabaseSync(nullptr);
  EXPECT_TRUE(shown);

  ASSERT_EQ(StartDatabaseSync(), 1);
  ConnectPeer();
  setup::Selection.eventId = 1;
  setup::Selection.categoryId = 2;
  setup::Selection.segmentId = 4;
  driver_.OnDialog("DBSYNC", [&](ui::Window* d) {
    EXPECT_EQ(ui::ListItemText(d, SYNC_DEVICE_COMBO_ID, 0), "Peer");
    driver_.Click(d, SYNC_START_LIST_BOX_ID);  // the time schedule only
    driver_.Click(d, SYNC_BUTTON_ID);
    driver_.Click(d, SYNC_CLOSE_BUTTON_ID);
  });
  ShowDatabaseSync(nullptr);
  std::string out;
  ASSERT_TRUE(PumpUntil([&] {
    out += ReadFor(peer_, 20);
    return out.find("R|RDY") != std::string::npos;
  }));
  EXPECT_EQ(out, kStx + "R|TIM|1|2|4" + kEtx + kStx + "R|TTM|1|2|4" + kEtx + kStx +
                     "R|RDY|-1|-1|-1" + kEtx);
}

}  // namespace
}  // namespace skx::dbsync

namespace skx::dbsync {
namespace {

TEST_F(SyncLinks, AFrameBegunOnOneConnectionIsNotFinishedByTheNext) {
  ASSERT_EQ(StartDatabaseSync(), 1);
  ConnectPeer();
  const std::string text = NationText(30, "Spliced");
  const std::string begun = kStx + text.substr(0, 20);
  ASSERT_EQ(net::SendBytes(peer_, begun.data(), static_cast<int>(begun.size())),
            static_cast<int>(begun.size()));
  // The channel reads the begun frame on this connection and holds it
  // unfinished: the callback takes all the bytes that came with its notice.
  int read = 0;
  ASSERT_TRUE(WaitUntil([&] { return (read += Pump()) > 0; })) << "the begun frame was never read";
  net::CloseSocket(peer_);
  peer_ = -1;
  ASSERT_TRUE(PumpUntil([] { return !IsSyncChannelLinked(0); }));
  ConnectPeer();
  const std::string rest = text.substr(20) + kEtx;
  ASSERT_EQ(net::SendBytes(peer_, rest.data(), static_cast<int>(rest.size())),
            static_cast<int>(rest.size()));
  Send(NationText(31, "Whole"));
  std::string name;
  ASSERT_TRUE(PumpUntil([&] { return NationName(31, &name); }));
  EXPECT_FALSE(NationName(30, &name));
  EXPECT_TRUE(
      LoggedAnywhere("DBSync1: unfinished frame of 20 bytes dropped: the connection changed"));
}

TEST_F(SyncLinks, WhatThePeerDidNotConfirmIsSentAgainOnTheNextConnection) {
  ASSERT_EQ(StartDatabaseSync(), 1);
  ConnectPeer();
  // The peer takes the first change and confirms it.
  WriteNation(40, "Confirmed");
  EXPECT_NE(ReadTexts(1).find("U|NAT|40|"), std::string::npos);
  ConfirmAll("U|ACK|1");
  // Two more go out, unconfirmed, and the link is cut.
  WriteNation(41, "Lost");
  WriteNation(42, "Lost too");
  EXPECT_NE(ReadTexts(2).find("U|NAT|42|"), std::string::npos);
  net::CloseSocket(peer_);
  peer_ = -1;
  ASSERT_TRUE(PumpUntil([] { return !IsSyncChannelLinked(0); }));
  WriteNation(43, "While down");
  ConnectPeer();
  // The unconfirmed ones come first, in order, then what waited; the
  // confirmed one does not come again.
  const std::string out = ReadTexts(3);
  const size_t first = out.find("U|NAT|41|"), second = out.find("U|NAT|42|"),
               third = out.find("U|NAT|43|");
  ASSERT_NE(first, std::string::npos) << out;
  ASSERT_NE(second, std::string::npos) << out;
  ASSERT_NE(third, std::string::npos) << out;
  EXPECT_LT(first, second);
  EXPECT_LT(second, third);
  EXPECT_EQ(out.find("U|NAT|40|"), std::string::npos);
  EXPECT_TRUE(LoggedAnywhere(
      "DBSync1: 2 texts the peer had not confirmed are sent again (U|NAT|41 ... U|NAT|42)"));

  // Confirmed this time: the next connection brings nothing again, and
  // what is written then is the first text it carries.
  ConfirmAll("U|ACK|3");
  net::CloseSocket(peer_);
  peer_ = -1;
  ASSERT_TRUE(PumpUntil([] { return !IsSyncChannelLinked(0); }));
  ConnectPeer();
  WriteNation(44, "After");
  EXPECT_EQ(ReadTexts(1).substr(0, 10), kStx + "U|NAT|44|");
}

TEST_F(SyncLinks, TheReceiverConfirmsOnlyWhatItApplied) {
  ASSERT_EQ(StartDatabaseSync(), 1);
  ConnectPeer();
  Send(NationText(50, "One"));
  Send(NationText(51, "Two"));
  // Both are read, but the user-interface thread has applied neither: the
  // receive thread waits on the first, the second waits behind it.
  ASSERT_TRUE(WaitUntil([&] {
    Pump();
    return SyncReceiveListSize(0) == 1;
  }));
  // A receipt that was due would go out ahead of a change written now: none
  // comes before it.
  WriteNation(52, "Local");
  std::string before;
  ASSERT_TRUE(WaitUntil([&] {
    before += ReadFor(peer_, 20);
    return before.find("U|NAT|52|") != std::string::npos;
  }));
  EXPECT_EQ(before.find("U|ACK|"), std::string::npos) << before;
  EXPECT_EQ(Applied, 0);
  std::string got;
  ASSERT_TRUE(PumpUntil([&] {
    got += ReadFor(peer_, 20);
    return got.find(kStx + "U|ACK|2" + kEtx) != std::string::npos;
  }));
  EXPECT_EQ(Applied, 2);
  // A receipt is not a change: it confirms the local change, nothing is
  // applied for it, and a peer without receipts drops it as a table it
  // does not keep.
  ConfirmAll("U|ACK|1");
  EXPECT_EQ(Applied, 2);
}

TEST_F(SyncLinks, ReconnectingKeepsWhatWaitsToBeSent) {
  ASSERT_EQ(StartDatabaseSync(), 1);
  for (int id = 60; id <= 62; ++id) WriteNation(id, "Waiting");
  ASSERT_EQ(SyncSendListSize(0), 3u);
  // "Reconnect DBSync"
  StopDatabaseSync();
  ASSERT_EQ(StartDatabaseSync(), 1);
  EXPECT_EQ(SyncSendListSize(0), 3u);
  ConnectPeer();
  const std::string out = ReadTexts(3);
  for (const char* id : {"U|NAT|60|", "U|NAT|61|", "U|NAT|62|"})
    EXPECT_NE(out.find(id), std::string::npos) << id;
}

TEST_F(SyncLinks, AClientReconnectsOnItsInterval) {
  TestListener server;
  Ini("DBSync1", "IPServer", "0");
  Ini("DBSync1", "IPAddress", "127.0.0.1");
  Ini("DBSync1", "IPPort", std::to_string(server.port));
  Ini("DBSync1", "ReconnectInterval", "700");
  ASSERT_EQ(StartDatabaseSync(), 1);
  int peer = server.Accept();
  ASSERT_GE(peer, 0);
  ASSERT_TRUE(IsSyncChannelLinked(0));
  net::CloseSocket(peer);
  ASSERT_TRUE(PumpUntil([] { return !IsSyncChannelLinked(0); }));
  ASSERT_TRUE(WaitUntil([&] { return !Timers().empty(); }));
  EXPECT_EQ(Timers().back(), std::make_pair(RECONNECT_TIMER_ID, 700u));
  WriteNation(70, "After the loss");
  // The owner window's reconnect timer.
  ReconnectLostSyncChannels();
  peer = server.Accept();
  ASSERT_GE(peer, 0);
  EXPECT_TRUE(IsSyncChannelLinked(0));
  EXPECT_NE(ReadFor(peer, 2000).find("U|NAT|70|"), std::string::npos);
  net::CloseSocket(peer);
}

TEST_F(SyncLinks, AClientWhoseServerIsAwayKeepsItsTextsAndKeepsTrying) {
  const int port = UnusedPort();
  Ini("DBSync1", "IPServer", "0");
  Ini("DBSync1", "IPAddress", "127.0.0.1");
  Ini("DBSync1", "IPPort", std::to_string(port));
  Ini("DBSync1", "ReconnectInterval", "700");
  EXPECT_EQ(StartDatabaseSync(), 0);  // refused
  WriteNation(72, "While away");
  EXPECT_EQ(SyncSendListSize(0), 1u);
  for (int tick = 0; tick < 2; ++tick) ReconnectLostSyncChannels();
  EXPECT_TRUE(LoggedAnywhere("DBSync1: connecting again (1 texts wait for the link): failed"));
  const int server = ListenLoopback(port);
  ASSERT_GE(server, 0);
  ReconnectLostSyncChannels();
  EXPECT_TRUE(IsSyncChannelLinked(0));
  const int peer = net::AcceptConnection(server, nullptr);
  ASSERT_GE(peer, 0);
  EXPECT_NE(ReadFor(peer, 2000).find("U|NAT|72|"), std::string::npos);
  net::CloseSocket(peer);
  net::CloseSocket(server);
}

TEST_F(SyncLinks, AReceiveListFullInBytesDropsTheLinkNotTheProcess) {
  ASSERT_EQ(StartDatabaseSync(), 1);
  ConnectPeer();
  // Texts of almost a megabyte each; the user-interface thread does not
  // apply them (the driver is not pumped), so they stay in the list.
  const std::string big = kStx + "U|NAT|80|GER||" + std::string(SYNC_FRAME_LIMIT - 20, 'x') + kEtx;
  std::atomic<bool> stop{false};
  std::thread sender([&] {
    for (int i = 0; i < 40 && !stop; ++i)
      if (net::SendBytes(peer_, big.data(), static_cast<int>(big.size())) < 0) break;
  });
  const bool dropped = WaitUntil(
      [&] {
        Pump();
        return LoggedAnywhere("the link is dropped");
      },
      20000);
  // The sender may be inside a send: the socket is shut, which ends it, and
  // closed only once the sender has returned.
  stop = true;
  ::shutdown(peer_, SHUT_RDWR);
  sender.join();
  net::CloseSocket(peer_);
  peer_ = -1;
  ASSERT_TRUE(dropped);
  EXPECT_TRUE(LoggedAnywhere("Peer link dropped: the texts received wait to be applied"));
  EXPECT_LE(SyncReceiveListSize(0) * (SYNC_FRAME_LIMIT - 10), SYNC_RECEIVE_LIMIT_BYTES);
  EXPECT_FALSE(IsSyncChannelLinked(0));
}

}  // namespace
}  // namespace skx::dbsync

namespace skx::dbsync {
namespace {

TEST_F(SyncLinks, DiscardingEmptiesWhatWaitsAndSaysSo) {
  ASSERT_EQ(StartDatabaseSync(), 1);
  WriteNation(90, "Waiting");
  WriteNation(91, "Waiting");
  ASSERT_EQ(SyncSendListSize(0), 2u);
  DiscardSyncLists();
  EXPECT_EQ(SyncSendListSize(0), 0u);
  EXPECT_TRUE(LoggedAnywhere("discarded 2 texts to send, 0 unconfirmed, 0 received"));
  ConnectPeer();
  WriteNation(92, "After");
  EXPECT_EQ(ReadTexts(1).substr(0, 10), kStx + "U|NAT|92|");
}

}  // namespace
}  // namespace skx::dbsync
