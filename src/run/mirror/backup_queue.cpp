#include "run/mirror/backup_queue.h"

#include <algorithm>

#include "core/log/log.h"
#include "run/mirror/backup_transport.h"

namespace skx::run {

namespace {

bool ValidChannel(int channel) { return channel >= 0 && channel < BACKUP_CHANNELS; }

std::string SectionName(int channel) { return "CalcBackup" + std::to_string(channel + 1); }

}  // namespace

BackupReceiveQueue::BackupReceiveQueue()
    : frames_{FrameReader(SectionName(0), MAX_BACKUP_FRAME_BYTES),
              FrameReader(SectionName(1), MAX_BACKUP_FRAME_BYTES)} {}

void BackupReceiveQueue::Feed(int channel, std::string_view bytes) {
  if (!ValidChannel(channel)) return;
  frames_[channel].Feed(bytes, [&](std::string&& text) { (void)Add(channel, std::move(text)); });
}

bool BackupReceiveQueue::Add(int channel, std::string text) {
  if (!ValidChannel(channel) || text.empty()) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  std::deque<std::string>& due = copiesDue_[channel];
  if (const auto copy = std::find(due.begin(), due.end(), text); copy != due.end()) {
    due.erase(copy);
    return false;
  }
  if (list_.size() >= MAX_BACKUP_QUEUE_TEXTS) {
    if (!fullLogged_) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
                 "%s: %zu received texts wait; further texts are dropped",
                 SectionName(channel).c_str(), list_.size());
    }
    fullLogged_ = true;
    return false;
  }
  fullLogged_ = false;
  list_.push_back(Entry{channel, std::move(text), session_[1 - channel]});
  return true;
}

std::optional<std::string> BackupReceiveQueue::Pop(bool linked) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!linked || list_.empty()) return std::nullopt;
  Entry entry = std::move(list_.front());
  list_.pop_front();
  const int other = 1 - entry.channel;
  const auto copy = std::find_if(list_.begin(), list_.end(), [&](const Entry& waiting) {
    return waiting.channel == other && waiting.text == entry.text;
  });
  if (copy != list_.end()) {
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
  session_[channel] = up ? ++sessions_ : 0;
  copiesDue_[channel].clear();
}

void BackupReceiveQueue::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  list_.clear();
  fullLogged_ = false;
  for (auto& due : copiesDue_) due.clear();
  for (FrameReader& frames : frames_) frames.Reset();
}

size_t BackupReceiveQueue::Size() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return list_.size();
}

}  // namespace skx::run
