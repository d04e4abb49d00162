// The four lines to the judges' scoring system, INI sections "IRJudge1" to
// "IRJudge4" (serial port, TCP client or TCP server), and the hidden window
// that receives their notifications and the link's timers.
#pragma once

#include <cstddef>

#include <cstdint>
#include <functional>
#include <string>

#include "core/channels/channel.h"

namespace skx::ui {
struct Window;
}

namespace skx::run {

// The list box of the channels' descriptions.
inline constexpr uint32_t JUDGES_LINE_LIST_ID = 2211;

// The hidden window of the link; null before OpenIRJudge.
extern ui::Window* JudgeOutWindow;
// 1 once OpenIRJudge ran: the run window then asks before scoring a
// performance that not every judge confirmed.
extern int JudgesSystemLinkActive;

// Line 0-3, or null.
Channel* IRJudgeLineChannel(int line);

// Reads the settings, builds the maps, creates the window and opens the
// configured lines (a TCP server only by RestartIRJudge); ask 1 offers to
// send the current performance. 0.
int OpenIRJudge(int ask);
// Closes and clears the four lines.
void CloseIRJudge();
// Closes the lines and opens again those of the active configuration.
void RestartIRJudge();
// Configures and opens one line when it belongs to the active configuration.
int ReopenIRJudgeLine(int line, const char* section);

// Lines of one judges' line applied in one turn of the event loop.
inline constexpr size_t JUDGES_LINES_PER_TURN = 16;

// The lines' receive callback: reads and processes up to
// JUDGES_LINES_PER_TURN complete lines and asks for another turn while more
// wait. 0 when the channel does not run.
intptr_t IRJudgeReceiveByte(ui::Window* window, unsigned message, uintptr_t wParam,
                            intptr_t lParam);

// A complete received line: logged; unless no competitor is on the ice or
// the panel is locked (all but 's', 'X', 'Z'), timing-logged, applied and
// mirrored to the backup instance.
void ProcessReceivedLine(const std::string& line);

// Where received and replayed lines are mirrored to the backup instance
// (logged only until the mirror is installed); returns the previous one.
using JudgesLineMirror = std::function<void(const std::string& line)>;
JudgesLineMirror SetJudgesLineMirror(JudgesLineMirror mirror);
void MirrorJudgesLine(const std::string& line);

// Where the live feed's review action goes after "ZR".
void SetReviewAction(std::function<void()> action);

// The procedure of the hidden window.
intptr_t JudgeOutProc(ui::Window* window, unsigned message, uintptr_t wParam, intptr_t lParam);

}  // namespace skx::run
