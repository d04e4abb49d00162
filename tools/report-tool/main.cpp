// report-tool DATADIR REPORT.RPT [--formula NAME=VALUE ...] [--select FORMULA]
//             --pdf OUT.pdf [--workdir DIR]
// Lays out a report definition over a data folder's tables and writes the
// PDF, as the viewer does for a PDF job but without a job record. A formula
// value is a literal, the text as given; --select replaces the report's own
// selection formula. Prints the number of pages. A definition that cannot
// be read (one that is not there included) or laid out ends with status 4,
// as a failed job does, its message naming the file (and line); usage and
// I/O errors end with 2.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/harness.h"
#include "platform/os/cp1252.h"
#include "platform/os/paths.h"
#include "platform/report/report.h"
#include "platform/report/report_pdf.h"
#include "platform/ui/app.h"

namespace {
constexpr int kExitReportFailed = 4;
}

int main(int argc, char** argv) {
  skx::harness::Harness harness(
      "report-tool",
      "report-tool DATADIR REPORT.RPT [--formula NAME=VALUE ...] [--select FORMULA]\n"
      "                   --pdf OUT.pdf [--workdir DIR]\n"
      "Exit codes: 0 done; 2 a usage or I/O error; 4 a definition that is not there or\n"
      "cannot be read or laid out over the data folder, as a failed job (its message names\n"
      "the file, and the line where there is one).\n");
  const skx::harness::Options& options = harness.options();
  // The selection and the formulas are texts; the folder, definition and
  // PDF file are names.
  if (!harness.Parse(argc, argv,
                     {{}, {"--select", "--pdf"}, {"--formula"}, {"--select", "--formula"}}) ||
      options.args.size() != 2 || !options.Has("--pdf"))
    return harness.Usage();
  const std::string data = harness.InWorkdir(options.args[0]);
  const std::string missing = skx::harness::MissingDataFolder(
      options.workdir.empty() ? skx::os::CurrentFolder() : options.workdir, data, options.args[0]);
  if (!missing.empty()) return harness.Fail(missing);
  // The tool never needs a screen.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  skx::ui::StartUiDefault();

  const auto refused = [&](const std::string& error) {
    (void)harness.Fail(skx::os::Cp1252ToUtf8(error));
    return kExitReportFailed;
  };
  std::string error;
  const std::string definition = harness.InWorkdir(options.args[1]);
  auto report = skx::report::Report::Open(definition, &error);
  if (report == nullptr) return refused(error);
  if (options.Has("--select") && !report->SetSelectionFormula(options.extra.at("--select"), &error))
    return harness.Fail("invalid selection formula: " + skx::os::Cp1252ToUtf8(error));
  const auto found = options.lists.find("--formula");
  if (found != options.lists.end()) {
    for (const std::string& pair : found->second) {
      const size_t eq = pair.find('=');
      if (eq == std::string::npos || eq == 0) return harness.Usage();
      if (!report->SetFormulaValue(pair.substr(0, eq), pair.substr(eq + 1)))
        std::fprintf(stderr, "report-tool: the report has no formula %s\n",
                     skx::os::Cp1252ToUtf8(pair.substr(0, eq)).c_str());
    }
  }
  const std::string pdf = harness.InWorkdir(options.extra.at("--pdf"));
  report->SetTitle(pdf.substr(pdf.find_last_of('/') + 1));
  if (!report->Run(data, &error)) return refused(error);
  if (!skx::report::WritePdf(report->document(), pdf, &error))
    return harness.Fail(skx::os::Cp1252ToUtf8(error));
  std::printf("pages\n%zu\n", report->document().pages.size());
  return skx::harness::EXIT_DONE;
}
