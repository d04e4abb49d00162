// Waits, in the event loop of a test that opens a modal window of the
// system's kit, for the window to be on screen and hands it to the test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

namespace skx::ui {

// Calls act with the first visible top-level window of that kind once one
// is on screen (tried every 10 ms, 200 times); a test failure naming what
// when none comes.
template <typename Window>
void WhenShown(const std::function<void(Window&)>& act, const std::string& what,
               int tries = 200) {
  QTimer::singleShot(tries == 200 ? 0 : 10, [act, what, tries] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* window = qobject_cast<Window*>(widget);
      if (window == nullptr || !window->isVisible()) continue;
      act(*window);
      return;
    }
    if (tries > 0)
      WhenShown(act, what, tries - 1);
    else
      ADD_FAILURE() << "no " << what << " opened";
  });
}

}  // namespace skx::ui
