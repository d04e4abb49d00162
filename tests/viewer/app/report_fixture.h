// Scenario data folders for report tests: a copy of a scenario folder of
// tests/fixtures/scenarios in a fresh temporary folder, with rows changed
// through the storage kit where a report needs values the scenario lacks
// (scores, places), its segments calculated as the program does, report
// jobs made through output-tool (several folders at a time), and the PDFs'
// text read back with pdftotext.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/os/cp1252.h"
#include "platform/os/paths.h"
#include "platform/xbase/table.h"
#include "setup/scenario_folder.h"
#include "support/build_folders.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace skx::testing {

inline const std::string kReportsFolder = support::SourcePath("reports/RpXiEn");

inline std::string ReportFile(const std::string& name) {
  return kReportsFolder + "/" + name + ".RPT";
}

class ReportFolder {
 public:
  explicit ReportFolder(const std::string& scenario = "small-event") {
    data_ = folder_.File("data");
    std::filesystem::copy(os::NativePath(ScenarioTemplate(scenario)), folder_.Native("data"),
                          std::filesystem::copy_options::recursive);
  }
  // A copy of another data folder.
  struct CopyOf {
    std::string data;
  };
  explicit ReportFolder(const CopyOf& source) {
    data_ = folder_.File("data");
    std::filesystem::copy(os::NativePath(source.data), folder_.Native("data"),
                          std::filesystem::copy_options::recursive);
  }
  const std::string& data() const { return data_; }
  const support::TempFolder& folder() const { return folder_; }

  // Sets fields of every row of the table whose key field has that value.
  void Set(const std::string& table, const std::string& keyField, int key,
           const std::map<std::string, std::string>& values) const {
    xbase::OpenOptions options;
    int result = 0;
    const auto path = os::FindExistingPath(os::JoinPath(data_, table + ".DBF"));
    ASSERT_TRUE(path.has_value()) << table;
    auto t = xbase::Table::Open(*path, options, &result);
    ASSERT_NE(t, nullptr) << table;
    for (int r = t->Top(); r == 0 && !t->Eof(); r = t->Skip()) {
      if (t->FieldByName(keyField)->Int() != key) continue;
      for (const auto& [field, value] : values) {
        ASSERT_NE(t->FieldByName(field), nullptr) << field;
        ASSERT_EQ(t->FieldByName(field)->Assign(value), 0) << field << "=" << value;
      }
    }
    ASSERT_EQ(t->Close(), 0);
  }

 private:
  support::TempFolder folder_;
  std::string data_;
};

