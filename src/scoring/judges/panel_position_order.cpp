/*
 * Holds the shared mapping from printed position to judge column and rewrites it as a whole.
 */
#include "scoring/judges/panel_position_order.h"

namespace skx::scoring {

int16_t PanelPositionOrder[JUDGE_SLOTS];

void ResetPanelPositionOrder() {
  for (int p = 0; p < JUDGE_SLOTS; ++p) PanelPositionOrder[p] = static_cast<int16_t>(p);
}

void SetPanelPositionOrder(const char* judgeOrder) {
  bool ended = false;
  for (int p = 0; p < JUDGE_SLOTS; ++p) {
    // After the terminator no further character is read, so a short text is allowed.
    const char letter = ended ? '\0' : judgeOrder[p];
    if (letter == '\0') ended = true;
    const int column = letter - 'a';
    PanelPositionOrder[p] = static_cast<int16_t>(column >= 0 && column < JUDGE_SLOTS ? column : -1);
  }
}

}  // namespace skx::scoring
