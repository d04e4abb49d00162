// The keep-alive thread of a TCP channel: while the link is up it writes one
// zero byte a second, between the owner's frames, never inside one.
#pragma once

#include <memory>

#include "core/channels/channel.h"

namespace skx {

struct ChannelSession;
struct KeepAliveRun;

// Starts the thread when [General] "KeepAlive" is 1, after stopping the
// channel's earlier one.
void StartKeepAlive(Channel* channel);

// Ends the channel's keep-alive thread.
void StopKeepAlive(Channel* channel);

// The thread's body.
void KeepAliveThread(Channel* channel, std::shared_ptr<ChannelSession> session,
                     std::shared_ptr<KeepAliveRun> run);

}  // namespace skx