// The text of a PDF (a program path), in UTF-8, as pdftotext lays it out.
// The ligatures the fonts set ("fi", "fl", "ff") come back as their letters.
inline std::string PdfText(const std::string& pdf) {
  std::string text = support::RunCommand("pdftotext -layout " + support::ShellPath(pdf) + " -").out;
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

// A working folder as the results program has it: the scenario's data
// folder, the report definitions of the source tree and the report viewer,
// so that output-tool prepares a job of an index as the Output menu does
// and the viewer writes its PDF.
class ReportJobFolder : public ReportFolder {
 public:
  explicit ReportJobFolder(const std::string& scenario) : ReportFolder(scenario) { Furnish(); }

  // Another working folder with a copy of this one's data folder as it is now.
  std::unique_ptr<ReportJobFolder> Copy() const {
    return std::unique_ptr<ReportJobFolder>(new ReportJobFolder(CopyOf{data()}));
  }

  // Loads, ranks and saves the segment as the program does.
  void Calculate(int event, int category, int segment) const {
    const auto run = support::RunTool(
        "segment-tool", "--workdir " + support::ShellPath(folder().path()) + " data " +
                            std::to_string(event) + " " + std::to_string(category) + " " +
                            std::to_string(segment));
    ASSERT_EQ(run.status, 0) << "segment " << segment << "\n" << run.out;
  }

  // The rows of a table of the data folder with the fields asked for: field
  // name -> its text in UTF-8, blanks trimmed.
  std::vector<std::map<std::string, std::string>> Rows(
      const std::string& table, const std::vector<std::string>& fields) const {
    std::vector<std::map<std::string, std::string>> rows;
    xbase::OpenOptions options;
    int result = 0;
    const auto path = os::FindExistingPath(os::JoinPath(data(), table + ".DBF"));
    if (!path.has_value()) return rows;
    auto t = xbase::Table::Open(*path, options, &result);
    if (t == nullptr) return rows;
    for (int r = t->Top(); r == 0 && !t->Eof(); r = t->Skip()) {
      std::map<std::string, std::string> row;
      for (const std::string& name : fields) {
        const auto* field = t->FieldByName(name);
        std::string text = field != nullptr ? os::Cp1252ToUtf8(field->Str()) : "";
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
  explicit ReportJobFolder(const CopyOf& source) : ReportFolder(source) { Furnish(); }

  void Furnish() {
    std::filesystem::create_directory(folder().Native("reports"));
    std::filesystem::copy(os::NativePath(kReportsFolder), folder().Native("reports/RpXiEn"),
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_symlink(os::NativePath(support::BuildPath("app/lomix/Lomix")),
                                    folder().Native("Lomix"));
    std::filesystem::create_directory(folder().Native("runtime"));
    std::filesystem::permissions(folder().Native("runtime"), std::filesystem::perms::owner_all);
  }

 public:
  struct Job {
    int status = -1;     // output-tool's exit code: 0 when the viewer wrote the PDF
    std::string text;    // the PDF's text
    std::string record;  // the job record output-tool printed and its messages
  };

  // The job of report index INDEX for the level (event, category, segment)
  // as a PDF named NAME.pdf in the working folder. Jobs of one folder may
  // run at the same time: each viewer has its own runtime folder.
  Job Run(int index, int event, int category, int segment, const std::string& name) const {
    return Run(std::to_string(index) + " " + std::to_string(event) + " " +
                   std::to_string(category) + " " + std::to_string(segment),
               name);
  }

  // The same with output-tool's job arguments as they stand
  // ("INDEX EVT CAT SCP [--stnum N]").
  Job Run(const std::string& arguments, const std::string& name) const {
    const std::string runtime = folder().File("runtime/" + name);
    std::filesystem::create_directory(os::NativePath(runtime));
    std::filesystem::permissions(os::NativePath(runtime), std::filesystem::perms::owner_all);
    const std::string pdf = folder().File(name + ".pdf");
    std::filesystem::remove(
        os::NativePath(pdf));  // a PDF of an earlier job of that name is no answer
    Job job;
    const support::CommandOutput run =
        support::RunCommand("XDG_RUNTIME_DIR=" + support::ShellPath(runtime) + " " +
                            support::ShellPath(support::ToolPath("output-tool")) + " --workdir " +
                            support::ShellPath(folder().path()) + " data job " + arguments +
                            " --pdf " + support::ShellPath(pdf) + " 2>&1");
    job.status = run.status;
    job.record = run.out;
    if (std::filesystem::exists(os::NativePath(pdf))) job.text = PdfText(pdf);
    return job;
  }
};

// A column of the job record output-tool prints ("REPORT_PATH", "F03").
inline std::string JobColumn(const std::string& record, const std::string& name) {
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

struct ReportJob {
  int index = 0;
  int event = 0;
  int category = 0;
  int segment = 0;
};

// Runs the jobs on `copies` copies of the folder, the jobs of one copy one
// after another (a job rewrites its copy's report tables); the runs come
// back in the order of the jobs.
inline std::vector<ReportJobFolder::Job> RunReportJobs(const ReportJobFolder& folder,
                                                       const std::vector<ReportJob>& jobs,
                                                       int copies = 4) {
  std::vector<std::unique_ptr<ReportJobFolder>> folders;
  for (int i = 0; i < copies; ++i) folders.push_back(folder.Copy());
  std::vector<ReportJobFolder::Job> runs(jobs.size());
  std::vector<std::future<void>> workers;
  for (int w = 0; w < copies; ++w)
    workers.push_back(std::async(std::launch::async, [&, w] {
      for (size_t j = w; j < jobs.size(); j += copies) {
        const ReportJob& job = jobs[j];
        runs[j] = folders[w]->Run(job.index, job.event, job.category, job.segment,
                                  "job" + std::to_string(j));
      }
    }));
  for (auto& worker : workers) worker.get();
  return runs;
}

}  // namespace skx::testing
