// A loaded men's short program of three entries, a result folder with its
// INF and CRS subfolders and a settings file pointing at it; the list lines
// and opened test copies are recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/records.h"
#include "support/feed_run.h"
#include "support/temp_folder.h"

namespace skx::olympic {

class ResultFileTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An output definition row for the ORIS code.
  static store::OouRecord Row(const char* orisId, const char* version = "1",
                              const char* correction = "0");
  // Distributes the row's message and gives the file its list line names
  // (empty, with a failure, when there is not exactly one line).
  std::string DistributedFile(const store::OouRecord& row);
  std::string Read(const std::string& relative) const { return folder_.Read(relative); }
  bool Exists(const std::string& relative) const;
  // A data folder "data" in the test's folder with the rows given per table
  // (a header line of field names, then tab-separated rows), opened as the
  // program's database; closed when the test ends.
  void OpenTables(const std::vector<std::pair<std::string, std::string>>& tables);

  support::TempFolder folder_;
  bool tablesOpen_ = false;
  std::string results_;  // the result folder
  static std::vector<std::string> lines_;
  static std::vector<std::string> opened_;
};

// The parsed tree of an XML text, one line per node ("  Name a="v""),
// texts as "#text ...".
std::string XmlTree(const std::string& xml);
// An INF file read inside one added root element: empty when it is valid
// against the INF schema, else the reason.
std::string InfSchemaProblem(const std::string& file);
// A feed folder on the scenario whose result folder "results" has its INF
// and CRS subfolders; null (with a failure) when it cannot be made.
support::FeedFolder* NewResultFeedFolder(const std::string& scenario);
// xmllint's verdict on a file against a schema of tests/fixtures/schemas
// ("crs.xsd"): empty when valid, else what it printed.
std::string XmllintSchemaProblem(const std::string& schema, const std::string& path);

// A CRS file: empty when it is valid against the CRS schema, else the reason.
std::string CrsSchemaProblem(const std::string& file);

}  // namespace skx::olympic
