// The two sync channels ([DBSync1] and [DBSync2]) with their send and receive
// lists and the two worker threads that empty them. Producers queue texts on
// any thread; received bytes are cut into texts on the user-interface thread;
// the receive thread hands each text to the main window and waits for it to
// be applied, so texts of one channel are applied strictly in order. The
// receipt to the peer covers only texts applied: what a crash cut off comes
// again and, a change carrying its record's fields, is applied once more to
// the same effect.
#pragma once

#include <cstdint>
#include <string>

namespace skx {
struct Channel;
namespace ui {
struct Window;
}
}  // namespace skx

namespace skx::dbsync {

// More texts than this waiting to be sent are dropped with a log line; a
// receive list that would hold more texts, or more bytes, than its limit
// drops the link instead (the peer sends again what this side has not
// confirmed).
inline constexpr size_t SYNC_LIST_LIMIT = 10000;
inline constexpr size_t SYNC_RECEIVE_LIMIT_BYTES = 32 * 1024 * 1024;
// What was written and not confirmed by the peer is kept for sending again
// up to this many bytes.
inline constexpr size_t SYNC_UNCONFIRMED_LIMIT_BYTES = 16 * 1024 * 1024;

// Frames the text and appends it to the send list of channel 0, 1 or both
// (target 2). A receive-only channel takes only texts queued with force.
void QueueSyncMessage(const char* text, int target, bool force);

// Configures and opens both channels and starts both threads; the result of
// the last OpenChannel (1 opened, 0 failed), or 0 when none was opened.
int StartDatabaseSync();
// Stops both threads and closes and clears both channels. 0.
int StopDatabaseSync();
// Closes and reopens both channels; lists and threads stay.
void ReconnectSyncChannels();
// Empties both channels' lists: what waits to be sent, what the peer has
// not confirmed and what waits to be applied (logged with the counts).
void DiscardSyncLists();
// The reconnect timer of the owner window: reopens each client channel
// whose connection is gone or whose last attempt failed, with a log line.
void ReconnectLostSyncChannels();

// The receive callback of the sync channels (user-interface thread): 1 when
// it read, 0 when the channel is not a running sync channel.
intptr_t ReceiveSyncBytes(ui::Window* window, unsigned message, uintptr_t wParam, intptr_t lParam);

// One tick of each thread: every waiting text of every linked channel.
int ProcessSyncSendLists();
int ProcessSyncReceiveLists();

// True from the channel's start to its stop, linked or not: texts queued
// for it wait for the link.
bool IsSyncChannelRunning(int channel);
bool IsSyncChannelDefined(int channel);
bool IsSyncChannelLinked(int channel);
bool IsSyncChannelReceiveOnly(int channel);
// The sync channel of the same section, or -1.
int FindSyncChannel(const Channel* channel);
// The channel's alias, at most size - 1 characters.
void FormatSyncChannelAlias(int channel, char* buffer, size_t size);

// Texts waiting in a channel's lists (tests and the benchmark).
size_t SyncSendListSize(int channel);
// Texts written on the channel's connection that the peer has not confirmed.
size_t SyncUnconfirmedCount(int channel);
size_t SyncReceiveListSize(int channel);
// Texts received since the program started.
int SyncReceivedCount();

// How long a stop from the user-interface thread waits for a receive thread
// whose text it is still serving.
inline constexpr int SYNC_STOP_WAIT_MS = 5000;

}  // namespace skx::dbsync
