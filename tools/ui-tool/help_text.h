// The texts of ui-tool --help around the command reference.
#pragma once

namespace ui_tool {

// Printed in two ways: on stdout as the start of --help, and on stderr below the message when
// Usage reports an error. The harness is given the same text. It therefore has to make sense
// alone, without kHelp after it. The options listed here are repeated in the comment at the top of
// main.cpp, so a new option needs a change in both places.
inline constexpr const char* kUsage =
    "usage: ui-tool [--workdir DIR] [--set Section.Key=Value ...] [--switch /Name ...]\n"
    "               [--fake-clock] [--timeout SECONDS] [--screen WxH[,V]] [--draw-seed N]\n"
    "               [--dpi N] [--program-affinity]\n"
    "               SCRIPT|-\n";

// Printed between kUsage and the command reference, which is why it starts with an empty line and
// ends with the heading "Commands:". Several numbers are copies of constants in main.cpp and have
// to change with them: 120 seconds is kDefaultTimeoutSeconds and 10 seconds is kStopGraceSeconds.
// The time-out covers the whole run because Run sets one deadline before the first start: if
// building the tables takes 30 of 120 seconds, the second start has 90 left. Exit code 3,
// kStartAgain, is not listed since it passes only from the child to Run.
inline constexpr const char* kHelp =
    "\n"
    "Runs the results program offscreen, in the working folder DIR, with\n"
    "the switches given (default /datadir:data; a switch with a value is one argument,\n"
    "\"/affinity 255\"), and plays SCRIPT (- reads standard input) once the main window is\n"
    "up. A relative SCRIPT is read from the folder ui-tool was started in; the switches'\n"
    "paths and the paths inside the script are taken in DIR. When the script ends the\n"
    "program is closed through its normal shutdown. DIR must be there; a /datadir folder\n"
    "that is not there or holds no tables yet gets them as on the program's first start.\n"
    "A first start that only builds the tables, or upgrades those of an old data folder,\n"
    "ends with 1; the program is then started again and the script plays from its first\n"
    "line once more. Each start runs in a child process of its own, which\n"
    "ends with ui-tool however ui-tool ends: on SIGTERM or SIGINT the program is asked to\n"
    "end (SIGTERM, SIGKILL after 10 seconds) and ui-tool then ends by that signal; killed,\n"
    "ui-tool takes the program with it.\n"
    "Before the first start DIR gets the links Lomix (the report viewer built with\n"
    "ui-tool) and reports (this checkout's report definitions) where nothing of either\n"
    "name is there, as scripts/run does.\n"
    "The program runs on every processor (\"/affinity -1\" is added) unless a /affinity\n"
    "switch is given or --program-affinity keeps the program's own default, the first\n"
    "processor.\n"
    "--screen gives the program a primary screen of W x H pixels on a desktop V pixels\n"
    "wide (default W), for the windows it places by the screens.\n"
    "--draw-seed makes the random draws (start numbers, random world ranks) repeat for the\n"
    "same N.\n"
    "--dpi sizes the dialog fonts, and dialog units with them, for N dots per inch\n"
    "(default 96; a desktop set to larger fonts has 120).\n"
    "\n"
    "Exit codes: 0 every line passed; 1 the first failed expectation (line, what was\n"
    "expected and what was found go to stderr); 2 a malformed script (with its line\n"
    "number), a usage error, no working folder, a start-up that ended early, or the\n"
    "time-out (--timeout, default 120 seconds, for the whole run).\n"
    "\n"
    "The script: one command a line; words separated by blanks; \"quoted\" words for texts\n"
    "with blanks (\\\" and \\\\ inside quotes); # starts a comment. Texts are UTF-8. IDs\n"
    "are control ids of the addressed window, or a control's caption, or the caption of the\n"
    "static text before it; rows and columns count from 0, relative\n"
    "paths are taken from the working folder.\n"
    "\n"
    "Addressing: lines act on the addressed window, at first the main window. When a line\n"
    "opens a modal dialog, the lines after it act on that dialog and run inside it until\n"
    "one of them ends it; then the window addressed before is addressed again. Modeless\n"
    "windows (the log window LOGGING_DLG, the run window) are addressed with window or\n"
    "wait-window and their template name.\n"
    "\n"
    "Answers: a message box, file, folder or print chooser, or context menu is answered by\n"
    "the line right after the line that opens it (box, file, folder, printer, popup), also\n"
    "when it opens a moment later from a timer: an answer line lets the program run (and\n"
    "the fake clock move) for up to 5 seconds until it is asked for. Boxes of the start-up\n"
    "are answered by the first lines. A box nothing answers, or an answer line nothing\n"
    "asks for within those 5 seconds, fails the script.\n"
    "\n"
    "Commands:\n";

// Printed last, after the command reference. The order of its lines matters, as it shows the
// addressing rules of kHelp at work: the box line answers the start-up, the menu line opens a
// modal dialog, and the lines after it act on that dialog until OK ends it. Only then can
// LOGGING_DLG be addressed. "Program version:" is a label, found through the static text before
// the control, while 2953 is a plain control id.
inline constexpr const char* kExample =
    "\n"
    "Example:\n"
    "  box \"List of elements empty!\" OK   # the start-up's box on a new data folder\n"
    "  menu 40001                          # Help > About: the modal About box opens\n"
    "  expect-text \"Program version:\" \"1.0.0\"  # ... and the lines run inside it (by label)\n"
    "  screenshot about.png\n"
    "  press OK                            # OK ends it; the main window is addressed again\n"
    "  window LOGGING_DLG\n"
    "  expect-cell 2953 0 0 \"...\"\n"
    "  print 2953 0 0\n";

}  // namespace ui_tool
