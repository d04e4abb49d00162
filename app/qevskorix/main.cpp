#include "platform/os/process.h"
#include "platform/ui/app.h"
#include "program/startup/command_line.h"
#include "program/startup/run_application.h"

int main(int argc, char** argv) {
  // What it opens for the user (a report window, an editor, a browser) stays
  // open after it.
  skx::os::SetChildrenOutliveUs(true);
  skx::ui::StartUi(&argc, argv);
  return skx::RunApplication(skx::ReadCommandLine(argc, argv), true);
}
