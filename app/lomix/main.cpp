#include "platform/os/process.h"
#include "platform/ui/app.h"
#include "viewer/app/report_viewer.h"

int main(int argc, char** argv) {
  // The PDF it opens for the user stays open after it.
  skx::os::SetChildrenOutliveUs(true);
  skx::ui::StartUi(&argc, argv);
  return skx::viewer::RunReportViewer();
}
