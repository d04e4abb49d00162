/*
 * Turns a box request into a button id, with or without a screen. The flags choose the buttons,
 * and one table of ids serves the real box, the default answer and the button names, so the three
 * agree. Each request runs on the user-interface thread, where an installed answerer comes first,
 * then the Qt box, then a line on standard error with the default answer.
 */
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <mutex>

#include "platform/os/cp1252.h"
#include "platform/ui/app.h"
#include "platform/ui/window_impl.h"

namespace skx::ui {
namespace {

std::mutex g_answererMutex;
BoxAnswerer g_answerer;

// Slots from count on hold 0 and must not be read as buttons.
struct ButtonSet {
  int ids[3];
  int count;
};

// The button field is a number, not a set of bits. kBoxOk and unknown values reach the default
// case, so count is at least 1 and ids[0] is a real button.
ButtonSet Buttons(unsigned flags) {
  switch (flags & kBoxButtonMask) {
    case kBoxOkCancel:
      return {{kIdOk, kIdCancel, 0}, 2};
    case kBoxAbortRetryIgnore:
      return {{kIdAbort, kIdRetry, kIdIgnore}, 3};
    case kBoxYesNoCancel:
      return {{kIdYes, kIdNo, kIdCancel}, 3};
    case kBoxYesNo:
      return {{kIdYes, kIdNo, 0}, 2};
    case kBoxRetryCancel:
      return {{kIdRetry, kIdCancel, 0}, 2};
    default:
      return {{kIdOk, 0, 0}, 1};
  }
}

const char* ButtonName(int id) {
  switch (id) {
    case kIdOk:
      return "OK";
    case kIdCancel:
      return "Cancel";
    case kIdAbort:
      return "Abort";
    case kIdRetry:
      return "Retry";
    case kIdIgnore:
      return "Ignore";
    case kIdYes:
      return "Yes";
    case kIdNo:
      return "No";
    default:
      return "?";
  }
}

QMessageBox::StandardButton QtButton(int id) {
  switch (id) {
    case kIdOk:
      return QMessageBox::Ok;
    case kIdCancel:
      return QMessageBox::Cancel;
    case kIdAbort:
      return QMessageBox::Abort;
    case kIdRetry:
      return QMessageBox::Retry;
    case kIdIgnore:
      return QMessageBox::Ignore;
    case kIdYes:
      return QMessageBox::Yes;
    case kIdNo:
      return QMessageBox::No;
    default:
      return QMessageBox::NoButton;
  }
}

// A text of many lines (an import naming a hundred cells) would make a box
// taller than the screen, its buttons out of reach: the box shows its first
// lines, and the whole text scrolls under "Show Details...".
constexpr qsizetype kBoxLinesShown = 12;
constexpr qsizetype kBoxCharactersShown = 1200;

// Takes whole lines until either limit is met, counting one character for each line break. With 20
// lines of 150 characters, seven lines count 7 * 151 = 1057 and an eighth would reach 1207, so
// seven are shown and the note says 13 more.
void SetBoxText(QMessageBox& mb, const QString& text) {
  const QStringList lines = text.split('\n');
  qsizetype shown = 0, characters = 0;
  while (shown < lines.size() && shown < kBoxLinesShown &&
         characters + lines[shown].size() <= kBoxCharactersShown)
    characters += lines[shown++].size() + 1;
  if (shown == lines.size()) {
    mb.setText(text);
    return;
  }
  // A first line over the character limit leaves shown at 0; it is shown whole rather than leaving
  // the box without any of the text.
  shown = std::max<qsizetype>(shown, 1);
  mb.setText(lines.mid(0, shown).join('\n') +
             QString("\n... and %1 more lines: Show Details...").arg(lines.size() - shown));
  mb.setDetailedText(text);
}

int RealBox(const BoxRequest& box) {
  ButtonSet set = Buttons(box.flags);
  // Alive comes first because the owner may have been destroyed before this runs; the box then has
  // no parent.
  QWidget* parent = Alive(box.owner) && box.owner->widget ? box.owner->widget->window() : nullptr;
  QMessageBox mb(parent);
  mb.setWindowTitle(ToQ(box.caption));
  SetBoxText(mb, ToQ(box.text));
  // Icons are numbers too: warning (0x30) has the bits of error and question together, so the
  // masked value is compared whole.
  switch (box.flags & kBoxIconMask) {
    case kBoxIconError:
      mb.setIcon(QMessageBox::Critical);
      break;
    case kBoxIconQuestion:
      mb.setIcon(QMessageBox::Question);
      break;
    case kBoxIconWarning:
      mb.setIcon(QMessageBox::Warning);
      break;
    case kBoxIconInformation:
      mb.setIcon(QMessageBox::Information);
      break;
    default:
      break;
  }
  QPushButton* buttons[3] = {};
  for (int i = 0; i < set.count; ++i) buttons[i] = mb.addButton(QtButton(set.ids[i]));
  int def = DefaultBoxAnswer(box.flags);
  for (int i = 0; i < set.count; ++i)
    if (set.ids[i] == def) mb.setDefaultButton(buttons[i]);
  // Escape and the close box answer Cancel, or the only button.
  for (int i = 0; i < set.count; ++i)
    if (set.ids[i] == kIdCancel || set.count == 1) mb.setEscapeButton(buttons[i]);
  mb.exec();
  for (int i = 0; i < set.count; ++i)
    if (mb.clickedButton() == buttons[i]) return set.ids[i];
  // No listed button was recorded as clicked.
  return set.count == 1 ? set.ids[0] : kIdCancel;
}

}  // namespace

// kBoxYesNo | kBoxDefault2 gives index 1, kIdNo. A default beyond the last button falls back to
// the first: kBoxYesNo | kBoxDefault3 gives index 2 of 2 buttons, so kIdYes.
int DefaultBoxAnswer(unsigned flags) {
  ButtonSet set = Buttons(flags);
  int which = (flags & kBoxDefaultMask) == kBoxDefault2   ? 1
              : (flags & kBoxDefaultMask) == kBoxDefault3 ? 2
                                                          : 0;
  if (which >= set.count) which = 0;
  return set.ids[which];
}

std::string BoxButtonNames(unsigned flags) {
  ButtonSet set = Buttons(flags);
  std::string names;
  for (int i = 0; i < set.count; ++i) {
    if (i) names += "/";
    names += ButtonName(set.ids[i]);
  }
  return names;
}

BoxAnswerer SetBoxAnswerer(BoxAnswerer answerer) {
  std::lock_guard<std::mutex> lock(g_answererMutex);
  BoxAnswerer old = std::move(g_answerer);
  g_answerer = std::move(answerer);
  return old;
}

int ShowMessageBox(Window* owner, std::string_view text, std::string_view caption, unsigned flags) {
  BoxRequest box;
  box.owner = owner;
  box.text = std::string(text);
  box.caption = std::string(caption);
  box.flags = flags;
  // Stays the result when there is neither an answerer nor a screen.
  int answer = DefaultBoxAnswer(flags);
  // Shown on the user-interface thread; a worker waits for the answer.
  RunOnUiThread(
      [&] {
        box.onUiThread = IsUiThread();
        BoxAnswerer answerer;
        {
          // Copied under the lock but called after its release, so an answerer can itself call
          // SetBoxAnswerer or show another box without locking the mutex twice.
          std::lock_guard<std::mutex> lock(g_answererMutex);
          answerer = g_answerer;
        }
        if (answerer) {
          answer = answerer(box);
        } else if (UiStarted()) {
          answer = RealBox(box);
        } else {
          // No screen at all: say it on standard error, take the default.
          std::fprintf(stderr, "[%s] %s\n", os::Cp1252ToUtf8(box.caption).c_str(),
                       os::Cp1252ToUtf8(box.text).c_str());
        }
      },
      true);
  return answer;
}

}  // namespace skx::ui
