#include "run/mirror/backup_transport.h"

#include <atomic>

#include "core/log/log.h"

namespace skx::run {

namespace {
std::atomic<bool> gClientMode{false};
}  // namespace

int StartBackupReception() { return 0; }
void RestartBackupChannels() {}
int CloseBackupChannels() { return 0; }

void SendBackupText(const std::string& text) {
  if (text.empty()) return;
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Backup out: %s", text.c_str());
}

bool IsBackupClient() { return gClientMode.load(); }
void SetBackupClientMode(bool clientOnly) { gClientMode.store(clientOnly); }
bool AnyBackupChannelConnected() { return false; }

}  // namespace skx::run
