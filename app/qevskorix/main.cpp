#include "platform/ui/app.h"
#include "program/startup/command_line.h"
#include "program/startup/run_application.h"

int main(int argc, char** argv) {
  skx::ui::StartUi(&argc, argv);
  return skx::RunApplication(skx::ParseCommandLine(skx::CommandLineText(argc, argv)), true);
}
