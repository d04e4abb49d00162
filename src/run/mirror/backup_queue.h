// The received side of the backup mirror without its sockets: the bytes of
// each of the two channels cut into texts, the texts waiting for delivery in
// the order they arrived, and the copies that the other channel brings.
//
// A primary writes every text on both channels, so an instance linked on
// both receives each text twice, once per channel. A text is dropped only as
// the copy of one delivered from the other channel: the first equal text of
// the other channel that has not been matched yet, found in the list or
// arriving later. A text that repeats on its own channel (two equal steps
// sent on purpose) is always delivered. The copies still due on a channel
// are forgotten when its link goes down or comes up.
//
// Texts of a primary that numbers them (backup_link.h) are matched by their
// numbers instead: a text whose number was taken already, from either
// channel, is dropped, and what was applied is known for the receipts. The
// first receipt of a connection names what was applied when its hello came,
// before anything it brings: a primary learns from it whether this backup
// still holds the texts it had confirmed (a backup started again holds none
// of them).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/channels/frame_reader.h"

namespace skx::run {

inline constexpr int BACKUP_CHANNELS = 2;

class BackupReceiveQueue {
 public:
  BackupReceiveQueue();

  // The primary's side: a receipt of the backup (stream, last applied).
  using ReceiptHandler = std::function<void(uint64_t stream, uint64_t applied)>;

  // User-interface thread: the bytes read from channel 0 or 1 on its
  // connection (Channel::connection; a new one never finishes a frame of an
  // earlier one). Every whole non-empty text is queued; a hello numbers the
  // texts after it on its connection, a receipt goes to onReceipt. False
  // when a text found the list full: the caller drops the link.
  [[nodiscard]] bool Feed(int channel, int32_t connection, std::string_view bytes,
                          const ReceiptHandler& onReceipt = {});
  // Queues one text of the channel (an empty one is ignored); false when it
  // was dropped as a copy or because the list is full (*full then true).
  bool Add(int channel, std::string text, bool* full = nullptr);
  // Receive thread: the first waiting text, taken from the list. Whether a
  // link still stands does not matter: a whole text received is applied,
  // also after its primary went.
  std::optional<std::string> Pop();
  // Pop, with the stream and number of the text (0 for one not numbered).
  std::optional<std::string> Pop(uint64_t* stream, uint64_t* number);
  // The text of that number was applied.
  void Applied(uint64_t stream, uint64_t number);
  // The receipt due on the channel's connection: false until its hello came.
  bool ReceiptFor(int channel, int32_t connection, uint64_t* stream, uint64_t* applied) const;
  // That receipt was written: the next one names what was applied since.
  void ReceiptWritten(int channel, int32_t connection);
  // The link of a channel is up or down now.
  void SetLinkState(int channel, bool up);
  // Empties the list, the frames under way and the copies due.
  void Clear();

  size_t Size() const;

 private:
  struct Entry {
    int channel;
    std::string text;
    // The other channel's link session when the text came; 0 when it was down.
    uint64_t otherSession;
    uint64_t stream = 0;
    uint64_t number = 0;  // 0: not numbered
  };
  // What the hello of a channel's connection said; next counts on.
  struct Numbering {
    int32_t connection = 0;
    uint64_t stream = 0;
    uint64_t next = 0;
    // What was applied of the stream when the connection's first hello
    // came, until the first receipt went.
    std::optional<uint64_t> appliedAtHello;
  };

  mutable std::mutex mutex_;  // the list, the copies and the link states
  std::deque<Entry> list_;
  std::size_t bytes_ = 0;  // of the texts in list_
  std::array<std::deque<std::string>, BACKUP_CHANNELS> copiesDue_;
  std::array<uint64_t, BACKUP_CHANNELS> session_{};  // 0 while the link is down
  uint64_t sessions_ = 0;
  std::array<FrameReader, BACKUP_CHANNELS> frames_;  // user-interface thread only
  std::array<Numbering, BACKUP_CHANNELS> numbering_;
  uint64_t stream_ = 0;   // of the numbered texts taken
  uint64_t taken_ = 0;    // the highest number queued or delivered
  uint64_t applied_ = 0;  // the highest number applied
};

}  // namespace skx::run
