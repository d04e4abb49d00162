// What the two ends of a mirror link say to each other besides the run's
// texts. The primary numbers its texts; it opens every connection with a
// hello that names its stream (one per run of the primary) and the number of
// the text that follows, so that the backup knows the number of every text
// on that connection. The backup answers with receipts naming the last text
// of the stream it applied; the primary keeps what is not confirmed and sends
// it again on the next connection, and the backup drops a text whose number
// it already took.
//
//   <CalcBackupLink Stream="S" Next="N"/>      the primary's hello
//   <CalcBackupLink Stream="S" Applied="N"/>   the backup's receipt
//
// An instance without them drops both as texts that are no CalcBackup
// message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skx::run {

struct BackupLinkText {
  enum class Kind { Hello, Receipt };
  Kind kind;
  uint64_t stream;
  uint64_t number;  // Next of a hello, Applied of a receipt
};

std::string BuildBackupHello(uint64_t stream, uint64_t next);
std::string BuildBackupReceipt(uint64_t stream, uint64_t applied);
// Nothing for any other text, a run's text among them.
std::optional<BackupLinkText> ParseBackupLinkText(std::string_view text);

}  // namespace skx::run
