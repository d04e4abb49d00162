// Drawing for owner-drawn controls (kMsgDrawItem).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ui/messages.h"

namespace skx::ui {

enum class Edge { Raised, Sunken, Etched, Bump };

// One horizontal and one vertical value are joined with |. Left and top are zero, so testing them
// with & never succeeds; they hold when the other bits are absent.
enum : unsigned {
  kTextLeft = 0x0,
  kTextCenter = 0x1,
  kTextRight = 0x2,
  kTextTop = 0x0,
  kTextVCenter = 0x4,
  kTextBottom = 0x8,
};

void FillRect(Canvas* canvas, Rect rect, uint32_t rgb);
void DrawEdge(Canvas* canvas, Rect rect, Edge edge);
void DrawText(Canvas* canvas, Rect rect, std::string_view text, unsigned align, uint32_t rgb);
void DrawFocusRect(Canvas* canvas, Rect rect);

}  // namespace skx::ui
