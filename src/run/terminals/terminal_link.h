// The link to the judges' terminals: thirty terminal records (numbers 0-29,
// shown as 1-30), each with its computer name, its binding, its command ring
// and its send thread. A terminal registers through RegisterTerminal and then
// gets every command the run window broadcasts; its send thread makes the
// calls on the terminal's interface.
//
// Everything but the send threads runs on the user-interface thread. What a
// command sends (the block, the live record, the relayed value) is copied
// there when the command is queued, and the send threads take the newest
// copy under a lock, so no send thread ever reads a block that the
// user-interface thread is writing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>

#include "core/block/live_score_record.h"
#include "run/terminals/command_ring.h"
#include "run/terminals/computer_name.h"
#include "run/terminals/terminal_transport.h"

namespace skx::run {

inline constexpr int TERMINAL_COUNT = 30;
// Calls of one command before it is dropped.
inline constexpr int TERMINAL_CALL_ATTEMPTS = 11;

// Commands of a terminal's ring; any other number makes no call.
inline constexpr int TERMINAL_CMD_BLOCK = 1;       // the whole competition block
inline constexpr int TERMINAL_CMD_LIVE = 2;        // the live record (marks arrived)
inline constexpr int TERMINAL_CMD_RELAY = 3;       // the value a terminal relayed
inline constexpr int TERMINAL_CMD_LIVE_STATE = 4;  // the live record (buttons, texts, clock)
inline constexpr int TERMINAL_CMD_BLOCK_HEAD = 5;  // the head of the competition block

// What the link works on. The functions are called on the user-interface
// thread only.
struct TerminalLinkServices {
  std::shared_ptr<TerminalTransport> transport;  // null: NoTerminalTransport
  // The live record that the terminals' marks go into and that commands 2
  // and 4 send; null while there is none.
  std::function<block::LiveScoreRecord*()> liveRecord;
  // The competition block that command 1 sends whole and command 5 sends the
  // first blockHeadSize bytes of.
  std::function<std::span<const char>()> blockImage;
  size_t blockHeadSize = 0;
};

class TerminalLink {
 public:
  explicit TerminalLink(TerminalLinkServices services);
  // Stops every send thread; commands still pending are dropped.
  ~TerminalLink();
  TerminalLink(const TerminalLink&) = delete;
  TerminalLink& operator=(const TerminalLink&) = delete;

  // Handlers of what a terminal calls on the program. The name and the image
  // are length characters; an empty name deregisters the terminal.
  void RegisterTerminal(int16_t terminal, int32_t length, const char* name);
  void SetTerminalMarks(int16_t terminal, int32_t length, const char* image);
  void RelayTerminalValue(int16_t value);

  // Binds to the terminal's computer (after stopping its send thread), or
  // logs why it cannot; the terminal then has no binding.
  void BindTerminal(int terminal);
  // Stops the terminal's send thread and drops its binding.
  void UnbindTerminal(int terminal);
  // Nothing without a binding; otherwise an empty ring and a new send thread.
  void StartClientSendThread(int terminal);
  // Nothing without a binding; otherwise the command goes into the ring (or
  // is refused with a log line when the ring is full). 0.
  int QueueTerminalCommand(int command, int terminal);
  // QueueTerminalCommand for every terminal with a binding. 0.
  int BroadcastTerminalCommand(int command);

  // Sleeps until the terminal's send thread has sent or dropped every command
  // queued so far; returns at once when the terminal has no send thread.
  void WaitUntilSent(int terminal);

  bool IsBound(int terminal) const;
  std::string ComputerName(int terminal) const;
  int16_t RelayValue() const;

 private:
  struct Terminal {
    std::unique_ptr<TerminalBinding> binding;
    std::thread sendThread;
    char computerName[TERMINAL_NAME_LENGTH + 1] = {};
    CommandRing ring;
  };

  void StopSendThread(Terminal& terminal);
  void TakeImage(int command);
  void PutCommand(int command, int terminal);
  void ClientSendThread(int terminal);
  void SendWithAttempts(int terminal, int command);
  [[nodiscard]] TerminalCallStatus Send(TerminalBinding& binding, int command);

  TerminalLinkServices services_;
  std::array<Terminal, TERMINAL_COUNT> terminals_;

  // The copies the send threads send; replaced on the user-interface thread.
  mutable std::mutex imagesMutex_;
  std::shared_ptr<const std::string> blockImage_;
  std::shared_ptr<const std::string> liveImage_;
  int16_t relayValue_ = 0;
};

}  // namespace skx::run
