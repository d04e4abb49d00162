// Result messages built on a scored scenario: the level is loaded as the
// output level, the message is built by its registered builder through the
// message writer, and saved in the test's folder with the test schema beside
// the program, as a distribute saves it.
#pragma once

#include <string>

#include "odf_list_fixture.h"

namespace skx::feeds {

class OdfResultTest : public OdfListTest {
 protected:
  // Opens the scenario and registers the result builders.
  void Open(const std::string& scenario);
  void TearDown() override;
  // Loads the segment of the first event as the output level 'S'.
  void Load(int32_t category, int32_t segment) { Level(category, segment, 'S'); }
  // Builds the message of the code with the given status through the
  // message writer and saves it; its text ("" when nothing was saved).
  std::string Save(const std::string& code, const std::string& status = "");
  // The message as built now, without saving.
  std::string Build(const std::string& code, const std::string& status = "");
  const std::string& FileName() const { return fileName_; }
  std::string FilePath() const { return folder_.File(fileName_); }
  // xmllint's verdict on the file against the test schema ("" when valid).
  std::string SchemaErrors(const std::string& path) const;

  std::string fileName_;
};

}  // namespace skx::feeds
