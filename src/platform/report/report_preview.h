// The preview window: the pages of a report one below the other in a
// scrolled window, with a menu whose command "Exit" closes it; its owner may
// add further commands. Closing it, by the menu or the window's own close
// box, calls the close handler once.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/report/report_document.h"

namespace skx::report {

class PreviewWindow {
 public:
  PreviewWindow(const std::string& caption, std::function<void()> onClose);
  ~PreviewWindow();
  PreviewWindow(const PreviewWindow&) = delete;
  PreviewWindow& operator=(const PreviewWindow&) = delete;

  // Shows the pages (or an empty window before a report is there).
  void ShowDocument(const Document& document);
  void Show(int x, int y, int width, int height, bool minimised);
  void Close();
  bool IsOpen() const;
  // Adds a command to the window's menu, after "Exit".
  void AddMenuCommand(const std::string& text, std::function<void()> command);
  // Runs the menu command of that text as a click on it would; false when
  // the menu has none.
  [[nodiscard]] bool TriggerMenuCommand(const std::string& text);
  // A PNG of the window as it is on screen now.
  [[nodiscard]] bool SaveScreenshot(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace skx::report
