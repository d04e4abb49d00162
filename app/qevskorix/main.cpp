#include <string>

#include "core/startup/command_line.h"
#include "core/startup/run_application.h"
#include "platform/ui/app.h"

int main(int argc, char** argv) {
  skx::ui::StartUi(&argc, argv);
  const std::string commandLine = skx::CommandLineText(argc, argv);
  return skx::RunApplication(commandLine.c_str(), true);
}
