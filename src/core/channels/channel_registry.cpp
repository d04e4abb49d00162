/*
 * Keeps two separate tables of channel pointers, one general and one for OSIS, and serves them by
 * slot number. The status rows are a snapshot built from the general table alone, while the resend
 * goes through the OSIS table and hooks set from outside. The tables do not own the channels, so a
 * channel has to be unregistered before its record goes away.
 */
#include "core/channels/channel_registry.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>

#include "core/channels/channel_session.h"
#include "core/util/text_copy.h"

namespace skx {
namespace {

Channel* ChannelRegistry[CHANNEL_REGISTRY_SLOTS] = {};
Channel* OsisChannelRegistry[CHANNEL_REGISTRY_SLOTS] = {};
ConnStatusRow StatusRows[CHANNEL_REGISTRY_SLOTS] = {};
OsisResendHooks ResendHooks;

// Takes the first slot that is free or already holds this pointer; a full table stays unchanged
// and gives 0.
int Register(Channel* (&slots)[CHANNEL_REGISTRY_SLOTS], Channel* channel) {
  for (Channel*& slot : slots) {
    if (slot == nullptr || slot == channel) {
      slot = channel;
      return 1;
    }
  }
  return 0;
}

// Matches by section and alias, not by pointer, so both must still read as they did at
// registration: clear the record only afterwards. The other channels keep their slot numbers.
void Unregister(Channel* (&slots)[CHANNEL_REGISTRY_SLOTS], const Channel* channel) {
  for (Channel*& slot : slots) {
    if (slot != nullptr && std::strcmp(slot->section, channel->section) == 0 &&
        std::strcmp(slot->alias, channel->alias) == 0) {
      slot = nullptr;
    }
  }
}

// The peer address, which the worker of a server rewrites on each accept.
net::SocketAddress PeerOf(const Channel* channel) {
  // The copied pointer keeps the session and its mutex alive even if the channel is closed
  // meanwhile.
  const std::shared_ptr<ChannelSession> session = channel->session.get();
  if (!session) return channel->peerAddress;
  std::lock_guard<std::mutex> lock(session->mutex);
  return channel->peerAddress;
}

}  // namespace

int RegisterChannel(Channel* channel) { return Register(ChannelRegistry, channel); }
int RegisterOsisChannel(Channel* channel) { return Register(OsisChannelRegistry, channel); }

int UnregisterChannel(Channel* channel) {
  Unregister(ChannelRegistry, channel);
  return 0;
}

int UnregisterOsisChannel(Channel* channel) {
  Unregister(OsisChannelRegistry, channel);
  return 0;
}

Channel* RegisteredChannel(int slot) {
  return slot >= 0 && slot < CHANNEL_REGISTRY_SLOTS ? ChannelRegistry[slot] : nullptr;
}

Channel* RegisteredOsisChannel(int slot) {
  return slot >= 0 && slot < CHANNEL_REGISTRY_SLOTS ? OsisChannelRegistry[slot] : nullptr;
}

void FillConnStatusRows(bool clearOnly) {
  // All rows are emptied first, so none survives from a longer earlier list.
  for (ConnStatusRow& row : StatusRows) {
    row = ConnStatusRow{};
    row.rowIcon = CONN_ICON_EMPTY;
  }
  if (clearOnly) return;
  int next = 0;
  for (Channel* channel : ChannelRegistry) {
    if (channel == nullptr) continue;
    // Rows are packed: channels in slots 0 and 3 fill rows 0 and 1, so a row number is not a slot
    // number.
    ConnStatusRow& row = StatusRows[next++];
    CopyText(row.rowName, channel->alias);
    const std::string address = "IP " + net::DottedAddress(PeerOf(channel));
    CopyText(row.rowAddress, address.c_str());
    CopyText(row.rowRole, channel->isServer == 1 ? "Server" : "Client");
    std::snprintf(row.rowPort, sizeof row.rowPort, "%d ", static_cast<int>(channel->tcpPort));
    row.rowIcon = channel->linkUp == 1 ? CONN_ICON_LINK_UP : CONN_ICON_LINK_DOWN;
  }
}

// Points into the shared table, whose contents change with the next fill.
ConnStatusRow* ConnStatusRowAt(int row) {
  return row >= 0 && row < CHANNEL_REGISTRY_SLOTS ? &StatusRows[row] : nullptr;
}

OsisResendHooks SetOsisResendHooks(OsisResendHooks hooks) {
  // After the swap the parameter holds the previous hooks, which the caller can put back later.
  std::swap(ResendHooks, hooks);
  return hooks;
}

void ResendOsisInitToInterface(int slot) {
  Channel* channel = RegisteredOsisChannel(slot);
  if (channel == nullptr) return;
  // The selection must come before the command and is reset after it; a hook that is not set is
  // skipped.
  if (ResendHooks.selectOsisChannel) {
    ResendHooks.selectOsisChannel(channel->osisPrivate, channel->osisIndex);
  }
  if (ResendHooks.sendScoreboardCommand) ResendHooks.sendScoreboardCommand('%');
  if (ResendHooks.resetOsisChannelSelection) ResendHooks.resetOsisChannelSelection();
}

}  // namespace skx
