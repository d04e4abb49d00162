/*
 * Merges the texts arriving on two channels into one queue that hands out each text once. Feed
 * cuts bytes into texts, keeps hellos and receipts for itself and gives the rest to Add; Pop takes
 * the oldest. After a hello, copies are recognised by stream and number when they are added;
 * without one, by comparing texts between the channels. Applied records progress, which ReceiptFor
 * turns into the number to confirm until ReceiptWritten releases the value held since the hello.
 */
#include "run/mirror/backup_queue.h"

#include <algorithm>

#include "core/log/log.h"
#include "run/mirror/backup_link.h"
#include "run/mirror/backup_transport.h"

namespace skx::run {

namespace {

bool ValidChannel(int channel) { return channel >= 0 && channel < BACKUP_CHANNELS; }

std::string SectionName(int channel) { return "CalcBackup" + std::to_string(channel + 1); }

}  // namespace

BackupReceiveQueue::BackupReceiveQueue()
    : frames_{FrameReader(SectionName(0), MAX_BACKUP_FRAME_BYTES),
              FrameReader(SectionName(1), MAX_BACKUP_FRAME_BYTES)} {}

bool BackupReceiveQueue::Feed(int channel, int32_t connection, std::string_view bytes,
                              const ReceiptHandler& onReceipt) {
  if (!ValidChannel(channel)) return true;
  if (frames_[channel].Follow(connection)) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Stream 0 means that no hello has come on this connection, and until then Add treats its
    // texts as unnumbered.
    numbering_[channel] = Numbering{connection, 0, 0, std::nullopt};
  }
  bool full = false;
  frames_[channel].Feed(bytes, [&](std::string&& text) {
    // Once one text is refused, the rest of this call is skipped. If 5 were refused and 6
    // accepted, taken_ would be 6 and a repeated 5 would be dropped as a copy.
    if (full) return;
    if (const std::optional<BackupLinkText> link = ParseBackupLinkText(text)) {
      if (link->kind == BackupLinkText::Kind::Hello) {
        std::lock_guard<std::mutex> lock(mutex_);
        Numbering& numbering = numbering_[channel];
        const bool first = numbering.stream == 0;
        std::optional<uint64_t> atHello = numbering.appliedAtHello;
        // Only the connection's first hello fixes this value; an unknown stream starts at 0. Later
        // hellos carry over what is held.
        if (first) atHello = link->stream == stream_ ? applied_ : 0;
        numbering = Numbering{connection, link->stream, link->number, atHello};
      } else if (onReceipt) {
        // Called without mutex_ held, so the handler may call back into the queue.
        onReceipt(link->stream, link->number);
      }
      return;
    }
    (void)Add(channel, std::move(text), &full);
  });
  return !full;
}

bool BackupReceiveQueue::Add(int channel, std::string text, bool* full) {
  if (!ValidChannel(channel) || text.empty()) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  Numbering& numbering = numbering_[channel];
  uint64_t stream = 0, number = 0;
  if (numbering.stream != 0 && numbering.next != 0) {
    stream = numbering.stream;
    // Counts every text on the connection, even one dropped below, to stay in step with the
    // sender. After Next="5" with taken_ at 6, texts 5 and 6 are dropped and 7 is queued.
    number = numbering.next++;
    if (stream != stream_) {  // a primary that started anew
      stream_ = stream;
      taken_ = 0;
      applied_ = 0;
    }
    if (number <= taken_) return false;  // the other channel's copy, or sent again
  } else {
    std::deque<std::string>& due = copiesDue_[channel];
    if (const auto copy = std::find(due.begin(), due.end(), text); copy != due.end()) {
      due.erase(copy);
      return false;
    }
  }
  if (list_.size() >= MAX_BACKUP_QUEUE_TEXTS || bytes_ + text.size() > MAX_BACKUP_QUEUE_BYTES) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
               "%s: %zu received texts of %zu bytes wait; the link is dropped",
               SectionName(channel).c_str(), list_.size(), bytes_);
    if (full != nullptr) *full = true;
    return false;
  }
  bytes_ += text.size();
  // Set only after the limits are passed, so that a refused text is still accepted when it is sent
  // again.
  if (number != 0) taken_ = number;
  list_.push_back(Entry{channel, std::move(text), session_[1 - channel], stream, number});
  return true;
}

