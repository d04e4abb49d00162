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
  // A copy of another data folder.
  struct CopyOf {
    std::string data;
  };
  explicit ReportFolder(const CopyOf& source) {
    data_ = folder_.File("data");
    std::filesystem::copy(source.data, data_, std::filesystem::copy_options::recursive);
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

}  // namespace skx::testing
