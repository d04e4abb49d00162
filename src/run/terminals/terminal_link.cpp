/*
 * Turns what terminals call into changes of the bindings, the live record or the relayed value,
 * and turns commands into calls on the terminals. A queued command passes through TakeImage, which
 * renews the shared copies, and PutCommand, which fills the terminal's ring; ClientSendThread then
 * takes it out and Send picks the copy that fits. A terminal must be bound before its send thread
 * starts, and the thread must be joined before its binding or ring is reset.
 */
#include "run/terminals/terminal_link.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "platform/os/ini.h"
#include "run/terminals/terminal_marks.h"

namespace skx::run {

namespace {

// The procedures of a terminal's interface.
constexpr int PROC_LIVE = 0;
// The whole block and its head both go through this procedure; only the length passed differs.
constexpr int PROC_BLOCK = 1;
constexpr int PROC_LIVE_STATE = 2;
constexpr int PROC_RELAY = 3;

constexpr const char* CLIENTS_SECTION = "RPCCLIENTS";

bool IsTerminalNumber(int terminal) { return terminal >= 0 && terminal < TERMINAL_COUNT; }

// A plain range test, which relies on the command numbers running from 1 to 5 without a gap.
bool IsCallCommand(int command) {
  return command >= TERMINAL_CMD_BLOCK && command <= TERMINAL_CMD_BLOCK_HEAD;
}

std::shared_ptr<const std::string> Copy(std::span<const char> bytes) {
  return std::make_shared<const std::string>(bytes.data(), bytes.size());
}

// The calls carry a 32-bit signed length, so a size has to stay below 2 GiB.
int32_t Length(size_t size) { return static_cast<int32_t>(size); }

}  // namespace

TerminalLink::TerminalLink(TerminalLinkServices services) : services_(std::move(services)) {
  // With a stand-by transport in place, BindTerminal can call the transport without a null test.
  if (!services_.transport) services_.transport = NoTerminalTransport();
}

TerminalLink::~TerminalLink() {
  // The threads use the rings, bindings and copies of this object, so they are joined before the
  // members go. Destroying a std::thread that is still joinable would also end the program.
  for (Terminal& terminal : terminals_) StopSendThread(terminal);
}

void TerminalLink::RegisterTerminal(int16_t terminal, int32_t length, const char* name) {
  // A negative length must be stopped here: cast to size_t below, it would become a huge limit for
  // strnlen.
  if (!IsTerminalNumber(terminal) || length < 0) {
    LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0,
               "RpcServ: Register refused: no Terminal %d or a name of %d characters", terminal + 1,
               length);
    return;
  }
  // The name ends at its first zero byte or after length characters, whichever comes first. A null
  // name counts as empty and so deregisters the terminal.
  const size_t count = name == nullptr ? 0 : strnlen(name, static_cast<size_t>(length));
  Terminal& record = terminals_[terminal];
  if (count == 0) {
    LogMessage(0, LOG_GROUP_WINDOW, LOG_NOTICE, 0, "RpcServ: Deregister Termninal %d",
               terminal + 1);
    // Deregistering clears the binding and the name in memory only; the terminal's line in the INI
    // file is left as it was.
    UnbindTerminal(terminal);
    record.computerName[0] = '\0';
    return;
  }
  // The name becomes a network address and an INI line: a host name only.
  if (!IsTerminalComputerName(name, count)) {
    LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0,
               "RpcServ: Register refused for Terminal %d: the computer name is not a host name "
               "of at most %d characters",
               terminal + 1, TERMINAL_NAME_LENGTH);
    return;
  }
  UnbindTerminal(terminal);
  CopyTextN(record.computerName, sizeof record.computerName, name, count);
  LogMessage(0, LOG_GROUP_WINDOW, LOG_NOTICE, 0,
             "RpcServ: Register Computer name: %s as Terminal %d", record.computerName,
             terminal + 1);
  // When binding fails, the thread start and the queueing below do nothing, but the name is still
  // written to the INI file.
  BindTerminal(terminal);
  StartClientSendThread(terminal);
  // A new terminal first gets the whole competition.
  (void)QueueTerminalCommand(TERMINAL_CMD_BLOCK, terminal);
  char key[16];
  std::snprintf(key, sizeof key, "Client%d", terminal + 1);
  // The key uses the number as shown to people: terminal 0 is stored under Client1 and terminal 29
  // under Client30.
  if (!os::IniWriteString(IniFilePath, CLIENTS_SECTION, key, record.computerName)) {
    LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0, "RpcServ: %s of [%s] not written to %s", key,
               CLIENTS_SECTION, IniFilePath);
  }
}

