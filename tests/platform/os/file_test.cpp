/*
 * Checks File against real files in a temporary folder: transfers at offsets, appends, error
 * codes, byte-range locks and ownership of the descriptor. TransferAll is tested apart from any
 * file, with scripted results in place of system calls. The lock tests open one path several
 * times, because locks conflict only between separate opens. Failures are judged by errno, so it
 * is read before any other call can change it.
 */
#include "platform/os/file.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "platform/os/paths.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace skx::os {
namespace {

using support::ReadFileBytes;
using support::TempFolder;
using support::WriteFileBytes;

constexpr auto kShared = File::LockKind::kShared;
constexpr auto kExclusive = File::LockKind::kExclusive;

// What one system call did: a count of bytes, or -1 with an errno.
struct Call {
  ssize_t result;
  int error = 0;
};

TEST(FileTransfer, RetriesInterruptedCallsAndContinuesShortCounts) {
  struct Case {
    const char* what;
    std::vector<Call> calls;
    ssize_t expected;
    std::vector<size_t> offsets;  // bytes done as each call saw it
  };
  // Eight bytes are asked for in each case. In "interrupted midway" 5 bytes move, two calls are
  // interrupted and 3 more follow, so the offsets seen are 0, 5, 5, 5 and the total is 8. An end
  // of file returns the bytes so far, but an error returns -1 even after some bytes moved.
  const std::vector<Case> cases = {
      {"all at once", {{8}}, 8, {0}},
      {"short counts", {{3}, {1}, {4}}, 8, {0, 3, 4}},
      {"interrupted first", {{-1, EINTR}, {8}}, 8, {0, 0}},
      {"interrupted midway", {{5}, {-1, EINTR}, {-1, EINTR}, {3}}, 8, {0, 5, 5, 5}},
      {"end of file", {{5}, {0}}, 5, {0, 5}},
      {"end at once", {{0}}, 0, {0}},
      {"failure after some bytes", {{5}, {-1, EIO}}, -1, {0, 5}},
  };
  for (const Case& c : cases) {
    std::vector<size_t> seen;
    size_t next = 0;
    const ssize_t moved = TransferAll(8, [&](size_t done) {
      seen.push_back(done);
      // at() throws when TransferAll makes more calls than the case lists, so a loop that does not
      // stop fails the test.
      const Call call = c.calls.at(next++);
      errno = call.error;
      return call.result;
    });
    EXPECT_EQ(moved, c.expected) << c.what;
    EXPECT_EQ(seen, c.offsets) << c.what;
    if (c.expected < 0) {
      EXPECT_EQ(errno, EIO) << c.what;
    }
  }
}

TEST(File, ReadsAndWritesAtOffsets) {
  TempFolder dir;
  const std::string path = dir.File("t.dbf");
  File file = File::Open(NativePath(path), O_RDWR | O_CREAT, 0644);
  ASSERT_TRUE(file.is_open());
  ASSERT_TRUE(file.WriteAt(0, "abcdef", 6));
  // Overwrites in the middle: "abcdef" becomes "abXYef" and the size stays 6.
  ASSERT_TRUE(file.WriteAt(2, "XY", 2));
  EXPECT_EQ(file.Size(), 6);

  char buffer[8] = {};
  EXPECT_EQ(file.ReadAt(4, buffer, 8), 2);  // the file ends first
  EXPECT_EQ(std::string(buffer, 2), "ef");
  // Two bytes are left from offset 4, which ReadAt accepts as a short count but ReadExactAt must
  // refuse.
  EXPECT_FALSE(file.ReadExactAt(4, buffer, 3));
  EXPECT_TRUE(file.ReadExactAt(1, buffer, 3));
  EXPECT_EQ(std::string(buffer, 3), "bXY");
  EXPECT_EQ(file.ReadAt(100, buffer, 8), 0);

  ASSERT_TRUE(file.Truncate(3));
  EXPECT_EQ(file.ReadAll(), std::optional<std::string>("abX"));
  EXPECT_EQ(ReadFileBytes(path), "abX");
}

TEST(File, ReadAllTakesFilesOfAnySize) {
  TempFolder dir;
  // The sizes lie just below, at and above 64 KiB, where a loop reading in blocks would go wrong,
  // and 200000 needs several such blocks.
  for (size_t size : {size_t{0}, size_t{65535}, size_t{65536}, size_t{65537}, size_t{200000}}) {
    std::string bytes(size, '\0');
    // The pattern repeats every 251 bytes, which does not divide 65536, so a block read twice or
    // put in the wrong place shows up.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    const std::string path = dir.File("f" + std::to_string(size));
    WriteFileBytes(path, bytes);
    const File file = File::Open(NativePath(path), O_RDONLY);
    const auto read = file.ReadAll();
    ASSERT_TRUE(read.has_value()) << size;
    // A plain comparison keeps a failure from printing up to 200000 bytes.
    EXPECT_TRUE(*read == bytes) << size;
  }
}

TEST(File, AppendWritesAtTheEnd) {
  TempFolder dir;
  const std::string path = dir.File("a.log");
  WriteFileBytes(path, "one\n");
  File file = File::Open(NativePath(path), O_WRONLY | O_APPEND);
  ASSERT_TRUE(file.Append("two\n"));
  ASSERT_TRUE(file.Append(""));
  EXPECT_EQ(ReadFileBytes(path), "one\ntwo\n");
}

TEST(File, FailuresReportWhy) {
  TempFolder dir;
  errno = 0;
  const File missing = File::Open(dir.Native("none"), O_RDONLY);
  EXPECT_FALSE(missing.is_open());
  EXPECT_EQ(errno, ENOENT);

  WriteFileBytes(dir.File("r"), "abc");
  File read_only = File::Open(dir.Native("r"), O_RDONLY);
  EXPECT_FALSE(read_only.WriteAt(0, "x", 1));
  EXPECT_EQ(errno, EBADF);
  EXPECT_EQ(ReadFileBytes(dir.File("r")), "abc");
}

TEST(File, ALimitedRoomTakesWhatFitsThenFailsAsAFullDisk) {
  TempFolder dir;
  WriteFileBytes(dir.File("f"), "0123");
  File file = File::Open(dir.Native("f"), O_RDWR);
  // The limit counts bytes by which files grow. Overwriting four bytes costs nothing, and "CDE" at
  // offset 2 grows the file from 4 to 5, leaving room for 2. Of "FGHI" only "FG" is then written,
  // and the call fails.
  LimitFreeSpace(3);
  EXPECT_TRUE(file.WriteAt(0, "abcd", 4));  // over bytes the file holds
  EXPECT_TRUE(file.WriteAt(2, "CDE", 3));   // one byte more
  errno = 0;
  EXPECT_FALSE(file.WriteAt(5, "FGHI", 4));
  EXPECT_EQ(errno, ENOSPC);
  EXPECT_EQ(ReadFileBytes(dir.File("f")), "abCDEFG");
  File log = File::Open(dir.Native("f"), O_WRONLY | O_APPEND);
  EXPECT_FALSE(log.Append("x"));
  // The limit is not tied to one File: it stopped log as well. It has to be lifted here, or later
  // tests in this process would run out of room.
  LimitFreeSpace(-1);
  EXPECT_TRUE(log.Append("xyz"));
  EXPECT_EQ(ReadFileBytes(dir.File("f")), "abCDEFGxyz");
}

// Two Files on one path stand for two programs (or two contexts of one).
TEST(File, LocksExcludeAnotherDescriptionOfTheSameFile) {
  TempFolder dir;
  const std::string path = dir.File("t.cdx");
  File first = File::Open(NativePath(path), O_RDWR | O_CREAT);
  File second = File::Open(NativePath(path), O_RDWR);
  ASSERT_TRUE(first.is_open() && second.is_open());
  constexpr off_t kByte = 0x7FFFFFFE;  // far beyond any data

  ASSERT_TRUE(first.Lock(kByte, 1, kShared));
  EXPECT_TRUE(second.TryLock(kByte, 1, kShared));
  // second holds a shared lock itself, but the one of first still bars the conversion.
  EXPECT_FALSE(second.TryLock(kByte, 1, kExclusive));
  // Without this release the exclusive lock that first asks for next could not be granted.
  ASSERT_TRUE(second.Unlock(kByte, 1));

  ASSERT_TRUE(first.Lock(kByte, 1, kExclusive));  // converts the shared lock
  EXPECT_FALSE(second.TryLock(kByte, 1, kShared));
  EXPECT_TRUE(second.TryLock(kByte - 1, 1, kExclusive));  // the byte beside it is free
  ASSERT_TRUE(first.Unlock(kByte, 1));
  EXPECT_TRUE(second.TryLock(kByte, 1, kExclusive));

  // Releases both bytes second has locked, kByte - 1 and kByte, in one call; either would conflict
  // with the open-ended range below.
  ASSERT_TRUE(second.Unlock(0, File::kToEnd));
  ASSERT_TRUE(first.Lock(0x40000001, File::kToEnd, kExclusive));
  EXPECT_FALSE(second.TryLock(kByte, 1, kShared));  // inside the open-ended range
  EXPECT_TRUE(second.TryLock(0x40000000, 1, kShared));
}

// F_GETFD fails on a closed descriptor. The system may give the number to the next file opened, so
// ask before opening another.
bool IsOpenDescriptor(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

TEST(File, ClosesOnDestructionAndDropsItsLocks) {
  TempFolder dir;
  const std::string path = dir.File("t.dbf");
  File other = File::Open(NativePath(path), O_RDWR | O_CREAT);
  int fd = -1;
  {
    File held = File::Open(NativePath(path), O_RDWR);
    ASSERT_TRUE(held.Lock(0, 1, kExclusive));
    // The bare number outlives held and lets the test look at the descriptor after the destructor
    // has run.
    fd = held.fd();
    ASSERT_TRUE(IsOpenDescriptor(fd));
    EXPECT_FALSE(other.TryLock(0, 1, kShared));
  }
  EXPECT_FALSE(IsOpenDescriptor(fd));
  EXPECT_TRUE(other.TryLock(0, 1, kExclusive));
}

TEST(File, MovingHandsOverTheDescriptorAndItsLocks) {
  TempFolder dir;
  const std::string path = dir.File("t.dbf");
  File other = File::Open(NativePath(path), O_RDWR | O_CREAT);
  File first = File::Open(NativePath(path), O_RDWR);
  ASSERT_TRUE(first.Lock(0, 1, kExclusive));
  const int fd = first.fd();

  File moved(std::move(first));
  EXPECT_FALSE(first.is_open());
  EXPECT_EQ(moved.fd(), fd);
  EXPECT_FALSE(other.TryLock(0, 1, kShared));

  File target = File::Open(NativePath(path), O_RDONLY);
  const int replaced = target.fd();
  // Assignment must close the descriptor target had before and take over the other without closing
  // it, as that would drop the lock.
  target = std::move(moved);
  EXPECT_FALSE(IsOpenDescriptor(replaced));
  EXPECT_EQ(target.fd(), fd);
  EXPECT_FALSE(other.TryLock(0, 1, kShared));

  EXPECT_TRUE(target.Close());
  EXPECT_FALSE(target.is_open());
  EXPECT_FALSE(IsOpenDescriptor(fd));
  EXPECT_TRUE(other.TryLock(0, 1, kExclusive));
  EXPECT_TRUE(target.Close());  // closing twice does nothing
}

}  // namespace
}  // namespace skx::os
