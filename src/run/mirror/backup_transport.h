// The backup mirror's transport: the two channels of the INI sections
// "CalcBackup1" and "CalcBackup2", texts framed with STX and ETX, the queue
// of received texts and the thread that hands them one by one to the main
// window (command CMD_BACKUP_TEXT), which applies them (backup_reader.h).
//
// An instance whose backup channel is a TCP server sends; one whose channel
// is a TCP client or a serial port only receives (IsBackupClient) and
// confirms what it applied, so that a cut link loses nothing.
//
// The receive thread also writes: the receipts of a receiving instance and
// what waits for a new connection on a sending one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace skx {
struct Channel;
}
namespace skx::ui {
struct Window;
}

namespace skx::run {

inline constexpr char BACKUP_STX = 0x02;
inline constexpr char BACKUP_ETX = 0x03;
// Limits of what a peer can make this instance hold: a longer frame is
// dropped with a log line; a text that finds the queue full (in texts or in
// bytes) drops the link, with a log line.
inline constexpr std::size_t MAX_BACKUP_FRAME_BYTES = 1024 * 1024;
inline constexpr std::size_t MAX_BACKUP_QUEUE_TEXTS = 10000;
inline constexpr std::size_t MAX_BACKUP_QUEUE_BYTES = 32 * 1024 * 1024;
// The main window's command that applies one received text (lParam: the
// zero-terminated text, which stays the sender's).
inline constexpr int BACKUP_TEXT_COMMAND = 2034;
// The receive thread's tick: at most one text is delivered per tick.
inline constexpr int BACKUP_RECEIVE_TICK_MS = 10;

// Start-up, after the judges' system lines: configures and opens both
// channels and starts the receive thread. 1 when the last channel opened,
// 0 when it failed or none was opened.
int StartBackupReception();
// After a restart of the interfaces or a switch of configuration.
void RestartBackupChannels();
// The reconnect timer of the owner window: reopens each client channel
// whose connection is gone.
void ReconnectLostBackupChannels();
// Shutdown, before CloseBackupChannels, on a sending instance: each linked
// backup has up to waitMs to confirm the texts kept for it, so that the
// last steps of the run reach it before the link goes. A channel without a
// link, or whose link goes, is not waited for; what stays unconfirmed is
// logged. True when nothing stayed unconfirmed.
inline constexpr int BACKUP_EXIT_WAIT_MS = 5000;
[[nodiscard]] bool AwaitBackupConfirmations(int waitMs = BACKUP_EXIT_WAIT_MS);
// Shutdown: stops the receive thread, closes both channels.
int CloseBackupChannels();

// Frames and numbers the text and writes it on every open channel (nothing
// for an empty text, nothing when no channel is open). It waits for a
// channel whose link is down, and stays until the backup confirms it
// (backup_link.h), up to the limits of the receive list; the oldest go
// first beyond them, with a log line.
void SendBackupText(const std::string& text);

// True, once, when a backup that lacks what the kept texts build on linked
// while no segment was loaded, so that it got no state: the run window that
// opens next sends the state before its INI (backup_writer.cpp).
[[nodiscard]] bool TakeOwedBackupState();

// True on a receive-only instance: its backup channel is a TCP client or a
// serial port. The writers send nothing there, and only there are received
// texts applied.
bool IsBackupClient();
// Set by the channels as they open; tests set it directly.
void SetBackupClientMode(bool clientOnly);

// True when a backup channel's link is up (an open serial channel counts).
bool AnyBackupChannelConnected();

// Where the receive thread hands each text: a blocking BACKUP_TEXT_COMMAND
// to the main window, named at start-up. Tests may name a function instead,
// called on the receive thread; an empty one puts the window back.
void SetBackupTextWindow(ui::Window* mainWindow);
using BackupTextSink = std::function<void(const std::string& text)>;
BackupTextSink SetBackupTextSink(BackupTextSink sink);

// The channels' receive callback (the log window relays their
// notifications): reads what waits and queues every whole text. 0 when the
// channel is not running, else 1.
intptr_t BackupReceiveByte(ui::Window* window, unsigned message, uintptr_t wParam, intptr_t lParam);

// The channel record of backup channel 0 or 1 (null for another index).
Channel* BackupChannel(int index);
// Texts waiting for delivery.
std::size_t BackupTextsWaiting();
// Receipts a sending instance took on backup channel 0 or 1 so far (tests).
std::size_t BackupReceiptsTaken(int index);
// True while the receive thread runs.
bool BackupReceiveThreadRunning();

}  // namespace skx::run
