#include "platform/ui/app.h"
#include "viewer/app/report_viewer.h"

int main(int argc, char** argv) {
  skx::ui::StartUi(&argc, argv);
  return skx::viewer::RunReportViewer();
}
