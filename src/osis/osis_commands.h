// The feed's one entry for commands: each one-character scoreboard command
// of the run window becomes the messages that describe it, in a fixed order.
#pragma once

namespace skx::osis {

// Builds and sends the command's messages; nothing when no feed channel is
// open or the command has none. Always 1.
int SendOsisCommand(char command);

// The full refresh of a client ('%' and 'I'): event overview, segment
// start, best-scores ranking, the performance lists, the element and
// deduction lists and the clock.
void SendOsisRefresh(char command);

// The file transfer 'Y' queued by the output server: the file copied to
// each configured destination folder, then the text sent as it stands.
void SendOsisFileTransfer();

}  // namespace skx::osis
