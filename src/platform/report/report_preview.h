// The preview window: one page of a report at a time in a scrolled view,
// with a tool bar and keys to move between pages (first, previous, page
// number, next, last) and to zoom (fit width, fit page, steps of 25 % to
// 400 %), as PDF viewers have them. Its menu has "Exit", which closes it;
// its owner adds further commands (print, export) to the menu, the tool bar
// and the keys. Closing it, by the menu or the window's own close box,
// calls the close handler once.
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

  // Shows the first page of the pages (or an empty window before a report
  // is there); the window keeps its own copy.
  void ShowDocument(const Document& document);
  void Show(int x, int y, int width, int height, bool minimised);
  void Close();
  bool IsOpen() const;
  // Adds a command to the window's menu, after "Exit".
  void AddMenuCommand(const std::string& text, std::function<void()> command);
  // Adds a command to the tool bar and the menu "File", with its keys
  // ("Ctrl+P").
  void AddFileCommand(const std::string& text, const std::string& keys,
                      std::function<void()> command);
  // Runs the command of that text (menu or tool bar) as a click on it would;
  // false when there is none.
  [[nodiscard]] bool TriggerMenuCommand(const std::string& text);
  // Runs the command bound to the keys ("Ctrl++", "PgDown") as pressing
  // them would; false when no command has them.
  [[nodiscard]] bool PressKeys(const std::string& keys);

  // Pages are counted from 1; 0 pages before a report is shown.
  int PageCount() const;
  int CurrentPage() const;
  void GoToPage(int page);
  // The shown page's scale: 1 is its size at 100 %.
  double Zoom() const;
  // A PNG of the window as it is on screen now.
  [[nodiscard]] bool SaveScreenshot(const std::string& path) const;
  // A PNG of the page as the view shows it, without the window around it.
  [[nodiscard]] bool SavePageImage(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace skx::report
