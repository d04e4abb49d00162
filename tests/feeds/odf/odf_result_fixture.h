// Result messages built on a scored scenario opened in this process: the
// level is loaded as the output level, the message is built by its
// registered builder, saved in the test's folder with the test schema
// beside the program, and read back as the lines of its parsed tree.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace skx::feeds {

class OdfResultTest : public ::testing::Test {
 protected:
  void Open(const std::string& scenario);
  void TearDown() override;
  // Loads the segment of the first event as the output level 'S'.
  void Load(int32_t category, int32_t segment);
  // Builds the message of the code with the given status through the
  // message writer and saves it; its text ("" when nothing was saved).
  std::string Save(const std::string& code, const std::string& status = "");
  // The body as built now, without saving.
  std::string Build(const std::string& code, const std::string& status = "");
  const std::string& FileName() const { return fileName_; }
  std::string FilePath() const { return folder_.File(fileName_); }
  // xmllint's verdict on the file against the test schema ("" when valid).
  std::string SchemaErrors(const std::string& path) const;

  support::TempFolder folder_;
  std::string fileName_;
};

// The lines of the parsed tree whose element is named so, without their
// indentation ("Result StartSortOrder=\"1\" ...").
std::vector<std::string> ElementLines(const std::string& xml, const std::string& name);
// The value of the attribute in one such line; "<none>" when it is missing.
std::string AttributeOf(const std::string& line, const std::string& name);

}  // namespace skx::feeds
