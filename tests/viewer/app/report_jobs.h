// Report jobs as the Output menu makes them, run through output-tool into
// PDFs: a working folder with a scenario's data folder (its segments
// calculated as the program does), the report definitions and the viewer,
// and the PDFs' text read back. Jobs that do not share a data folder run at
// the same time.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "viewer/app/report_fixture.h"

namespace skx::testing {

struct ReportJob {
  int index = 0;
  int event = 0;
  int category = 0;
  int segment = 0;
  std::string extra;  // further output-tool arguments ("--stnum 2")
};

struct ReportJobRun {
  int status = -1;  // output-tool's exit code
  std::string
      record;        // what it prints: the job record (a line of names, a line of values), messages
  std::string text;  // the PDF's text as pdftotext -layout gives it

  // A column of the job record ("REPORT_PATH", "SELECTION", "F03").
  std::string Column(const std::string& name) const {
    std::stringstream lines(record);
    std::string head, values;
    while (std::getline(lines, head) && head.rfind("REPORT_PATH\t", 0) != 0) {
    }
    std::getline(lines, values);
    std::stringstream names(head), fields(values);
    std::string n, v;
    while (std::getline(names, n, '\t')) {
      if (!std::getline(fields, v, '\t')) v.clear();
      if (n == name) return v;
    }
    return "";
  }
};

// A row of a table: field name -> its text, blanks trimmed.
using TableRow = std::map<std::string, std::string>;

class ReportJobFolder : public ReportFolder {
 public:
  explicit ReportJobFolder(const std::string& scenario) : ReportFolder(scenario) { Furnish(); }

  // Another working folder with a copy of this one's data folder as it is now.
  std::unique_ptr<ReportJobFolder> Copy() const {
    return std::unique_ptr<ReportJobFolder>(new ReportJobFolder(*this, 0));
  }

  // Loads, ranks and saves the segment as the program does.
  void Calculate(int event, int category, int segment) const {
    const auto run = support::RunTool(
        "segment-tool", "--workdir " + support::ShellQuoted(folder().path()) + " data " +
                            std::to_string(event) + " " + std::to_string(category) + " " +
                            std::to_string(segment));
    ASSERT_EQ(run.status, 0) << "segment " << segment << "\n" << run.out;
  }

  ReportJobRun Run(const ReportJob& job) const {
    const std::string pdf = folder().File("job" + std::to_string(job.index) + ".pdf");
    std::filesystem::remove(pdf);
    ReportJobRun run;
    const auto tool =
        support::RunCommand("XDG_RUNTIME_DIR=" + support::ShellQuoted(folder().File("runtime")) +
                            " " + support::ShellQuoted(support::ToolPath("output-tool")) +
                            " --workdir " + support::ShellQuoted(folder().path()) + " data job " +
                            std::to_string(job.index) + " " + std::to_string(job.event) + " " +
                            std::to_string(job.category) + " " + std::to_string(job.segment) + " " +
                            job.extra + " --pdf " + support::ShellQuoted(pdf) + " 2>&1");
    run.status = tool.status;
    run.record = tool.out;
    if (std::filesystem::exists(pdf)) run.text = WithoutLigatures(PdfText(pdf));
    return run;
  }

  // The text with the ligatures the fonts set ("fi", "fl", "ff") as letters.
  static std::string WithoutLigatures(std::string text) {
    const std::pair<const char*, const char*> ligatures[] = {{"\xEF\xAC\x80", "ff"},
                                                             {"\xEF\xAC\x81", "fi"},
                                                             {"\xEF\xAC\x82", "fl"},
                                                             {"\xEF\xAC\x83", "ffi"},
                                                             {"\xEF\xAC\x84", "ffl"}};
    for (const auto& [ligature, letters] : ligatures)
      for (size_t at = text.find(ligature); at != std::string::npos; at = text.find(ligature, at))
        text.replace(at, 3, letters);
    return text;
  }

  // The rows of a table of the data folder with the fields asked for.
  std::vector<TableRow> Rows(const std::string& table,
                             const std::vector<std::string>& fields) const {
    std::vector<TableRow> rows;
    xbase::OpenOptions options;
    int result = 0;
    const auto path = os::FindExistingPath(os::JoinPath(data(), table + ".DBF"));
    if (!path.has_value()) return rows;
    auto t = xbase::Table::Open(*path, options, &result);
    if (t == nullptr) return rows;
    for (int r = t->Top(); r == 0 && !t->Eof(); r = t->Skip()) {
      TableRow row;
      for (const std::string& name : fields) {
        const auto* field = t->FieldByName(name);
        std::string text = field != nullptr ? os::Cp1252ToUtf8(field->Str().c_str()) : "";
        text.erase(0, text.find_first_not_of(' '));
        text.erase(text.find_last_not_of(' ') + 1);
        row[name] = text;
      }
      rows.push_back(row);
    }
    (void)t->Close();
    return rows;
  }

 private:
  ReportJobFolder(const ReportJobFolder& from, int) : ReportFolder(CopyOf{from.data()}) {
    Furnish();
  }

  void Furnish() {
    namespace fs = std::filesystem;
    fs::create_directory_symlink(fs::absolute(kReportsFolder).parent_path(),
                                 folder().File("reports"));
    fs::create_symlink(std::string(SKX_BINARY_DIR) + "/app/lomix/Lomix", folder().File("Lomix"));
    ASSERT_EQ(mkdir(folder().File("runtime").c_str(), 0700), 0);
  }
};

// Runs the jobs on `copies` copies of the folder, the jobs of one copy one
// after another (a job rewrites its copy's report tables); the runs come
// back in the order of the jobs.
inline std::vector<ReportJobRun> RunReportJobs(const ReportJobFolder& folder,
                                               const std::vector<ReportJob>& jobs, int copies = 4) {
  std::vector<std::unique_ptr<ReportJobFolder>> folders;
  for (int i = 0; i < copies; ++i) folders.push_back(folder.Copy());
  std::vector<ReportJobRun> runs(jobs.size());
  std::vector<std::future<void>> workers;
  for (int w = 0; w < copies; ++w)
    workers.push_back(std::async(std::launch::async, [&, w] {
      for (size_t j = w; j < jobs.size(); j += copies) runs[j] = folders[w]->Run(jobs[j]);
    }));
  for (auto& worker : workers) worker.get();
  return runs;
}

}  // namespace skx::testing
