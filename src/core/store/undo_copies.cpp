#include "core/store/undo_copies.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/store/database_open.h"
#include "core/store/table_handles.h"
#include "platform/os/file.h"
#include "platform/os/file_io.h"
#include "platform/os/file_lock.h"
#include "platform/os/paths.h"
#include "platform/xbase/file_change_watch.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::store {

namespace {

// The list: a head line "data folder<TAB>operation", then one line per
// file, "number<TAB>size<TAB>path" (size -1: the operation created it),
// each written after the file's copy is complete and before its first
// change. A line cut short by a stop names a file not changed yet.
constexpr const char* kListName = "TableUndo.list";

std::string Absolute(const std::string& native) {
  if (!native.empty() && native[0] == '/') return native;
  return os::NativePath(os::CurrentFolder()) + "/" + native;
}

// The list's path as the program names it (for the lock, which converts
// itself, and for messages), and as the file system does.
std::string ListName() {
  const std::string path = os::JoinPath(WorkingFolder, kListName);
  return path[0] == '/' ? path : os::JoinPath(os::CurrentFolder(), path);
}
std::string ListPath() { return os::NativePath(ListName()); }

std::string CopyPath(int number) {
  return Absolute(os::NativePath(
      os::JoinPath(WorkingFolder, std::string("TableUndo.") + std::to_string(number))));
}

std::string DataFolderNative() { return Absolute(os::NativePath(os::ResolvePath(DataFolder))); }

struct Entry {
  int number = 0;
  long long size = -1;
  std::string path;
};

struct Keeper {
  // The list locked while the operation runs: an open of the data folder
  // meanwhile, by this program or another, leaves the copies alone.
  os::FileLock running;
  std::mutex lock;
  std::string folder;  // the data folder's native path with a slash
  std::set<std::string> listed;
  int copies = 0;
  bool failed = false;  // a copy could not be kept
  uint64_t failed_writes_before = 0;
};
Keeper* keeper = nullptr;

void LogError(const std::string& text) {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "%s", text.c_str());
}

bool AppendLine(const std::string& line) {
  os::File list = os::File::Open(ListPath(), O_WRONLY | O_APPEND | O_CREAT, 0644);
  return list.is_open() && list.Append(line + "\n") && list.Sync();
}

// Before the kit's first change of a file: its copy and its line.
bool KeepCopy(const std::string& native) {
  std::lock_guard<std::mutex> guard(keeper->lock);
  const std::string path = Absolute(native);
  if (path.compare(0, keeper->folder.size(), keeper->folder) != 0) return true;
  if (keeper->listed.count(path)) return true;
  // Without its copy the file must not change.
  const auto refuse = [] {
    keeper->failed = true;
    return false;
  };
  const std::optional<std::string> bytes = os::ReadWholeFile(path);
  const bool exists = bytes.has_value() || (errno != ENOENT && errno != ENOTDIR);
  if (exists && !bytes) return refuse();
  const int number = keeper->copies + 1;
  if (exists && !os::ReplaceFile(CopyPath(number), *bytes)) return refuse();
  const std::string size = exists ? std::to_string(bytes->size()) : "-1";
  if (!AppendLine(std::to_string(number) + "\t" + size + "\t" + path)) return refuse();
  keeper->copies = number;
  keeper->listed.insert(path);
  return true;
}