std::optional<std::string> BackupReceiveQueue::Pop() {
  uint64_t stream, number;
  return Pop(&stream, &number);
}

void BackupReceiveQueue::Applied(uint64_t stream, uint64_t number) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Reports for an earlier stream are ignored, and the number never moves back.
  if (stream == stream_ && number > applied_) applied_ = number;
}

bool BackupReceiveQueue::ReceiptFor(int channel, int32_t connection, uint64_t* stream,
                                    uint64_t* applied) const {
  if (!ValidChannel(channel)) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  const Numbering& numbering = numbering_[channel];
  if (numbering.connection != connection || numbering.stream == 0) return false;
  *stream = numbering.stream;
  // If 4 was applied at the hello and 6 is by now, the answer stays 4 until ReceiptWritten, then
  // becomes 6.
  if (numbering.appliedAtHello)
    *applied = *numbering.appliedAtHello;
  else
    *applied = numbering.stream == stream_ ? applied_ : 0;
  return true;
}

void BackupReceiveQueue::ReceiptWritten(int channel, int32_t connection) {
  if (!ValidChannel(channel)) return;
  std::lock_guard<std::mutex> lock(mutex_);
  Numbering& numbering = numbering_[channel];
  if (numbering.connection == connection) numbering.appliedAtHello.reset();
}

std::optional<std::string> BackupReceiveQueue::Pop(uint64_t* stream, uint64_t* number) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (list_.empty()) return std::nullopt;
  Entry entry = std::move(list_.front());
  list_.pop_front();
  bytes_ -= entry.text.size();
  *stream = entry.stream;
  *number = entry.number;
  // Numbered copies were already dropped in Add; only unnumbered texts need the comparison below.
  if (entry.number != 0) return std::move(entry.text);
  const int other = 1 - entry.channel;
  const auto copy = std::find_if(list_.begin(), list_.end(), [&](const Entry& waiting) {
    return waiting.channel == other && waiting.number == 0 && waiting.text == entry.text;
  });
  if (copy != list_.end()) {
    bytes_ -= copy->text.size();
    list_.erase(copy);
  } else if (entry.otherSession != 0 && entry.otherSession == session_[other]) {
    // The other link was up when the text came and still is: its copy is
    // on the way.
    std::deque<std::string>& due = copiesDue_[other];
    if (due.size() >= MAX_BACKUP_QUEUE_TEXTS) due.pop_front();
    due.push_back(entry.text);
  }
  return std::move(entry.text);
}

void BackupReceiveQueue::SetLinkState(int channel, bool up) {
  if (!ValidChannel(channel)) return;
  std::lock_guard<std::mutex> lock(mutex_);
  if ((session_[channel] != 0) == up) return;
  // Every link-up gets a new session number, so an entry queued during session 3 expects no copy
  // once the link is back as session 4.
  session_[channel] = up ? ++sessions_ : 0;
  // Copies still expected from the old link are forgotten, or a later text that happens to be
  // equal would be dropped.
  copiesDue_[channel].clear();
}

void BackupReceiveQueue::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  list_.clear();
  bytes_ = 0;
  for (auto& due : copiesDue_) due.clear();
  for (FrameReader& frames : frames_) frames.Reset();
  // Link sessions are kept, but numbering is gone: texts count as unnumbered until the next hello.
  numbering_ = {};
  stream_ = taken_ = applied_ = 0;
}

size_t BackupReceiveQueue::Size() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return list_.size();
}

}  // namespace skx::run
