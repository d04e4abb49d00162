#include "scoring/judges/panel_position_order.h"

namespace skx::scoring {

int16_t PanelPositionOrder[PANEL_POSITIONS];

void ResetPanelPositionOrder() {
  for (int p = 0; p < PANEL_POSITIONS; ++p) PanelPositionOrder[p] = static_cast<int16_t>(p);
}

void SetPanelPositionOrder(const char* judgeOrder) {
  bool ended = false;
  for (int p = 0; p < PANEL_POSITIONS; ++p) {
    const char letter = ended ? '\0' : judgeOrder[p];
    if (letter == '\0') ended = true;
    const int column = letter - 'a';
    PanelPositionOrder[p] =
        static_cast<int16_t>(column >= 0 && column < PANEL_POSITIONS ? column : -1);
  }
}

}  // namespace skx::scoring
