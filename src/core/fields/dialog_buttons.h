// The OK and Cancel buttons of an edit dialog's command switch, written once.
#pragma once

#include <cstdint>

#include "platform/ui/messages.h"

namespace skx::ui {
struct Window;
}

namespace skx {

// OK runs confirm and then end(dialog, OK); Cancel runs end(dialog, Cancel).
// 1 when id was one of the two buttons, 0 for any other command.
template <typename Confirm, typename End>
intptr_t OkOrCancel(ui::Window* dialog, int id, Confirm&& confirm, End&& end) {
  if (id == ui::kIdOk) {
    confirm();
    end(dialog, ui::kIdOk);
    return 1;
  }
  if (id == ui::kIdCancel) {
    end(dialog, ui::kIdCancel);
    return 1;
  }
  return 0;
}

}  // namespace skx
