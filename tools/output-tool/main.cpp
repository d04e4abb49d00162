// output-tool DATADIR job INDEX EVT_ID CAT_ID SCP_ID [--stnum N] [--dest LETTER]
//             [--pdf OUT.pdf] [--workdir DIR] [--set Section.Key=Value] [--switch /Name]
// output-tool DATADIR menu [--workdir DIR] [--set Section.Key=Value]
// output-tool DATADIR show|distribute EVT_ID CAT_ID SCP_ID FIELD=VALUE...
//             [--workdir DIR] [--set Section.Key=Value]
// Prepares the report job of that index for the level as the Output menu
// does in batch mode (no level choice, no schedule question; --stnum answers
// the entry choice of reports 128-132, none cancels it), fills the report
// tables, and prints the fields of the job record: report path, selection
// formula, title, the formula slots (NAME=VALUE) and the mode.
// With --pdf the selection is first checked against the report as the
// engine reads it, then the job goes to the Lomix of the working folder as
// a PDF export into OUT.pdf; exit 0 when it reports success, 1 otherwise.
// "menu" prints the entries of the Output menu as the INI file gives them
// (command, kind, caption), each item followed by its output items.
// "show" and "distribute" make an output definition of the OOU_* fields
// given (OOU_ORISID=C73B OOU_ISPDF=1 ...), open the notification channels,
// load the level as the output level and run the definition as the output
// list's Show (mode 1) or Distribute (mode 2) does; report jobs it queues go
// to the Lomix of the working folder one after the other. The calls that
// reached feeds still to come are printed as CALL lines. Exit 1 when a job
// failed, a PDF to be distributed was not sent, a result, commentator or
// ODF file to be distributed was not written, or Show made nothing where an
// error box says so (its box says why).
// output-tool --workdir DIR oqu-add FIELD=VALUE... [--switch /standalone]
// appends one row to the working folder's output queue table (OQU, or OQUS
// for a stand-alone instance) as a job writer outside the program does: the
// fields given, OQU_ID the next number unless given, OQU_STAT 'A' unless
// given; then raises the settings-store signal "NewOquJob". Prints OQU_ID.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/harness.h"
#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/database_open.h"
#include "core/util/registry_text.h"
#include "core/util/text_copy.h"
#include "definition_run.h"
#include "outputs/output_queue/output_queue_table.h"
#include "outputs/output_windows/output_menu.h"
#include "outputs/report_jobs/job_preparation.h"
#include "outputs/report_jobs/report_execution.h"
#include "outputs/report_jobs/report_parameters.h"
#include "outputs/report_jobs/viewer_launch.h"
#include "outputs/report_queue/report_queue.h"
#include "outputs/report_tables/report_table_services.h"
#include "platform/os/clock.h"
#include "platform/os/cp1252.h"
#include "platform/os/paths.h"
#include "platform/report/report.h"
#include "platform/ui/app.h"
#include "platform/xbase/field.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "scoring/elements/element_list_load.h"
#include "setup/entries/entry_number_order.h"
#include "setup/level_lists/setup_lists_load.h"

namespace {

using skx::harness::EXIT_DIFFERENCE;
using skx::harness::EXIT_DONE;
using skx::harness::EXIT_USAGE;

int chosenStartNumber = -1;

bool ParseNumber(const std::string& text, int32_t* value) {
  char* end = nullptr;
  const long number = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || number < -1 || number > INT32_MAX) return false;
  *value = static_cast<int32_t>(number);
  return true;
}

std::string Utf8(const char* text) { return skx::os::Cp1252ToUtf8(text); }

void PrintRecord(const skx::viewer::ViewerJob& record) {
  std::printf("REPORT_PATH\tSELECTION\tTITLE");
  for (int i = 0; i < skx::viewer::kFormulaSlots - 1; ++i) std::printf("\tF%02d", i + 1);
  std::printf("\tMODE\n");
  std::printf("%s\t%s\t%s", Utf8(record.ReportPath).c_str(), Utf8(record.SelectionFormula).c_str(),
              Utf8(record.Title).c_str());
  for (int i = 0; i < skx::viewer::kFormulaSlots - 1; ++i) {
    const skx::viewer::FormulaSlot& slot = record.Formulas[i];
    std::printf("\t%s",
                slot.Name[0] == '\0' ? "" : (Utf8(slot.Name) + "=" + Utf8(slot.Value)).c_str());
  }
  std::printf("\t%c\n", record.Mode != 0 ? record.Mode : ' ');
}

// The engine's own reading of the job: the report file, the selection, and
// every table and field the report reads in the data folder.
bool CheckAgainstReport(const skx::outputs::PreparedReport& prepared, std::string* error) {
  if (prepared.reportPath.empty()) return false;  // the warning said which file is missing
  auto report = skx::report::Report::Open(prepared.reportPath, error);
  if (report == nullptr) return false;
  if (!report->SetSelectionFormula(prepared.formula, error)) return false;
  return report->Run(skx::DataFolder, error);
}

