// Scenario data folders for report tests: a copy of a scenario folder of
// tests/fixtures/scenarios in a fresh temporary folder, with rows changed
// through the storage kit where a report needs values the scenario lacks
// (scores, places), and the PDFs' text read back with pdftotext.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/os/cp1252.h"
#include "platform/os/paths.h"
#include "platform/xbase/table.h"
#include "setup/scenario_folder.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace skx::testing {

inline const std::string kReportsFolder = std::string(SKX_TEST_FIXTURES) + "/../../reports/RpXiEn";

inline std::string ReportFile(const std::string& name) {
  return kReportsFolder + "/" + name + ".RPT";
}

class ReportFolder {
 public:
  explicit ReportFolder(const std::string& scenario = "small-event") {
    data_ = folder_.File("data");
    std::filesystem::copy(ScenarioTemplate(scenario), data_,
                          std::filesystem::copy_options::recursive);
  }
  const std::string& data() const { return data_; }
  const support::TempFolder& folder() const { return folder_; }

  // Sets fields of every row of the table whose key field has that value.
  void Set(const std::string& table, const std::string& keyField, int key,
           const std::map<std::string, std::string>& values) const {
    xbase::OpenOptions options;
    int result = 0;
    auto t = xbase::Table::Open(*os::FindExistingPath(os::JoinPath(data_, table + ".DBF")), options,
                                &result);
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

// The text of a PDF, in UTF-8, as pdftotext lays it out.
inline std::string PdfText(const std::string& pdf) {
  return support::RunCommand("pdftotext -layout " + support::ShellQuoted(pdf) + " -").out;
}

// A working folder as the results program has it: the scenario's data
// folder, the report definitions of the source tree and the report viewer,
// so that output-tool prepares a job of an index as the Output menu does
// and the viewer writes its PDF.
class ReportJobFolder : public ReportFolder {
 public:
  explicit ReportJobFolder(const std::string& scenario) : ReportFolder(scenario) {
    std::filesystem::create_directory(folder().File("reports"));
    std::filesystem::copy(kReportsFolder, folder().File("reports/RpXiEn"),
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_symlink(std::string(SKX_BINARY_DIR) + "/app/lomix/Lomix",
                                    folder().File("Lomix"));
    std::filesystem::create_directory(folder().File("runtime"));
    std::filesystem::permissions(folder().File("runtime"), std::filesystem::perms::owner_all);
  }

  struct Job {
    int status = -1;     // output-tool's exit code: 0 when the viewer wrote the PDF
    std::string text;    // the PDF's text
    std::string record;  // the job record output-tool printed and its messages
  };

  // The job of report index INDEX for the level (event, category, segment)
  // as a PDF named NAME.pdf in the working folder. Jobs of one folder may
  // run at the same time: each viewer has its own runtime folder.
  Job Run(int index, int event, int category, int segment, const std::string& name) const {
    const std::string runtime = folder().File("runtime/" + name);
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    const std::string pdf = folder().File(name + ".pdf");
    Job job;
    const support::CommandOutput run = support::RunCommand(
        "XDG_RUNTIME_DIR=" + support::ShellQuoted(runtime) + " " +
        support::ShellQuoted(support::ToolPath("output-tool")) + " --workdir " +
        support::ShellQuoted(folder().path()) + " data job " + std::to_string(index) + " " +
        std::to_string(event) + " " + std::to_string(category) + " " + std::to_string(segment) +
        " --pdf " + support::ShellQuoted(pdf) + " 2>&1");
    job.status = run.status;
    job.record = run.out;
    if (std::filesystem::exists(pdf)) job.text = PdfText(pdf);
    return job;
  }
};

}  // namespace skx::testing
