/*
 * Sets up a men's short program with three entries and two CIS folders, then sends messages
 * through the writer and hands back what arrived. SetUp makes the folders before the settings file
 * names them, and writes that file with the same helper that tests call again to change a path.
 * Distributed ties the pieces together: it sends a code, lets paced lines leave, finds the file
 * through the last line and checks it against the schema.
 */
#include "cis_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "olympic/cis_line_pacer.h"
#include "olympic/cis_writer.h"
#include "platform/os/paths.h"
#include "platform/ui/app.h"
#include "support/build_folders.h"
#include "support/xml/xml_tree.h"

namespace skx::olympic {

std::string CisSchemaProblem(const std::string& xml) {
  return support::XmlSchemaProblem(support::FixturePath("schemas/cis.xsd"), xml);
}

void CisFileTest::SetUp() {
  ResultFileTest::SetUp();
  cis_ = folder_.File("cis");
  backup_ = folder_.File("cis-backup");
  ::mkdir(os::NativePath(cis_).c_str(), 0755);
  ::mkdir(os::NativePath(backup_).c_str(), 0755);
  Settings("CISFilePath=" + cis_ + "\nCISBackupFilePath=" + backup_ + "\n");
  block::LoadedCategory->CAT_ID = 7;
  CopyText(block::LoadedCategory->CAT_NAME, "Senior Men");
  CopyText(block::CurrentSegment->SCP_NAME, "Short Program");
  for (int row = 0; row < 3; ++row) {
    block::Performances[row].PRF_STAT = 'O';
    block::StartOrder[row].row = static_cast<int16_t>(row);
  }
}

void CisFileTest::TearDown() {
  // Waiting lines are dropped first so that none can reach the next test. The writer state is
  // global and has to be reset too.
  DropPendingCisLines();
  ForgetCisFolders();
  CisWriter = CisWriterState{};
  ResultFileTest::TearDown();
}

void CisFileTest::Settings(const std::string& messageLines) {
  folder_.Write("QEVSkorix.INI", "[Messages]\nXMLFilePath=" + results_ + "\n" + messageLines +
                                     "[Venue]\nCode=OSL\nName=Oslo Arena\n");
  CopyText(IniFilePath, folder_.File("QEVSkorix.INI").c_str());
  ForgetCisFolders();
}

void CisFileTest::WaitForPacedLines() {
  // A sequence paces a few lines 100 ms apart; a minute is far more than any takes.
  for (int waited = 0; CisLinesPending() && waited < 60000; waited += 5) {
    // The timer that sends the lines fires from here, so sleeping alone would not empty the queue.
    ui::ProcessPendingMessages();
    ::usleep(5 * 1000);
  }
  EXPECT_FALSE(CisLinesPending()) << "the paced lines never left";
}

std::string CisFileTest::CisFile(const std::string& message) const {
  return Read("cis/FSM010201_" + message + ".CIS");
}

std::string CisFileTest::Distributed(const char* code) {
  lines_.clear();
  WriteCisMessage(Row(code), 2);
  WaitForPacedLines();
  if (lines_.empty()) return "no line";
  // "3;NAME.CIS;..." names the file.
  const std::string& line = lines_.back();
  // From "3;FSM010201_FSDED.CIS;..." the name starts at position 2 and runs up to ".CIS;", which
  // gives FSM010201_FSDED.
  const std::string text = Read("cis/" + line.substr(2, line.find(".CIS;") - 2) + ".CIS");
  EXPECT_EQ(CisSchemaProblem(text), "") << text;
  return XmlTree(text);
}

}  // namespace skx::olympic
