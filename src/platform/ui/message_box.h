// Message boxes, from any thread: a box asked for on a worker thread is
// shown on the user-interface thread while the worker waits.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/messages.h"

namespace skx::ui {

enum : unsigned {
  kBoxOk = 0x0,
  kBoxOkCancel = 0x1,
  kBoxAbortRetryIgnore = 0x2,
  kBoxYesNoCancel = 0x3,
  kBoxYesNo = 0x4,
  kBoxRetryCancel = 0x5,
  kBoxButtonMask = 0xF,
  kBoxIconError = 0x10,
  kBoxIconQuestion = 0x20,
  kBoxIconWarning = 0x30,
  kBoxIconInformation = 0x40,
  kBoxIconMask = 0xF0,
  kBoxDefault2 = 0x100,
  kBoxDefault3 = 0x200,
  kBoxDefaultMask = 0xF00,
};

// Returns the id of the button pressed (kIdOk, kIdYes ...). Closing the box
// gives kIdCancel when there is a Cancel button, else the only button's id.
int ShowMessageBox(Window* owner, std::string_view text, std::string_view caption, unsigned flags);

struct BoxRequest {
  Window* owner = nullptr;
  std::string text;  // Windows-1252
  std::string caption;
  unsigned flags = 0;
  bool onUiThread = false;  // where the box was shown
};

// The id of the default button of a box of these flags.
int DefaultBoxAnswer(unsigned flags);
// The ids of the buttons of a box, in order.
std::string BoxButtonNames(unsigned flags);  // e.g. "Yes/No"

// Replaces the boxes on screen (tests, tools): the answerer is called on
// the user-interface thread and returns the button id. An empty function
// shows real boxes again. Returns the previous answerer.
using BoxAnswerer = std::function<int(const BoxRequest& box)>;
BoxAnswerer SetBoxAnswerer(BoxAnswerer answerer);

}  // namespace skx::ui