void TerminalLink::SetTerminalMarks(int16_t terminal, int32_t length, const char* image) {
  if (!TerminalMayMark(terminal)) {
    LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0,
               "RpcServ: SetMarks from TerminalId %d refused: neither a judge's nor the "
               "technical panel's terminal",
               terminal + 1);
    return;
  }
  // The copy below reads exactly one record, so both a shorter and a longer image are refused.
  if (image == nullptr || length != Length(sizeof(block::LiveScoreRecord))) {
    LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0,
               "RpcServ: SetMarks from TerminalId %d refused: %d bytes, %d expected", terminal + 1,
               length, Length(sizeof(block::LiveScoreRecord)));
    return;
  }
  block::LiveScoreRecord* live = services_.liveRecord ? services_.liveRecord() : nullptr;
  // Without a live record the marks are dropped, with no log line.
  if (live == nullptr) return;
  // The image may sit anywhere in the call's buffer: read it from a copy.
  auto sent = std::make_unique<block::LiveScoreRecord>();
  std::memcpy(static_cast<void*>(sent.get()), image, sizeof(block::LiveScoreRecord));
  // Only the fields this terminal may change are taken over; the rest of the image is ignored.
  TakeTerminalMarks(*live, terminal, *sent);
  // The other terminals show the panel's element list as well.
  if (terminal == TECHNICAL_PANEL_TERMINAL) (void)BroadcastTerminalCommand(TERMINAL_CMD_BLOCK);
  LogMessage(0, LOG_GROUP_WINDOW, LOG_NOTICE, 0, "RpcServ: SetMarks Recieved from TerminalId %d",
             terminal + 1);
}

void TerminalLink::RelayTerminalValue(int16_t value) {
  {
    std::lock_guard<std::mutex> lock(imagesMutex_);
    // Stored before the broadcast, so a send thread that wakes at once finds it. There is one
    // value for all pending relay commands: if 5 and then 7 arrive before the first is sent, both
    // commands send 7.
    relayValue_ = value;
  }
  (void)BroadcastTerminalCommand(TERMINAL_CMD_RELAY);
}

void TerminalLink::BindTerminal(int terminal) {
  if (!IsTerminalNumber(terminal)) return;
  Terminal& record = terminals_[terminal];
  // The send thread uses the binding: it must not run while the binding changes.
  StopSendThread(record);
  record.binding.reset();
  const std::string stringBinding = ComposeTerminalBinding(record.computerName);
  if (stringBinding.empty()) {
    LogMessage(0, LOG_GROUP_WINDOW, LOG_ERROR, 0, "RpcServ: Error Binding Compose!");
    return;
  }
  record.binding = services_.transport->BindFromString(stringBinding);
  if (!record.binding) {
    LogMessage(0, LOG_GROUP_WINDOW, LOG_ERROR, 0, "RpcServ: Error Binding from String Binding!");
  }
}

void TerminalLink::UnbindTerminal(int terminal) {
  if (!IsTerminalNumber(terminal)) return;
  Terminal& record = terminals_[terminal];
  // The join comes first because SendWithAttempts holds a reference to the binding during its
  // calls.
  StopSendThread(record);
  record.binding.reset();
}

