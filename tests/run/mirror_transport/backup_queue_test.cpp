// The received side of the backup mirror without sockets: bytes cut into
// texts however they are split, the limits, the copies that the other
// channel brings, and texts delivered also once no link is up.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/log_hooks.h"
#include "run/mirror/backup_link.h"
#include "run/mirror/backup_queue.h"
#include "run/mirror/backup_transport.h"
#include "support/log_capture.h"

namespace skx::run {
namespace {

using Texts = std::vector<std::string>;

// Bytes of the channel's first connection.
void Feed(BackupReceiveQueue& queue, int channel, std::string_view bytes) {
  EXPECT_TRUE(queue.Feed(channel, 1, bytes));
}

Texts Drain(BackupReceiveQueue& queue) {
  Texts texts;
  while (std::optional<std::string> text = queue.Pop()) texts.push_back(*text);
  return texts;
}

TEST(BackupFrames, BytesAreCutIntoTexts) {
  const std::string big(MAX_BACKUP_FRAME_BYTES + 1, 'x');
  struct Case {
    const char* what;
    Texts reads;
    Texts expected;
  } cases[] = {
      {"two frames in one read", {"\x02<a/>\x03\x02<b/>\x03"}, {"<a/>", "<b/>"}},
      {"a frame split over three reads",
       {"\x02<Calc", "Backup Command=\"NXT\"", "/>\x03"},
       {"<CalcBackup Command=\"NXT\"/>"}},
      {"STX inside an unfinished frame starts it again", {"\x02<a", "\x02<b/>\x03"}, {"<b/>"}},
      {"STX inside one read starts it again too", {"\x02<a\x02<b/>\x03"}, {"<b/>"}},
      {"bytes after ETX are dropped", {"\x02<a/>\x03junk", "\x03\x02<b/>\x03"}, {"<a/>", "<b/>"}},
      {"a stray ETX queues nothing", {"\x03\x03", "\x02<a/>\x03\x03"}, {"<a/>"}},
      {"an empty frame queues nothing", {"\x02\x03\x02\x03"}, {}},
      {"an over-long frame is dropped", {"\x02" + big + "\x03\x02<b/>\x03"}, {"<b/>"}},
  };
  for (const Case& c : cases) {
    BackupReceiveQueue queue;
    for (const std::string& read : c.reads) Feed(queue, 0, read);
    EXPECT_EQ(Drain(queue), c.expected) << c.what;
  }
}

// What the log says, taken before it reaches a log file: the log window is
// only told of lines its file took, and the file is whatever another test
// of the process left set.
struct LogCapture {
  skx::support::LogCapture log;
  bool Has(const std::string& part) const { return log.Text().find(part) != std::string::npos; }
};

TEST(BackupFrames, LimitsAreLogged) {
  LogCapture log;
  BackupReceiveQueue queue;
  Feed(queue, 1, "\x02" + std::string(MAX_BACKUP_FRAME_BYTES + 1, 'x') + "\x03");
  EXPECT_TRUE(log.Has("CalcBackup2: frame over 1048576 bytes dropped"));
  for (size_t i = 0; i < MAX_BACKUP_QUEUE_TEXTS; ++i)
    ASSERT_TRUE(queue.Add(0, "<t" + std::to_string(i) + "/>"));
  bool full = false;
  EXPECT_FALSE(queue.Add(0, "<one more/>", &full));
  EXPECT_TRUE(full);
  EXPECT_EQ(queue.Size(), MAX_BACKUP_QUEUE_TEXTS);
  EXPECT_TRUE(
      log.Has("CalcBackup1: 10000 received texts of 78890 bytes wait; the link is dropped"));
  EXPECT_EQ(queue.Pop(), "<t0/>");
}

TEST(BackupFrames, TheQueueIsBoundedInBytesAndTheFeedSaysWhenItIsFull) {
  LogCapture log;
  BackupReceiveQueue queue;
  // Texts of a megabyte less a byte: 32 fit, the 33rd does not.
  const std::string frame = "\x02" + std::string(MAX_BACKUP_FRAME_BYTES - 1, 'x') + "\x03";
  for (int i = 0; i < 32; ++i) ASSERT_TRUE(queue.Feed(0, 1, frame)) << i;
  EXPECT_FALSE(queue.Feed(0, 1, frame + frame));
  EXPECT_EQ(queue.Size(), 32u);
  EXPECT_TRUE(log.Has("received texts of 33554400 bytes wait; the link is dropped"));
  // Taking one makes room again.
  ASSERT_TRUE(queue.Pop());
  EXPECT_TRUE(queue.Feed(0, 1, frame));
}

TEST(BackupFrames, ANewConnectionNeverFinishesAFrameOfTheLastOne) {
  LogCapture log;
  BackupReceiveQueue queue;
  EXPECT_TRUE(queue.Feed(0, 1, "\x02<CalcBackup Command=\"N"));
  EXPECT_TRUE(queue.Feed(0, 2, "XT\"/>\x03\x02<b/>\x03"));
  EXPECT_EQ(Drain(queue), (Texts{"<b/>"}));
  EXPECT_TRUE(log.Has("CalcBackup1: unfinished frame of 22 bytes dropped: the connection changed"));
  // The same connection goes on with its frame.
  EXPECT_TRUE(queue.Feed(1, 3, "\x02<a"));
  EXPECT_TRUE(queue.Feed(1, 3, "/>\x03"));
  EXPECT_EQ(Drain(queue), (Texts{"<a/>"}));
}

// Texts received while a link stood are applied after it went: the primary
// may be gone for good.
TEST(BackupQueue, TextsComeInOrderWhetherALinkIsUpOrNot) {
  BackupReceiveQueue queue;
  queue.SetLinkState(0, true);
  Feed(queue, 0, "\x02<a/>\x03\x02<b/>\x03");
  queue.SetLinkState(0, false);
  EXPECT_EQ(queue.Size(), 2u);
  EXPECT_EQ(Drain(queue), (Texts{"<a/>", "<b/>"}));
}

TEST(BackupQueue, RepeatsOnOneChannelAreAllDelivered) {
  BackupReceiveQueue queue;
  queue.SetLinkState(0, true);
  queue.SetLinkState(1, true);
  // Two "Next" sent on purpose, on channel 1 only.
  Feed(queue, 0, "\x02<NXT/>\x03\x02<NXT/>\x03");
  EXPECT_EQ(Drain(queue), (Texts{"<NXT/>", "<NXT/>"}));
}

TEST(BackupQueue, TheOtherChannelsCopyIsDroppedOnce) {
  // Both copies wait: each text is delivered once, in order.
  {
    BackupReceiveQueue queue;
    queue.SetLinkState(0, true);
    queue.SetLinkState(1, true);
    Feed(queue, 0, "\x02<NXT/>\x03\x02<X/>\x03\x02<NXT/>\x03");
    Feed(queue, 1, "\x02<NXT/>\x03\x02<X/>\x03\x02<NXT/>\x03");
    EXPECT_EQ(Drain(queue), (Texts{"<NXT/>", "<X/>", "<NXT/>"}));
  }
  // The copies come after their texts were delivered.
  {
    BackupReceiveQueue queue;
    queue.SetLinkState(0, true);
    queue.SetLinkState(1, true);
    Feed(queue, 1, "\x02<NXT/>\x03\x02<NXT/>\x03");
    EXPECT_EQ(Drain(queue), (Texts{"<NXT/>", "<NXT/>"}));
    Feed(queue, 0, "\x02<NXT/>\x03\x02<NXT/>\x03\x02<NXT/>\x03");
    EXPECT_EQ(Drain(queue), (Texts{"<NXT/>"})) << "a third one was sent after the two";
  }
}

TEST(BackupQueue, CopiesAreForgottenWhenTheOtherLinkIsNotUp) {
  // Down when the text came: no copy is expected.
  {
    BackupReceiveQueue queue;
    queue.SetLinkState(0, true);
    Feed(queue, 0, "\x02<NXT/>\x03");
    queue.SetLinkState(1, true);
    EXPECT_EQ(Drain(queue), (Texts{"<NXT/>"}));
    Feed(queue, 1, "\x02<NXT/>\x03");
    EXPECT_EQ(Drain(queue), (Texts{"<NXT/>"}));
  }
  // Its link went down before the copy came: a later equal text is new.
  {
    BackupReceiveQueue queue;
    queue.SetLinkState(0, true);
    queue.SetLinkState(1, true);
    Feed(queue, 0, "\x02<NXT/>\x03");
    EXPECT_EQ(Drain(queue), (Texts{"<NXT/>"}));
    queue.SetLinkState(1, false);
    queue.SetLinkState(1, true);
    Feed(queue, 1, "\x02<NXT/>\x03");
    EXPECT_EQ(Drain(queue), (Texts{"<NXT/>"}));
  }
}

}  // namespace
}  // namespace skx::run

