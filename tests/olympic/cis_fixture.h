// The loaded men's short program of the result-file tests with a CIS folder
// and a CIS backup folder set in the settings file.
#pragma once

#include <string>

#include "olympic_fixture.h"

namespace skx::olympic {

class CisFileTest : public ResultFileTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Writes the settings file with these [Messages] lines (and the venue).
  void Settings(const std::string& messageLines);
  // Distributes the code and returns the tree of the file its line names in
  // the CIS folder, checked against the schema.
  std::string Distributed(const char* code);
  std::string CisFile(const std::string& message) const;
  // Waits until the paced lines of a sequence have left. Once a test of the
  // process has started the user interface, a sequence's lines go out from
  // a timer (cis_line_pacer.h) instead of at once.
  static void WaitForPacedLines();

  std::string cis_;     // the CIS folder
  std::string backup_;  // the backup folder
};

// The tree of a CIS text; empty when it passes the CIS schema, else the reason.
std::string CisSchemaProblem(const std::string& xml);

}  // namespace skx::olympic
