// The registries of open channels: one of every channel an owner opened
// (shown by the connection status window), and one of the live feed's
// channels (its per-interface commands). Both hold references to channels
// that their owners keep; user-interface thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "core/channels/channel.h"

namespace skx {

inline constexpr int CHANNEL_REGISTRY_SLOTS = 20;

// Stores the channel in the first slot that is empty or already holds it:
// 1, or 0 when every slot holds another channel.
int RegisterChannel(Channel* channel);
int RegisterOsisChannel(Channel* channel);

// Empties every slot whose channel has the same section and alias. 0.
int UnregisterChannel(Channel* channel);
int UnregisterOsisChannel(Channel* channel);

// The channel in a slot, or null.
Channel* RegisteredChannel(int slot);
Channel* RegisteredOsisChannel(int slot);

// Rows of the connection status window.
inline constexpr int32_t CONN_ICON_LINK_DOWN = 0;
inline constexpr int32_t CONN_ICON_LINK_UP = 1;
inline constexpr int32_t CONN_ICON_EMPTY = 2;

struct ConnStatusRow {
  char rowName[64];
  char rowAddress[64];
  char rowRole[16];
  char rowPort[16];
  int32_t rowIcon;
};

// Empties all rows (icon 2); unless clearOnly, fills rows from the first on
// with one row per registered channel in slot order.
void FillConnStatusRows(bool clearOnly);

// Row 0..19.
ConnStatusRow* ConnStatusRowAt(int row);

// The steps of resending the feed's start-up data to one interface belong to
// the live feed and the judges' system link, which register them here.
struct OsisResendHooks {
  std::function<void(int32_t osisPrivate, int32_t osisIndex)> selectOsisChannel;
  std::function<void(char command)> sendScoreboardCommand;
  std::function<void()> resetOsisChannelSelection;
};
OsisResendHooks SetOsisResendHooks(OsisResendHooks hooks);

// For command 52000 + slot: resends the start-up data ('%') to the OSIS
// interface of that slot; an empty slot does nothing.
void ResendOsisInitToInterface(int slot);

}  // namespace skx