std::vector<Entry> ReadList(std::string* folder) {
  std::vector<Entry> entries;
  const std::optional<std::string> text = os::ReadWholeFile(ListPath());
  if (!text) return entries;
  size_t at = 0;
  bool head = true;
  for (size_t end; (end = text->find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = text->substr(at, end - at);
    const size_t tab = line.find('\t');
    if (head) {
      *folder = line.substr(0, tab);
      head = false;
      continue;
    }
    const size_t second = tab == std::string::npos ? tab : line.find('\t', tab + 1);
    if (second == std::string::npos) continue;
    Entry entry;
    entry.number = std::atoi(line.c_str());
    entry.size = std::atoll(line.c_str() + tab + 1);
    entry.path = line.substr(second + 1);
    entries.push_back(entry);
  }
  return entries;
}

void RemoveCopies(int count) {
  ::unlink(ListPath().c_str());
  for (int n = 1; n <= count; ++n) ::unlink(CopyPath(n).c_str());
}

// Writes each listed file back as its copy holds it (in place, so that a
// program that has it open keeps its handle and its locks) and removes
// the files created since; the list goes once all of them are back. Files
// that grew are cut back first, so that on a full disk the room they took
// is there for those that shrank. False when one could not be put back
// (the list stays).
bool PutBack(const std::vector<Entry>& entries, std::string* trouble) {
  bool all = true;
  int highest = 0;
  const auto failed = [&](const std::string& path) {
    *trouble += " " + os::ProgramPath(path) + " (" + std::strerror(errno != 0 ? errno : EIO) + ")";
    all = false;
  };
  for (const Entry& entry : entries) {
    highest = std::max(highest, entry.number);
    if (entry.size < 0) {
      if (::unlink(entry.path.c_str()) != 0 && errno != ENOENT) failed(entry.path);
      continue;
    }
    os::File file = os::File::Open(entry.path, O_WRONLY);
    if (file.is_open() && file.Size() > entry.size) (void)file.Truncate(entry.size);
  }
  for (const Entry& entry : entries) {
    if (entry.size < 0) continue;
    errno = 0;
    const std::optional<std::string> bytes = os::ReadWholeFile(CopyPath(entry.number));
    os::File file = os::File::Open(entry.path, O_WRONLY | O_CREAT, 0644);
    const bool back = bytes && static_cast<long long>(bytes->size()) == entry.size &&
                      file.is_open() && file.WriteAt(0, bytes->data(), bytes->size()) &&
                      file.Truncate(entry.size) && file.Sync();
    if (!back) failed(entry.path);
  }
  if (all) RemoveCopies(highest);
  return all;
}

void StopWatching() {
  xbase::WatchFileChanges(nullptr);
  delete keeper;
  keeper = nullptr;
}

// A take back of this run failed: it is left to the next start.
bool gaveUp = false;

// Puts back what the list of this data folder names, unless the operation
// that wrote it still runs in another program; logs what it does
// (`stopped`: for an operation that was stopped half way). False when a
// file could not be put back.
bool TakeBackListed(bool stopped) {
  std::string folder;
  const std::vector<Entry> entries = ReadList(&folder);
  if (folder.empty() || folder != DataFolderNative()) return true;
  os::FileLock running;
  if (!running.TryOpen(ListName())) return true;  // another program's operation goes on
  std::string operation;
  if (const std::optional<std::string> text = os::ReadWholeFile(ListPath())) {
    const size_t tab = text->find('\t'), end = text->find('\n');
    if (tab != std::string::npos && end != std::string::npos && tab < end)
      operation = text->substr(tab + 1, end - tab - 1);
  }
  // CFG opens first and on its own: it is let go while its file is put back.
  const bool cfgOpen = CfgTable != nullptr;
  CloseCfgTable();
  std::string trouble;
  const bool back = PutBack(entries, &trouble);
  if (cfgOpen) (void)OpenCfgTable();
  if (!back) {
    LogError("Undo: the changes of the " + operation +
             " could not all be taken back; they are tried again at the next start:" + trouble);
  } else if (stopped) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
               "Undo: the %s that was stopped half way was taken back; the %d files it had "
               "changed are as they were before it.",
               operation.c_str(), static_cast<int>(entries.size()));
  }
  return back;
}

bool FlushOpenTables() {
  bool flushed = true;
  for (const char* code : DatabaseTableCodes()) {
    xbase::Table* table = *HandleSlotOf(code);
    if (table != nullptr && table->Flush() != xbase::kOk) flushed = false;
  }
  if (CfgTable != nullptr && CfgTable->Flush() != xbase::kOk) flushed = false;
  return flushed;
}

}  // namespace

bool BeginUndoCopies(const char* operation) {
  if (keeper != nullptr) StopWatching();
  auto next = std::make_unique<Keeper>();
  const auto refuse = [&](const std::string& why) {
    LogError(std::string("Undo: the ") + operation + " cannot start: " + why + ".");
    return false;
  };
  if (!next->running.TryOpen(ListName())) {
    // A list that cannot be opened at all is no other program's.
    if (!os::File::Open(ListPath(), O_RDWR | O_CREAT, 0644).is_open())
      return refuse(ListName() + " cannot be opened (" + std::strerror(errno) + ")");
    return refuse(ListName() + " is held by the same operation of another program");
  }
  std::string folder;
  (void)ReadList(&folder);
  if (!folder.empty())
    return refuse("the changes of an earlier one wait in " + ListName() +
                  " to be taken back by the next start with the data folder " +
                  os::ProgramPath(folder));
  os::File list = os::File::Open(ListPath(), O_WRONLY | O_TRUNC);
  if (!list.is_open() || !AppendLine(DataFolderNative() + "\t" + operation)) {
    const int error = errno;
    ::unlink(ListPath().c_str());
    return refuse(ListName() + " cannot be written (" + std::strerror(error) +
                  "), so its changes could not be taken back");
  }
  keeper = next.release();
  keeper->folder = DataFolderNative() + "/";
  keeper->failed_writes_before = xbase::FailedKitWrites();
  xbase::WatchFileChanges(KeepCopy);
  return true;
}

bool KeepUndoneChanges() {
  if (keeper == nullptr) return true;
  const bool flushed = FlushOpenTables();
  const bool whole =
      flushed && !keeper->failed && xbase::FailedKitWrites() == keeper->failed_writes_before;
  if (!whole) return false;
  xbase::WatchFileChanges(nullptr);
  RemoveCopies(keeper->copies);  // the list first, while it is still locked
  StopWatching();
  return true;
}

int32_t TakeBackChanges() {
  if (keeper != nullptr) StopWatching();
  CloseDatabase();
  CloseCfgTable();
  const bool back = TakeBackListed(false);
  // Put back or not, this run leaves the copies to the next start.
  gaveUp = !back;
  const bool open = OpenCfgTable() == 0 && OpenDatabase() == 0;
  return back && open ? 0 : -1;
}

int32_t TakeBackInterruptedChanges() {
  if (keeper != nullptr || gaveUp) return 0;  // this program's operation goes on, or gave up
  return TakeBackListed(true) ? 0 : -1;
}

}  // namespace skx::store
