/*
 * Reads replay files given as byte strings and checks that each is either accepted whole or
 * refused with the number of its first bad line and a fault text. Accepted files give the lines to
 * replay, with the log's time stamps and entry kinds removed. The second test looks at the element
 * codes a BackupOut file states beside those lines. No files on disk and no fixture are involved.
 */
#include "run/judges_link/replay_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skx::run {
namespace {

// Prefix of the entries a BackupOut file is made of. The verification mark is dropped from E codes
// behind this prefix and kept behind the R prefix.
const std::string kX = "T:2022.01.15 10:30:05.000 X:";
const std::string kR = "T:2022.01.15 10:30:05.000 R:";

struct ReplayCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;  // replayed, when sound
  int badLine;                     // else the first bad line
  const char* fault;               // and the start of what is wrong with it
};

TEST(ReplayFile, ReadWholeAndRefusedForTheFirstBadLine) {
  const std::string element = kX + "E023Lo*\r\n" + kX + "I02*\r\n" + kX + "e02\r\n" + kX + "V1\r\n";
  const std::vector<ReplayCase> cases = {
      {"timing log with its empty lines",
       kR + "G0102-2\r\n\r\n" + kR + "E013T kp\r\n\r\n",
       {"G0102-2", "E013T kp"},
       0,
       ""},
      {"bare lines, LF alone, a blank padded field",
       "G0101 1\nF201\r\nM01027.25  \r\n",
       {"G0101 1", "F201", "M01027.25  "},
       0,
       ""},
      {"earlier BackupOut: the verification mark dropped from codes only",
       element,
       {"E023Lo", "I02*", "e02", "V1"},
       0,
       ""},
      {"a received code keeps what came", kR + "E023Lo*\r\n\r\n", {"E023Lo*"}, 0, ""},
      {"values out of range are the dispatcher's affair",
       "G01059\r\nQ99\r\n",
       {"G01059", "Q99"},
       0,
       ""},
      {"empty file", "", {}, 0, ""},
      {"noise line", "G01011\r\nhello\r\nG01022\r\n", {}, 2, "is not a line of the judges'"},
      {"command without its number", "Error in line\r\n", {}, 1, "is not a line of the judges'"},
      {"control character",
       "G0101\x01"
       "1\r\n",
       {},
       1,
       "is not a line of the judges'"},
      {"line over 101 characters",
       "E01" + std::string(99, 'A') + "\r\n",
       {},
       1,
       "is not a line of the judges'"},
      {"entry with a broken stamp",
       "T:2022.01.15 10-30:05.000 R:G01011\r\n",
       {},
       1,
       "is not an entry of a timing log"},
      {"entry of an unknown kind",
       "T:2022.01.15 10:30:05.000 Q:G01011\r\n",
       {},
       1,
       "is not an entry of a timing log"},
      {"cut inside a line", kX + "G01011\r\n" + kX + "M0101", {}, 2, "is cut off"},
      {"cut after its line end only", kX + "G01011\r", {}, 1, "is cut off"},
      {"cut inside an element's lines",
       kX + "G01011\r\n" + kX + "E023Lo\r\n" + kX + "I02\r\n",
       {},
       2,
       "begins the lines of element 2"},
  };
  for (const ReplayCase& c : cases) {
    const ReplayFile file = ReadReplayFile(c.bytes);
    EXPECT_EQ(file.badLine, c.badLine) << c.name << ": " << file.fault;
    // Searching backwards from position 0 can only match at the very start, so the text after the
    // expected beginning is free to change.
    EXPECT_EQ(file.fault.rfind(c.fault, 0), 0u) << c.name << ": " << file.fault;
    if (c.badLine == 0) {
      // Lines are compared for sound files only; a refused file promises nothing about them.
      EXPECT_EQ(file.lines, c.lines) << c.name;
    }
  }
}

// A BackupOut file states each element's code as the program held it, marks
// included; a received line of that shape states nothing.
TEST(ReplayFile, StatedCodesOfABackupOutFile) {
  const std::string bytes = kX + "E023Lo*\r\n" + kX + "I02*\r\n" + kX + "e02\r\n" + kX + "V1\r\n" +
                            kX + "XC023Lz\r\n" + kX + "XC203A*\r\n" + kR + "XC013T\r\n\r\n";
  const ReplayFile file = ReadReplayFile(bytes);
  ASSERT_EQ(file.badLine, 0) << file.fault;
  EXPECT_EQ(file.lines, (std::vector<std::string>{"E023Lo", "I02*", "e02", "V1", "XC023Lz",
                                                  "XC203A*", "XC013T"}));
  // One place for each of 20 elements, at number minus 1: XC02 fills index 1 and XC20 index 19,
  // star included. The E line for element 2 and the received XC01 leave no trace here.
  std::vector<std::string> stated(20);
  stated[1] = "3Lz";
  stated[19] = "3A*";
  EXPECT_EQ(file.statedCodes, stated);
  // With nothing stated the list is empty, not 20 blank places.
  EXPECT_TRUE(ReadReplayFile(kR + "E013T\r\n\r\n").statedCodes.empty());
}

}  // namespace
}  // namespace skx::run