void TerminalLink::StartClientSendThread(int terminal) {
  if (!IsTerminalNumber(terminal)) return;
  Terminal& record = terminals_[terminal];
  if (!record.binding) return;
  // Assigning to a std::thread that is still joinable ends the program, so an earlier thread is
  // joined first. The ring is reset only after that, since Reset clears the stop request the old
  // thread has to see.
  StopSendThread(record);
  record.ring.Reset();
  record.sendThread = std::thread([this, terminal] { ClientSendThread(terminal); });
}

int TerminalLink::QueueTerminalCommand(int command, int terminal) {
  if (!IsBound(terminal)) return 0;
  // The copy is renewed before the command enters the ring, because the send thread may wake and
  // read it immediately.
  TakeImage(command);
  PutCommand(command, terminal);
  return 0;
}

int TerminalLink::BroadcastTerminalCommand(int command) {
  bool anyBound = false;
  // Looks for one bound terminal first, so that the block is not copied when nobody would receive
  // it.
  for (int t = 0; t < TERMINAL_COUNT && !anyBound; ++t) anyBound = IsBound(t);
  if (!anyBound) return 0;
  // One copy serves every terminal.
  TakeImage(command);
  for (int t = 0; t < TERMINAL_COUNT; ++t) {
    if (IsBound(t)) PutCommand(command, t);
  }
  return 0;
}

void TerminalLink::WaitUntilSent(int terminal) {
  if (!IsTerminalNumber(terminal)) return;
  Terminal& record = terminals_[terminal];
  // Without a send thread nothing pops the ring, and waiting on a command left in it would not
  // end.
  if (record.sendThread.joinable()) record.ring.WaitEmpty();
}

bool TerminalLink::IsBound(int terminal) const {
  // Bound means that a binding object exists, not that the terminal's computer answers.
  return IsTerminalNumber(terminal) && terminals_[terminal].binding != nullptr;
}

std::string TerminalLink::ComputerName(int terminal) const {
  return IsTerminalNumber(terminal) ? terminals_[terminal].computerName : "";
}

int16_t TerminalLink::RelayValue() const {
  std::lock_guard<std::mutex> lock(imagesMutex_);
  return relayValue_;
}

void TerminalLink::StopSendThread(Terminal& terminal) {
  if (!terminal.sendThread.joinable()) return;
  // The stop is noticed only at the next WaitFront. The join therefore waits for the command in
  // hand, including its repeated attempts, while later commands in the ring are not sent.
  terminal.ring.Stop();
  terminal.sendThread.join();
}

// Renews the copy that the command will send. A relay command needs none, as its value is kept in
// relayValue_, and unknown commands change nothing.
void TerminalLink::TakeImage(int command) {
  if (command == TERMINAL_CMD_BLOCK || command == TERMINAL_CMD_BLOCK_HEAD) {
    // The bytes are copied before the lock is taken, so send threads are not held up while a large
    // block is copied.
    std::shared_ptr<const std::string> image =
        Copy(services_.blockImage ? services_.blockImage() : std::span<const char>());
    std::lock_guard<std::mutex> lock(imagesMutex_);
    // Only the pointer is replaced. A send thread still using the previous copy holds its own
    // shared_ptr, which keeps those bytes alive until its call returns.
    blockImage_ = std::move(image);
  } else if (command == TERMINAL_CMD_LIVE || command == TERMINAL_CMD_LIVE_STATE) {
    const block::LiveScoreRecord* live = services_.liveRecord ? services_.liveRecord() : nullptr;
    std::shared_ptr<const std::string> image =
        live == nullptr
            ? Copy({})
            : Copy({reinterpret_cast<const char*>(live), sizeof(block::LiveScoreRecord)});
    std::lock_guard<std::mutex> lock(imagesMutex_);
    liveImage_ = std::move(image);
  }
}