// Hands the job to the viewer and waits for its verdict.
int ExportThroughViewer(skx::outputs::OutputJob& job, skx::outputs::PreparedReport prepared,
                        const std::string& pdf) {
  const size_t slash = pdf.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : pdf.substr(0, slash);
  prepared.title = pdf.substr(slash == std::string::npos ? 0 : slash + 1);
  job.OQU_ODEST = skx::outputs::DEST_PDF;
  job.OQU_NODIAG = 1;
  skx::CopyText(job.OutputFolder, folder.c_str());
  return skx::outputtool::RunThroughViewer(job, prepared) ? EXIT_DONE : EXIT_DIFFERENCE;
}

int RunJob(skx::harness::Harness& harness, const int32_t ids[4]) {
  const skx::harness::Options& options = harness.options();
  skx::block::Live->LoadedEventId = ids[1];
  skx::block::Live->LoadedCategoryId = ids[2];
  skx::block::Live->LoadedSegmentId = ids[3];
  skx::outputs::MenuOutput output;
  skx::CopyText(output.destination, "");
  skx::outputs::ClearReportQueue();
  if (skx::outputs::QueueMenuReport(ids[0], false, true, output) != 0 ||
      skx::outputs::QueuedJobCount() == 0)
    return harness.Fail("the report cannot be made for this level");
  skx::outputs::OutputJob& job = skx::outputs::ReportQueue()[0];
  if (options.Has("--dest")) job.OQU_ODEST = options.extra.at("--dest")[0];
  skx::outputs::PreparedReport prepared = skx::outputs::PrepareViewerJob(job);
  skx::viewer::ViewerJob record{};
  skx::outputs::FillViewerJob(record, job, prepared);
  PrintRecord(record);
  if (!options.Has("--pdf")) return EXIT_DONE;
  std::string error;
  if (!CheckAgainstReport(prepared, &error)) {
    if (!error.empty()) std::fprintf(stderr, "output-tool: %s\n", Utf8(error.c_str()).c_str());
    return EXIT_DIFFERENCE;
  }
  return ExportThroughViewer(job, prepared, harness.InWorkdir(options.extra.at("--pdf")));
}

int PrintMenu() {
  std::printf("COMMAND\tKIND\tTEXT\n");
  for (const skx::outputs::OutputMenuEntry& entry : skx::outputs::ReadOutputMenuEntries()) {
    std::printf("%d\t%c\t%s\n", skx::outputs::OUTPUT_MENU_COMMAND_BASE + entry.number, entry.kind,
                Utf8(entry.text.c_str()).c_str());
    for (int i = 1; i <= 99; ++i) {
      const auto item = skx::outputs::OutputMenuValue(entry.number, i);
      if (item.has_value()) std::printf("\t\t%s\n", Utf8(item->c_str()).c_str());
    }
  }
  return EXIT_DONE;
}

int AddQueueRow(skx::harness::Harness& harness) {
  const skx::harness::Options& options = harness.options();
  const bool standAlone = options.HasSwitch("/standalone");
  const std::string folder = options.workdir.empty() ? "." : options.workdir;
  const std::string file =
      skx::os::JoinPath(folder, std::string(skx::outputs::OutQueueName(standAlone)) + ".dbf");
  skx::xbase::OpenOptions open;
  open.id_tags = {"OQU_ID"};
  int result = skx::xbase::kOk;
  std::unique_ptr<skx::xbase::Table> table = skx::xbase::Table::Open(file, open, &result);
  if (table == nullptr) return harness.Fail("no output queue table in " + folder);
  if (table->LockAppend() != skx::xbase::kOk) return harness.Fail("the table cannot be locked");
  int32_t id = 0;
  (void)table->SelectTag(-1);
  for (table->Top(); !table->Eof(); table->Skip(1))
    id = std::max(id, table->FieldByName("OQU_ID")->Int());
  ++id;
  bool ok = table->AppendBlank() == skx::xbase::kOk;
  ok = ok && table->FieldByName("OQU_ID")->AssignInt(id) == skx::xbase::kOk;
  ok = ok && table->FieldByName("OQU_STAT")->AssignChar('A') == skx::xbase::kOk;
  for (size_t i = 1; ok && i < options.args.size(); ++i) {
    const std::string& pair = options.args[i];
    const size_t equals = pair.find('=');
    skx::xbase::Field* field =
        equals == std::string::npos ? nullptr : table->FieldByName(pair.substr(0, equals));
    if (field == nullptr) {
      (void)table->UnlockAppend();
      return harness.Fail("no field " + pair);
    }
    ok = field->Assign(pair.substr(equals + 1)) == skx::xbase::kOk;
    if (field->Name() == "OQU_ID") id = field->Int();
  }
  ok = ok && table->Flush() == skx::xbase::kOk;
  (void)table->UnlockAppend();
  if (!ok || table->Close() != skx::xbase::kOk) return harness.Fail("the row cannot be written");
  skx::WriteRegistryText("NewOquJob", "1");
  std::printf("%d\n", id);
  return EXIT_DONE;
}

}  // namespace