namespace skx::run {
namespace {

std::string Framed(const std::string& text) { return "\x02" + text + "\x03"; }

TEST(BackupNumbers, ANumberedTextIsTakenOnceFromEitherChannelAndConnection) {
  BackupReceiveQueue queue;
  uint64_t stream = 0, applied = 0;
  EXPECT_FALSE(queue.ReceiptFor(0, 1, &stream, &applied));  // no hello yet
  // Channel 0 brings 1 to 3; channel 1, linked later, 2 to 4.
  EXPECT_TRUE(queue.Feed(
      0, 1, Framed(BuildBackupHello(77, 1)) + Framed("<a/>") + Framed("<b/>") + Framed("<c/>")));
  EXPECT_TRUE(queue.Feed(
      1, 5, Framed(BuildBackupHello(77, 2)) + Framed("<b/>") + Framed("<c/>") + Framed("<d/>")));
  uint64_t number = 0;
  Texts taken;
  while (std::optional<std::string> text = queue.Pop(&stream, &number)) {
    taken.push_back(*text);
    queue.Applied(stream, number);
  }
  EXPECT_EQ(taken, (Texts{"<a/>", "<b/>", "<c/>", "<d/>"}));
  // The first receipt of a connection names what was applied when its hello
  // came; the next ones what was applied since.
  ASSERT_TRUE(queue.ReceiptFor(0, 1, &stream, &applied));
  EXPECT_EQ(stream, 77u);
  EXPECT_EQ(applied, 0u);
  queue.ReceiptWritten(0, 1);
  ASSERT_TRUE(queue.ReceiptFor(0, 1, &stream, &applied));
  EXPECT_EQ(applied, 4u);
  EXPECT_FALSE(queue.ReceiptFor(0, 2, &stream, &applied));  // another connection

  // The next connection of channel 0 carries again what was not confirmed:
  // only what is new is taken. Two equal steps are still two texts.
  EXPECT_TRUE(queue.Feed(0, 2,
                         Framed(BuildBackupHello(77, 3)) + Framed("<c/>") + Framed("<d/>") +
                             Framed("<e/>") + Framed("<e/>")));
  EXPECT_EQ(Drain(queue), (Texts{"<e/>", "<e/>"}));
  ASSERT_TRUE(queue.ReceiptFor(0, 2, &stream, &applied));
  EXPECT_EQ(applied, 4u);  // as the hello found it
  // A primary that started anew counts from 1 again.
  EXPECT_TRUE(queue.Feed(0, 3, Framed(BuildBackupHello(78, 1)) + Framed("<a/>")));
  EXPECT_EQ(Drain(queue), Texts{"<a/>"});

  // Receipts go to the primary's side, not into the list.
  std::vector<std::pair<uint64_t, uint64_t>> receipts;
  EXPECT_TRUE(queue.Feed(1, 5, Framed(BuildBackupReceipt(78, 9)),
                         [&](uint64_t s, uint64_t n) { receipts.emplace_back(s, n); }));
  EXPECT_EQ(receipts, (std::vector<std::pair<uint64_t, uint64_t>>{{78, 9}}));
  EXPECT_EQ(queue.Size(), 0u);
}

TEST(BackupNumbers, LinkTextsAreReadBackAndNothingElseIsOne) {
  const std::optional<BackupLinkText> hello = ParseBackupLinkText(BuildBackupHello(12, 34));
  ASSERT_TRUE(hello);
  EXPECT_EQ(hello->kind, BackupLinkText::Kind::Hello);
  EXPECT_EQ(hello->stream, 12u);
  EXPECT_EQ(hello->number, 34u);
  const std::optional<BackupLinkText> receipt = ParseBackupLinkText(BuildBackupReceipt(5, 0));
  ASSERT_TRUE(receipt);
  EXPECT_EQ(receipt->kind, BackupLinkText::Kind::Receipt);
  EXPECT_EQ(receipt->number, 0u);
  for (const char* other : {"<CalcBackup Command=\"NXT\"/>", "<CalcBackupLink Stream=\"1\"/>",
                            "<CalcBackupLink Stream=\"x\" Next=\"1\"/>",
                            "<CalcBackupLink Stream=\"1\" Next=\"1\"/>trailing"})
    EXPECT_FALSE(ParseBackupLinkText(other)) << other;
}

}  // namespace
}  // namespace skx::run