void TerminalLink::PutCommand(int command, int terminal) {
  // A slot is one byte wide, so a number outside 1 to 5 is stored as 0 rather than cut down.
  // Command 257 would otherwise become 1 and send the whole block.
  const uint8_t stored = IsCallCommand(command) ? static_cast<uint8_t>(command) : 0;
  if (!terminals_[terminal].ring.Put(stored)) {
    LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0,
               "RpcServ: Terminal %d has %d commands pending, command %d refused", terminal + 1,
               TERMINAL_RING_SLOTS - 1, command);
  }
}

// Body of one terminal's send thread: it handles one command at a time, in the order queued, until
// the ring reports a stop.
void TerminalLink::ClientSendThread(int terminal) {
  CommandRing& ring = terminals_[terminal].ring;
  for (;;) {
    const int command = ring.WaitFront();
    if (command < 0) return;
    // A stored 0 makes no call but is still popped, so it cannot block the commands behind it.
    if (IsCallCommand(command)) SendWithAttempts(terminal, command);
    // Popped only after the call, so that WaitUntilSent also waits for the command being sent.
    ring.PopFront();
  }
}

void TerminalLink::SendWithAttempts(int terminal, int command) {
  // Dereferenced without a test: a send thread starts only when there is a binding, and it is
  // joined before the binding is replaced or dropped.
  TerminalBinding& binding = *terminals_[terminal].binding;
  int failed = 0;
  TerminalCallStatus status = TERMINAL_CALL_DONE;
  TerminalCallStatus lastFailure = TERMINAL_CALL_DONE;
  // Attempts follow each other without a pause; after 11 failures the command is given up and the
  // thread goes on to the next.
  while (failed < TERMINAL_CALL_ATTEMPTS) {
    status = Send(binding, command);
    if (status == TERMINAL_CALL_DONE) break;
    lastFailure = status;
    ++failed;
  }
  // One line per command: after a success that needed repeating, or when it is dropped.
  if (failed > 0) {
    // The code logged is that of the last failure, since status is 0 again after a success. Two
    // failures followed by a success log the second failure's code and a count of 2.
    LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0,
               "RpcServ ClientSendThread: Terminal %d Runtime reported exception 0x%x = %d - %d "
               "cmd: %d",
               terminal + 1, lastFailure, static_cast<int32_t>(lastFailure), failed, command);
  }
}

TerminalCallStatus TerminalLink::Send(TerminalBinding& binding, int command) {
  std::shared_ptr<const std::string> image;
  int16_t relay = 0;
  {
    // The lock covers only taking the pointer and the value. The remote call runs outside it, so a
    // slow terminal delays neither the user interface nor the other send threads.
    std::lock_guard<std::mutex> lock(imagesMutex_);
    image = command == TERMINAL_CMD_BLOCK || command == TERMINAL_CMD_BLOCK_HEAD ? blockImage_
                                                                                : liveImage_;
    relay = relayValue_;
  }
  static const std::string kNothing;
  // Refers to the copy without duplicating it; the local image keeps it alive for the whole call.
  // When no copy was ever taken, the call gets a length of 0.
  const std::string& bytes = image ? *image : kNothing;
  switch (command) {
    case TERMINAL_CMD_BLOCK:
      return binding.CallWithData(PROC_BLOCK, bytes.data(), Length(bytes.size()));
    case TERMINAL_CMD_BLOCK_HEAD:
      // The smaller size is used so that the call stays within the copy: a head size of 800 with a
      // block of 500 bytes sends 500.
      return binding.CallWithData(PROC_BLOCK, bytes.data(),
                                  Length(std::min(bytes.size(), services_.blockHeadSize)));
    case TERMINAL_CMD_LIVE:
      return binding.CallWithData(PROC_LIVE, bytes.data(), Length(bytes.size()));
    case TERMINAL_CMD_LIVE_STATE:
      return binding.CallWithData(PROC_LIVE_STATE, bytes.data(), Length(bytes.size()));
    case TERMINAL_CMD_RELAY:
      return binding.CallWithValue(PROC_RELAY, relay);
    default:
      return TERMINAL_CALL_DONE;
  }
}

}  // namespace skx::run