int main(int argc, char** argv) {
  skx::harness::Harness harness(
      "output-tool",
      "output-tool DATADIR job INDEX EVT_ID CAT_ID SCP_ID [--stnum N] [--dest LETTER]\n"
      "                   [--pdf OUT.pdf] [--workdir DIR] [--set Section.Key=Value]\n"
      "                   [--switch /Name]\n"
      "       output-tool DATADIR menu [--workdir DIR] [--set Section.Key=Value]\n"
      "       output-tool DATADIR show|distribute EVT_ID CAT_ID SCP_ID FIELD=VALUE...\n"
      "                   [--workdir DIR] [--set Section.Key=Value]\n"
      "       output-tool [--workdir DIR] [--switch /standalone] oqu-add FIELD=VALUE...\n");
  const skx::harness::Options& options = harness.options();
  // FIELD=VALUE pairs (from the fourth argument after the folder and the
  // command, or after oqu-add) and the destination are texts of the queue
  // row; the folder and the PDF file are names.
  skx::harness::ExtraOptions extra{{}, {"--stnum", "--dest", "--pdf"}, {}, {"--dest"}};
  extra.textArg = [](const std::vector<std::string>& args, size_t index) {
    return (!args.empty() && args[0] == "oqu-add") || index >= 5;
  };
  if (!harness.Parse(argc, argv, extra)) return harness.Usage();
  if (!options.args.empty() && options.args[0] == "oqu-add") return AddQueueRow(harness);
  if (options.args.size() < 2) return harness.Usage();
  if (options.args[1] == "menu") {
    if (options.args.size() != 2 || !harness.SetUpFolders(options.args[0])) return harness.Usage();
    if (const std::string missing = skx::harness::MissingDataFolder(); !missing.empty())
      return harness.Fail(missing);
    return PrintMenu();
  }
  int32_t ids[4] = {};
  skx::store::OouRecord definition{};
  const bool runsDefinition = options.args[1] == "show" || options.args[1] == "distribute";
  if (runsDefinition) {
    if (options.args.size() < 5) return harness.Usage();
    for (int i = 0; i < 3; ++i)
      if (!ParseNumber(options.args[i + 2], &ids[i])) return harness.Usage();
    for (size_t i = 5; i < options.args.size(); ++i)
      if (!skx::outputtool::SetDefinitionField(definition, options.args[i]))
        return harness.Fail("not a field of an output definition: " + options.args[i]);
  } else {
    if (options.args[1] != "job" || options.args.size() != 6) return harness.Usage();
    for (int i = 0; i < 4; ++i)
      if (!ParseNumber(options.args[i + 2], &ids[i])) return harness.Usage();
  }
  if (options.Has("--stnum") && !ParseNumber(options.extra.at("--stnum"), &chosenStartNumber))
    return harness.Usage();
  if (options.Has("--dest") && options.extra.at("--dest").size() != 1) return harness.Usage();
  harness.ApplyCalculationSwitches();
  if (!harness.SetUpFolders(options.args[0])) return EXIT_USAGE;
  if (const std::string missing = skx::harness::MissingDataFolder(); !missing.empty())
    return harness.Fail(missing);
  skx::CopyText(skx::ReportsFolder, (std::string(skx::WorkingFolder) + "/reports").c_str());
  // Neither the tool nor the viewer it starts needs a screen.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  skx::ui::StartUiDefault();

  skx::scoring::RegisterElementListLoaders();
  skx::outputs::SetParticipantChooser([] { return chosenStartNumber; });
  int result = EXIT_DONE;
  if (skx::block::AllocateCompetitionBlock() != 0 || skx::store::OpenCfgTable() != 0 ||
      skx::store::OpenDatabase() != 0) {
    result = harness.Fail(skx::harness::DataFolderNotOpened());
  } else {
    skx::setup::RegisterEntryOrderServices();
    // The pattern dances' letters, which select their elements, as the
    // program reads them at start-up.
    (void)skx::setup::LoadSetupLists();
    skx::outputs::RegisterReportTableServices();
    result = runsDefinition ? skx::outputtool::RunDefinition(definition,
                                                             options.args[1] == "show" ? 1 : 2, ids)
                            : RunJob(harness, ids);
  }
  skx::store::CloseDatabase();
  skx::store::CloseCfgTable();
  return result;
}
